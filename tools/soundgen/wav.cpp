/*
 * Turns an Audio buffer into the bytes of a 16-bit PCM WAVE file and puts them on disk. encodeWav
 * writes the 44-byte header little-endian through putU16 and putU32, then each sample converted by
 * toPcm16; writeFileAtomically stores the result under a temporary name and renames it into place.
 */
#include "wav.h"

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace lcq::soundgen {

std::int16_t toPcm16(const float sample) {
    // Scaling by 32767 maps 1.0 to 32767 and 0.5 to 16383.5, which rounds to 16384.
    const double scaled = std::round(static_cast<double>(sample) * 32767.0);
    if (!(scaled > -32768.0)) return -32768; // also catches NaN
    if (scaled > 32767.0) return 32767;
    return static_cast<std::int16_t>(scaled);
}

static void putU16(std::vector<std::uint8_t>& out, const std::uint32_t v) {
    // Low byte first, as RIFF is little-endian.
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

static void putU32(std::vector<std::uint8_t>& out, const std::uint32_t v) {
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

// The literal's fifth char is its terminator, so only four bytes are written.
static void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

std::vector<std::uint8_t> encodeWav(const Audio& audio) {
    const auto channels = static_cast<std::uint32_t>(audio.channels);
    const auto rate = static_cast<std::uint32_t>(audio.sampleRate);
    // Bytes per frame: two per sample per channel, so stereo gives 4.
    const std::uint32_t blockAlign = channels * 2;
    const auto dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);

    std::vector<std::uint8_t> out;
    out.reserve(kWavHeaderBytes + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size counts everything after its own 8 bytes: the remaining 36 header bytes plus
    // the data.
    putU32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putU32(out, 16); // size of the format block
    putU16(out, 1);  // PCM
    putU16(out, channels);
    putU32(out, rate);
    putU32(out, rate * blockAlign); // bytes per second
    putU16(out, blockAlign);
    putU16(out, 16); // bits per sample
    putTag(out, "data");
    putU32(out, dataBytes);
    for (const float s : audio.samples)
        putU16(out, static_cast<std::uint16_t>(toPcm16(s)));
    return out;
}

void writeFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            throw std::runtime_error("cannot write " + temp.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error) {
        std::filesystem::remove(temp, error);
        throw std::runtime_error("cannot replace " + path.string());
    }
}

} // namespace lcq::soundgen
