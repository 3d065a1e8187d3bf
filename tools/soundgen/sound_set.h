#pragma once
// Every sound file the game loads from its SE folder, and the writer that puts them there.
#include "dsp.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lcq::soundgen {

enum class SoundKind { Effect, Music, Voice };

struct SoundEntry {
    std::string name; // file name under SE/, without extension: "01", "bgm11", "v4-3"
    SoundKind kind;
    int index; // effect number 1..43, song index, or voice index
};

// Effects first (01..43), then the music, then the voice lines.
std::vector<SoundEntry> soundCatalogue();

Audio renderSound(const SoundEntry& entry);

struct WriteSummary {
    int files = 0;
    std::uintmax_t bytes = 0;
};

// Renders every sound of the catalogue into gameDir/SE (made when missing), each file replaced
// whole. Touches nothing else under gameDir.
WriteSummary writeSoundSet(const std::filesystem::path& gameDir);

} // namespace lcq::soundgen
