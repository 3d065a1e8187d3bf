// The arithmetic under every sound: the elementary functions written without libm, envelopes,
// slides and the filter.
#include "dsp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lcq::soundgen {
namespace {

TEST(Maths, SineMatchesTheLibraryOverSeveralTurns) {
    double worst = 0;
    for (double x = -3.0; x <= 3.0; x += 0.000731)
        worst = std::max(worst, std::fabs(sinTurns(x) - std::sin(2 * kPi * x)));
    EXPECT_LT(worst, 1e-10);
    EXPECT_NEAR(cosTurns(0.0), 1.0, 1e-11);
    EXPECT_NEAR(cosTurns(0.5), -1.0, 1e-11);
}

TEST(Maths, PowersOfTwoAndLogarithmsMatchTheLibrary) {
    for (double x = -30.0; x <= 30.0; x += 0.0137) {
        const double want = std::exp2(x);
        EXPECT_NEAR(exp2Of(x), want, want * 1e-12) << x;
    }
    for (double x = 1e-6; x <= 1e6; x *= 1.0173)
        EXPECT_NEAR(log2Of(x), std::log2(x), 1e-11) << x;
    EXPECT_NEAR(midiToHz(69), 440.0, 1e-9);
    EXPECT_NEAR(midiToHz(81), 880.0, 1e-9);
}

TEST(Envelope, RisesDecaysToSustainAndReleasesToSilence) {
    // 10 ms attack, decay time 50 ms towards 0.5, held 200 ms, 50 ms release.
    Envelope env(0.01, 0.05, 0.5, 0.2, 0.05);
    std::vector<float> v;
    for (int i = 0; i < secondsToFrames(0.3); ++i)
        v.push_back(env.next());
    EXPECT_FLOAT_EQ(v[0], 0.0f);
    EXPECT_NEAR(v[secondsToFrames(0.005)], 0.5, 0.01);                       // half-way up the attack
    EXPECT_NEAR(v[secondsToFrames(0.01)], 1.0, 0.01);                        // the peak
    EXPECT_NEAR(v[secondsToFrames(0.06)], 0.5 + 0.5 * std::exp(-1.0), 0.01); // one decay time later
    EXPECT_NEAR(v[secondsToFrames(0.2) - 1], 0.5, 0.02);                     // settled on the sustain level
    EXPECT_LT(v[secondsToFrames(0.25) - 1], 1e-3);                           // the release ends in silence...
    EXPECT_FLOAT_EQ(v.back(), 0.0f);                                         // ...and stays there
    for (std::size_t i = secondsToFrames(0.2) + 1; i < v.size(); ++i)
        EXPECT_LE(v[i], v[i - 1]) << i;
}

TEST(Glide, SlidesExponentiallyAndLandsExactly) {
    Glide g(100.0, 400.0, 0.1);
    const int frames = secondsToFrames(0.1);
    double middle = 0, last = 0;
    for (int i = 0; i <= frames + 10; ++i) {
        const double v = g.next();
        if (i == frames / 2) middle = v;
        last = v;
    }
    EXPECT_NEAR(middle, 200.0, 0.5); // half-way in time is the geometric middle: an octave up
    EXPECT_DOUBLE_EQ(last, 400.0);
}

double sineThroughLowPass(const double hz, const double cutoff) {
    Svf filter;
    filter.set(cutoff, 0.707);
    double peak = 0;
    for (int i = 0; i < kSampleRate / 5; ++i) {
        const float out = filter.process(static_cast<float>(sinTurns(hz * i / kSampleRate))).low;
        if (i > kSampleRate / 10) peak = std::max(peak, std::fabs(static_cast<double>(out)));
    }
    return peak;
}

TEST(Svf, LowPassKeepsTheLowsAndCutsTheHighs) {
    EXPECT_NEAR(sineThroughLowPass(100, 1000), 1.0, 0.02);
    EXPECT_NEAR(sineThroughLowPass(1000, 1000), 0.707, 0.03); // the cut-off is the -3 dB point
    EXPECT_LT(sineThroughLowPass(8000, 1000), 0.03);
}

TEST(Finishing, EdgesFadeToSilenceAndDcIsRemoved) {
    Audio a = makeSilence(0.1, 2);
    for (float& s : a.samples)
        s = 0.5f;
    removeDc(a);
    EXPECT_LT(peakOf(a), 1e-6f);
    for (std::size_t i = 0; i < a.samples.size(); ++i)
        a.samples[i] = (i / 2) % 2 ? 0.8f : -0.4f;
    fadeEdges(a, 0.005);
    normalise(a, 0.5f);
    EXPECT_FLOAT_EQ(peakOf(a), 0.5f);
    EXPECT_EQ(a.samples.front(), 0.0f);
    EXPECT_EQ(a.samples.back(), 0.0f);
}

} // namespace
} // namespace lcq::soundgen
