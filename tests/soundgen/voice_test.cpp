// The COM's voice lines: each is spoken at its character's pitch, so the thirteen lines sound like
// different people rather than one voice.
#include "voices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lcq::soundgen {
namespace {

// The strongest period of a short window by autocorrelation, searched between 70 and 700 Hz.
double windowPitch(const std::vector<float>& s, const std::size_t from, const std::size_t length) {
    const int shortest = kSampleRate / 700, longest = kSampleRate / 70;
    double best = 0;
    int bestLag = 0;
    for (int lag = shortest; lag <= longest; ++lag) {
        double sum = 0, e1 = 0, e2 = 0;
        for (std::size_t i = from; i < from + length; ++i) {
            sum += s[i] * s[i + lag];
            e1 += s[i] * s[i];
            e2 += s[i + lag] * s[i + lag];
        }
        const double r = sum / std::sqrt(e1 * e2 + 1e-12);
        if (r > best) {
            best = r;
            bestLag = lag;
        }
    }
    return best > 0.5 ? static_cast<double>(kSampleRate) / bestLag : 0.0;
}

// Median pitch over the loud, voiced parts of the line.
double medianPitch(const Audio& audio) {
    const std::size_t window = kSampleRate / 40; // 25 ms
    const std::size_t reach = kSampleRate / 70 + 1;
    std::vector<double> loudness, pitches;
    for (std::size_t at = 0; at + window + reach < audio.samples.size(); at += window) {
        double e = 0;
        for (std::size_t i = at; i < at + window; ++i)
            e += audio.samples[i] * audio.samples[i];
        loudness.push_back(e);
    }
    const double loudest = *std::max_element(loudness.begin(), loudness.end());
    for (std::size_t k = 0; k < loudness.size(); ++k) {
        if (loudness[k] < 0.2 * loudest) continue;
        const double p = windowPitch(audio.samples, k * window, window);
        if (p > 0) pitches.push_back(p);
    }
    if (pitches.empty()) return 0;
    std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
    return pitches[pitches.size() / 2];
}

class EachVoice : public ::testing::TestWithParam<int> {};

TEST_P(EachVoice, SpeaksNearItsCharactersPitch) {
    const Audio audio = makeVoice(GetParam());
    const double pitch = medianPitch(audio);
    ASSERT_GT(pitch, 0) << "no voiced sound found";
    // The line's melody moves around the speaking pitch by a few semitones, not by an octave.
    const double semitones = 12.0 * std::log2(pitch / voicePitch(GetParam()));
    EXPECT_LT(std::fabs(semitones), 7.0) << voiceName(GetParam()) << " measured " << pitch << " Hz";
}

INSTANTIATE_TEST_SUITE_P(Voices, EachVoice, ::testing::Range(0, kVoiceCount), [](const auto& info) {
    std::string name = voiceName(info.param);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace
} // namespace lcq::soundgen
