#pragma once
// The game's sound files: RIFF WAVE, 16-bit PCM, no file name extension.
#include "dsp.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace lcq::soundgen {

inline constexpr std::size_t kWavHeaderBytes = 44;

// Rounds to the nearest 16-bit step and saturates outside -1..1, so an overshoot clips instead of
// wrapping round to the opposite sign (a loud crack).
std::int16_t toPcm16(float sample);

std::vector<std::uint8_t> encodeWav(const Audio& audio);

// Writes next to the target under a temporary name, then renames it over the target, so a reader
// never sees half a file. Throws std::runtime_error naming the file when the disk refuses.
void writeFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace lcq::soundgen
