/*
 * Checks the generator's WAV writer from the outside. toPcm16's rounding and clipping are tested
 * on fixed inputs. encodeWav's header and sample order are read back through the separate
 * decodeWav. writeFileAtomically's replacing and failing behaviour is tested inside a TempDir. The
 * parameterised cases have PrintTo overloads so that a failure names its input.
 */
#include "test_support.h"
#include "wav.h"

#include <gtest/gtest.h>

namespace lcq::soundgen {
namespace {

using testing::decodeWav;
using testing::readBytes;
using testing::TempDir;

struct PcmCase {
    float sample;
    std::int16_t expected;
};

// Gives gtest a readable label for each case, the input float, in place of a raw byte dump.
void PrintTo(const PcmCase& c, std::ostream* os) {
    *os << c.sample;
}

class PcmConversion : public ::testing::TestWithParam<PcmCase> {};

TEST_P(PcmConversion, RoundsAndSaturates) {
    EXPECT_EQ(toPcm16(GetParam().sample), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Wav, PcmConversion,
                         ::testing::Values(PcmCase{0.0f, 0},          // silence
                                           PcmCase{1.0f, 32767},      // full scale
                                           PcmCase{-1.0f, -32767},    // symmetric
                                           PcmCase{0.5f, 16384},      // 16383.5 rounds away
                                           PcmCase{1.5f, 32767},      // overshoot clips, no wrap
                                           PcmCase{-3.0f, -32768},    // undershoot clips, no wrap
                                           PcmCase{1.0001f, 32767})); // just over full scale

TEST(Wav, NotANumberBecomesAValidSample) {
    const std::int16_t v = toPcm16(std::numeric_limits<float>::quiet_NaN());
    // NaN has no defined rounding, so any of the two clip limits or silence is accepted; the test
    // only rules out every other value.
    EXPECT_TRUE(v == -32768 || v == 0 || v == 32767);
}

struct LayoutCase {
    int channels;
    int frames;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.channels << " channels, " << c.frames << " frames";
}

class WavLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(WavLayout, HeaderDescribesTheSamples) {
    Audio audio;
    audio.channels = GetParam().channels;
    // Samples alternate -0.5 and 0.25, so the first decoded sample is always toPcm16(-0.5); the
    // last one depends on whether the total count is even.
    for (int i = 0; i < GetParam().frames * audio.channels; ++i)
        audio.samples.push_back(i % 2 ? 0.25f : -0.5f);
    const std::vector<std::uint8_t> bytes = encodeWav(audio);
    // Two bytes per sample after a fixed header: 1000 stereo frames give kWavHeaderBytes + 4000.
    EXPECT_EQ(bytes.size(), kWavHeaderBytes + audio.samples.size() * 2);

    const testing::DecodedWav wav = decodeWav(bytes);
    ASSERT_TRUE(wav.valid);
    EXPECT_EQ(wav.channels, audio.channels);
    EXPECT_EQ(wav.sampleRate, kSampleRate);
    EXPECT_EQ(wav.frames(), static_cast<std::size_t>(GetParam().frames));
    // The 1-channel, 0-frame case has no samples, and front or back would be invalid there.
    if (!wav.samples.empty()) {
        EXPECT_EQ(wav.samples.front(), toPcm16(-0.5f));
        EXPECT_EQ(wav.samples.back(), toPcm16(audio.samples.back()));
    }
}

INSTANTIATE_TEST_SUITE_P(Wav, WavLayout,
                         ::testing::Values(LayoutCase{1, 0},     // empty sound
                                           LayoutCase{1, 441},   // mono effect
                                           LayoutCase{2, 1000}), // stereo music
                         [](const auto& info) {
                             // Names such as Channels2Frames1000 keep each instance apart in the
                             // test list.
                             return "Channels" + std::to_string(info.param.channels) + "Frames" +
                                    std::to_string(info.param.frames);
                         });

TEST(Wav, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    const TempDir dir;
    const std::filesystem::path target = dir.path() / "07";
    // Writing twice shows that the second write replaces the first one whole, shrinking five bytes
    // to two.
    writeFileAtomically(target, {1, 2, 3, 4, 5});
    writeFileAtomically(target, {9, 8});
    EXPECT_EQ(readBytes(target), (std::vector<std::uint8_t>{9, 8}));
    int entries = 0;
    // Counting every entry catches a leftover temporary file whatever its name.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1); // no temporary file left behind
}

TEST(Wav, AtomicWriteIntoAMissingFolderFailsWithTheName) {
    const TempDir dir;
    const std::filesystem::path target = dir.path() / "missing" / "01";
    try {
        writeFileAtomically(target, {1});
        // Reached only when nothing was thrown; an exception of another type escapes the try, and
        // gtest reports it as a failure.
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        // Only requires the target's file name to appear somewhere in the message.
        EXPECT_NE(std::string(e.what()).find("01"), std::string::npos);
    }
}

} // namespace
} // namespace lcq::soundgen
