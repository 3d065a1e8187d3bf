// Every sound the game asks for: present under its exact name, loadable by SDL2_mixer, of a length
// that fits its use, starting and ending in silence (no click), and written the same on every run.
#include "sound_set.h"
#include "test_support.h"
#include "wav.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

namespace lcq::soundgen {
namespace {

using testing::decodeWav;
using testing::readBytes;
using testing::TempDir;

// One file the game loads: its exact name, its kind, and the range its length must fall in,
// measured after loading through the mixer.
struct Expected {
    std::string name;
    SoundKind kind;
    double minSeconds, maxSeconds;
};

// The files the game loads from SE: effects 01..43; the music of the reception, the shop and the
// three stages; the COM's voice lines by group and variant.
std::vector<Expected> expectedSounds() {
    std::vector<Expected> list;
    // Jingles and dramatic effects may run past a second; every other effect is a short cue.
    const std::set<int> longer = {26, 27, 28, 30, 39, 40, 42};
    // Effects are named with two digits: n = 7 gives "07", n = 12 gives "12". Those in the longer
    // set may last up to 4 s; the rest up to 1 s.
    for (int n = 1; n <= 43; ++n) {
        const std::string name = (n < 10 ? "0" : "") + std::to_string(n);
        list.push_back({name, SoundKind::Effect, 0.05, longer.count(n) ? 4.0 : 1.0});
    }
    for (const char* music : {"bgm00", "bgm01", "bgm02", "bgm03", "bgm11", "bgm12", "bgm13"})
        list.push_back({music, SoundKind::Music, 30.0, 60.0});
    // 43 effects, 7 songs and 13 voice lines make the 63 files checked below.
    for (const char* voice : {"v1-1", "v2-1", "v2-2", "v3-1", "v4-2", "v4-3", "v5-1", "v5-2", "v6-1", "v6-2",
                              "v6-3", "v6-4", "v7-1"})
        list.push_back({voice, SoundKind::Voice, 0.25, 1.5});
    return list;
}

void PrintTo(const Expected& e, std::ostream* os) {
    *os << e.name;
}

// A missing name returns a static entry with an empty name, so the caller's name check fails with
// its own message instead of reading past the end.
const SoundEntry& catalogueEntry(const std::vector<SoundEntry>& catalogue, const std::string& name) {
    static const SoundEntry none{"", SoundKind::Effect, -1};
    const auto it =
        std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& e) { return e.name == name; });
    return it == catalogue.end() ? none : *it;
}

class Mixer : public ::testing::Environment {
  public:
    void SetUp() override {
        // The dummy driver lets the mixer open with no sound device present.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }
};
// Registered during static initialisation, so the mixer is open before any test and closed after
// all of them.
const auto* const kMixer = ::testing::AddGlobalTestEnvironment(new Mixer);

double chunkSeconds(const Mix_Chunk& chunk) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Mix_LoadWAV converts to the device's format, so the length is measured in that format. At
    // 16-bit stereo, 44100 Hz, a frame is 4 bytes, and 176400 bytes give 1 s.
    Mix_QuerySpec(&rate, &format, &channels);
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return static_cast<double>(chunk.alen) / bytesPerFrame / rate;
}

TEST(SoundCatalogue, NamesEveryFileTheGameLoadsAndNothingElse) {
    std::set<std::string> expected, produced;
    for (const Expected& e : expectedSounds())
        expected.insert(e.name);
    for (const SoundEntry& e : soundCatalogue())
        EXPECT_TRUE(produced.insert(e.name).second) << "twice: " << e.name;
    EXPECT_EQ(produced, expected);
    EXPECT_EQ(expected.size(), 63u);
}

class EachSound : public ::testing::TestWithParam<Expected> {};

