/*
 * Gives the sound generator tests a throwaway folder and a WAV reader. TempDir makes a folder with
 * a random suffix under the system temp directory and deletes it with its contents when destroyed.
 * readBytes loads a whole file, and decodeWav parses those bytes into a DecodedWav, reading every
 * multi-byte field through readLe. A decode counts as valid only when the RIFF size, the format
 * chunk and the data chunk all agree with 16-bit PCM.
 */
#pragma once
// Helpers of the sound generator tests: a temporary folder and a reader of the WAV files, written
// independently of the generator's writer so that a fault in one is not mirrored in the other.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace lcq::soundgen::testing {

class TempDir {
  public:
    TempDir() {
        std::random_device entropy;
        // The suffix is one random_device draw, so two live TempDirs clash only if it returns the
        // same number; create_directories then goes ahead on the existing folder without an error.
        path_ = std::filesystem::temp_directory_path() / ("lcq-soundgen-test-" + std::to_string(entropy()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct DecodedWav {
    bool valid = false;
    int format = 0, channels = 0, sampleRate = 0, bitsPerSample = 0;
    std::vector<std::int16_t> samples; // interleaved
    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    // Samples are interleaved, so frame 3 at channel 1 of a stereo file is samples[7]; no bounds
    // are checked.
    int at(std::size_t frame, int channel) const { return samples[frame * channels + channel]; }
};

// Little-endian: the loop starts at the highest byte, so the bytes 0x10 0x27 give 0x2710 = 10000.
// `bytes` must be at most 4, and at..at+bytes must lie inside b.
inline std::uint32_t readLe(const std::vector<std::uint8_t>& b, const std::size_t at, const int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + i];
    return v;
}

// Walks the RIFF chunks; anything malformed leaves valid false.
inline DecodedWav decodeWav(const std::vector<std::uint8_t>& b) {
    DecodedWav wav;
    // The RIFF size field counts everything after its own 8 bytes, so a 44-byte file must store 36
    // there.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE" || readLe(b, 4, 4) + 8 != b.size())
        return wav;
    bool haveFormat = false;
    std::size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::string id(b.begin() + pos, b.begin() + pos + 4);
        const std::size_t size = readLe(b, pos + 4, 4);
        const std::size_t body = pos + 8;
        if (body + size > b.size()) return wav;
        if (id == "fmt " && size >= 16) {
            wav.format = static_cast<int>(readLe(b, body, 2));
            wav.channels = static_cast<int>(readLe(b, body + 2, 2));
            wav.sampleRate = static_cast<int>(readLe(b, body + 4, 4));
            wav.bitsPerSample = static_cast<int>(readLe(b, body + 14, 2));
            // Byte rate and block align must match 2 bytes per sample per channel. If they do not,
            // haveFormat stays false and a later data chunk is skipped like any unknown chunk.
            haveFormat =
                readLe(b, body + 8, 4) == static_cast<std::uint32_t>(wav.sampleRate * wav.channels * 2) &&
                readLe(b, body + 12, 2) == static_cast<std::uint32_t>(wav.channels * 2);
        } else if (id == "data" && haveFormat) {
            for (std::size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(readLe(b, body + i, 2)));
            // A data size that is not a whole number of frames marks the file invalid even though
            // its samples were read, e.g. 6 bytes in stereo.
            wav.valid = wav.format == 1 && wav.bitsPerSample == 16 && size % (2 * wav.channels) == 0;
            return wav;
        }
        // A chunk with an odd size carries one pad byte, so a 5-byte chunk moves pos on by 8 + 5 +
        // 1 = 14.
        pos = body + size + (size & 1);
    }
    return wav;
}

} // namespace lcq::soundgen::testing
