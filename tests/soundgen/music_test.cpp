// The music loops: whole bars long, repeating without a click, centred on zero, and still playing
// when the loop comes round (a loop that dies away leaves a hole every time it repeats).
#include "music.h"
#include "score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace lcq::soundgen {
namespace {

class EachSong : public ::testing::TestWithParam<int> {
  protected:
    static float sampleAt(const Audio& a, const std::size_t frame, const int channel) {
        return a.samples[frame * 2 + static_cast<std::size_t>(channel)];
    }

    static double rms(const Audio& a, const std::size_t from, const std::size_t to) {
        double sum = 0;
        for (std::size_t i = from * 2; i < to * 2; ++i)
            sum += static_cast<double>(a.samples[i]) * a.samples[i];
        return std::sqrt(sum / static_cast<double>((to - from) * 2));
    }
};

TEST_P(EachSong, JoinsItselfOnABarLineWithoutAClick) {
    const SongSummary song = songSummary(GetParam());
    const Audio audio = makeSong(GetParam());
    ASSERT_EQ(audio.channels, 2);
    ASSERT_EQ(audio.sampleRate, kSampleRate);

    // One turn is exactly the song's bars of 4/4 at its tempo.
    const double barSeconds = 4 * 60.0 / song.bpm;
    EXPECT_EQ(audio.frames(), loopFrames(song.bpm, song.bars));
    EXPECT_NEAR(audio.seconds(), song.bars * barSeconds, 1.0 / kSampleRate);
    EXPECT_GE(audio.seconds(), 30.0);
    EXPECT_LE(audio.seconds(), 60.0);

    const std::size_t n = audio.frames();
    for (int c = 0; c < 2; ++c) {
        float largestInside = 0;
        double sum = 0;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            largestInside =
                std::max(largestInside, std::fabs(sampleAt(audio, i + 1, c) - sampleAt(audio, i, c)));
            sum += sampleAt(audio, i, c);
        }
        const float acrossLoop = std::fabs(sampleAt(audio, 0, c) - sampleAt(audio, n - 1, c));
        EXPECT_LE(acrossLoop, largestInside) << "channel " << c;
        EXPECT_LT(std::fabs(sum / static_cast<double>(n)), 1e-3) << "DC offset on channel " << c;
    }

    // Both sides of the loop point carry music: a loop that dies away leaves a hole at every turn.
    const auto window = static_cast<std::size_t>(kSampleRate / 2);
    const double overall = rms(audio, 0, n);
    EXPECT_GT(rms(audio, n - window, n), 0.25 * overall) << "the last half second fades out";
    EXPECT_GT(rms(audio, 0, window), 0.25 * overall) << "the first half second is quiet";
}

INSTANTIATE_TEST_SUITE_P(Music, EachSong, ::testing::Range(0, kSongCount),
                         [](const auto& info) { return std::string(songSummary(info.param).name); });

TEST(Music, UnknownSongIsAnError) {
    EXPECT_THROW(makeSong(kSongCount), std::out_of_range);
    EXPECT_THROW(songSummary(-1), std::out_of_range);
}

} // namespace
} // namespace lcq::soundgen