TEST_P(EachSound, LoadsThroughTheMixerWithASensibleLength) {
    const Expected& want = GetParam();
    const std::vector<SoundEntry> catalogue = soundCatalogue();
    const SoundEntry& entry = catalogueEntry(catalogue, want.name);
    // An empty name here means catalogueEntry found nothing.
    ASSERT_EQ(entry.name, want.name) << "not in the catalogue";
    EXPECT_EQ(entry.kind, want.kind);

    const TempDir dir;
    const std::filesystem::path file = dir.path() / want.name; // no extension, as the game names it
    writeFileAtomically(file, encodeWav(renderSound(entry)));
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    const double seconds = chunkSeconds(*chunk);
    Mix_FreeChunk(chunk);
    EXPECT_GE(seconds, want.minSeconds);
    EXPECT_LE(seconds, want.maxSeconds);

    const testing::DecodedWav wav = decodeWav(readBytes(file));
    ASSERT_TRUE(wav.valid);
    // Music is stereo; effects and voices are mono.
    EXPECT_EQ(wav.channels, want.kind == SoundKind::Music ? 2 : 1);
    ASSERT_GT(wav.frames(), 0u);
    int peak = 0;
    double energy = 0;
    for (const std::int16_t s : wav.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        energy += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(energy / static_cast<double>(wav.samples.size()));
    EXPECT_LT(peak, 32767) << "clipped";
    // A peak of 32767 counts as clipped. Below 8000 or an RMS of 500 the sound is too faint or
    // mostly silence.
    EXPECT_GT(peak, 8000) << "too quiet to hear";
    EXPECT_GT(rms, 500.0) << "mostly silence";
    for (int c = 0; c < wav.channels; ++c) {
        // The first and last frames of each channel must lie within 64 of zero.
        EXPECT_LE(std::abs(wav.at(0, c)), 64) << "starts with a click";
        EXPECT_LE(std::abs(wav.at(wav.frames() - 1, c)), 64) << "ends with a click";
    }
}

INSTANTIATE_TEST_SUITE_P(Sounds, EachSound, ::testing::ValuesIn(expectedSounds()), [](const auto& info) {
    // Test names may not contain '-', so "v2-1" becomes SE_v2_1.
    std::string name = "SE_" + info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

TEST(SoundFolder, TwoRunsWriteTheSameBytesAndTouchOnlySE) {
    const TempDir game;
    std::filesystem::create_directories(game.path() / "DATA");
    { std::ofstream(game.path() / "DATA" / "bg00") << "picture"; }
    std::filesystem::create_directories(game.path() / "SE");
    { std::ofstream(game.path() / "SE" / "01") << "an old effect"; }

    const WriteSummary first = writeSoundSet(game.path());
    EXPECT_EQ(first.files, 63);

    std::map<std::string, std::vector<std::uint8_t>> firstRun;
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(game.path() / "SE")) {
        firstRun[file.path().filename().string()] = readBytes(file.path());
        total += file.file_size();
    }
    EXPECT_EQ(firstRun.size(), 63u) << "stray or missing files in SE";
    // The summary's byte count must equal what actually lies in SE.
    EXPECT_EQ(total, first.bytes);
    EXPECT_LT(total, 40'000'000u);

    const WriteSummary second = writeSoundSet(game.path());
    EXPECT_EQ(second.bytes, first.bytes);
    // A second run must rewrite each file byte for byte the same.
    for (const auto& [name, bytes] : firstRun)
        EXPECT_TRUE(readBytes(game.path() / "SE" / name) == bytes) << name << " differs between runs";

    std::set<std::string> top;
    for (const auto& e : std::filesystem::directory_iterator(game.path()))
        top.insert(e.path().filename().string());
    // Only DATA and SE may remain at the top: the writer must leave nothing else beside them.
    EXPECT_EQ(top, (std::set<std::string>{"DATA", "SE"}));
    EXPECT_EQ(readBytes(game.path() / "DATA" / "bg00"),
              (std::vector<std::uint8_t>{'p', 'i', 'c', 't', 'u', 'r', 'e'}));
}

} // namespace
} // namespace lcq::soundgen
