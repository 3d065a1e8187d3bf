/*
 * Implements the sound building blocks on plain doubles: buffer helpers, a SplitMix64 noise
 * source, polynomial sine, cosine, power and logarithm, band-limited oscillators, an envelope, a
 * glide and two filters. sinTurns underlies cosTurns, edgeFade, the envelope's release and the
 * filter's tangent. exp2Of and log2Of back expOf and powOf, which the envelope decay, the glide
 * and the one-pole use. Envelope, Glide, Svf and OnePole keep per-sample state, so each instance
 * serves one stream and is stepped once per sample, in order. The finishing steps work on whole
 * buffers of interleaved channels.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace lcq::soundgen {

Audio makeSilence(const double seconds, const int channels) {
    Audio audio;
    audio.channels = channels;
    audio.samples.assign(static_cast<std::size_t>(secondsToFrames(seconds)) * channels, 0.0f);
    return audio;
}

int secondsToFrames(const double seconds) {
    // Rounds to the nearest frame: 0.5 s gives 11025 frames.
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

std::uint64_t Prng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Prng::unit() {
    // The top 24 bits over 2^24 give 0 up to just under 1 in steps of 2^-24, each exactly
    // representable in a float.
    return static_cast<float>(next() >> 40) / static_cast<float>(1u << 24);
}

float Prng::bipolar() {
    return unit() * 2.0f - 1.0f;
}

double sinTurns(double turns) {
    turns -= std::floor(turns);            // 0..1
    if (turns >= 0.5) turns -= 1.0;        // -0.5..0.5
    if (turns > 0.25) turns = 0.5 - turns; // fold onto -0.25..0.25 where the series converges fast
    if (turns < -0.25) turns = -0.5 - turns;
    // Taylor series of sin(2 pi x), coefficients (2 pi)^k / k! with alternating signs.
    constexpr double c1 = 6.283185307179586, c3 = -41.341702240399755, c5 = 81.60524927607504,
                     c7 = -76.70585975306136, c9 = 42.058693944897634, c11 = -15.094642576822984,
                     c13 = 3.8199525848482803, c15 = -0.7181223017785001;
    // Example: 0.3 turns folds to 0.2, and sin(2π·0.3) equals sin(2π·0.2).
    const double x2 = turns * turns;
    return turns * (c1 + x2 * (c3 + x2 * (c5 + x2 * (c7 + x2 * (c9 + x2 * (c11 + x2 * (c13 + x2 * c15)))))));
}

double cosTurns(const double turns) {
    // A quarter turn ahead: cosTurns(0) is sinTurns(0.25), which is 1.
    return sinTurns(turns + 0.25);
}

double exp2Of(double x) {
    // The clamp keeps the exponent given to ldexp inside int range.
    x = std::clamp(x, -1000.0, 1000.0);
    const double whole = std::floor(x);
    const double f = x - whole; // 0..1
    // Taylor series of 2^f = e^(f ln 2), coefficients (ln 2)^k / k!.
    constexpr double c[] = {1.0,
                            0.6931471805599453,
                            0.2402265069591007,
                            0.055504108664821576,
                            0.009618129107628477,
                            0.0013333558146428441,
                            0.00015403530393381606,
                            1.5252733804059838e-05,
                            1.3215486790144305e-06,
                            1.0178086009239696e-07,
                            7.054911620801121e-09,
                            4.44553827187081e-10,
                            2.5678435993488196e-11,
                            1.3691488853904124e-12};
    // Horner's rule from the highest coefficient down.
    double sum = c[13];
    for (int k = 12; k >= 0; --k)
        sum = sum * f + c[k];
    // The whole part is applied exactly through the exponent. Example: x = -1.5 gives whole -2 and
    // f 0.5, so 2^0.5 · 2^-2 ≈ 0.354.
    return std::ldexp(sum, static_cast<int>(whole));
}

double log2Of(const double x) {
    int exponent = 0;
    double m = std::frexp(x, &exponent); // 0.5..1
    if (m < 0.7071067811865476) {        // centre the mantissa on 1: 0.707..1.414
        m *= 2;
        --exponent;
    }
    // ln m = 2·atanh(s) with s = (m−1)/(m+1). With m in 0.707..1.414, |s| stays below about 0.172,
    // so ten odd terms suffice. The final factor is 1/ln 2, turning the natural log into base 2.
    const double s = (m - 1) / (m + 1);
    const double s2 = s * s;
    double power = s, sum = 0;
    for (int k = 1; k <= 19; k += 2) {
        sum += power / k;
        power *= s2;
    }
    return exponent + 2 * sum * 1.4426950408889634;
}

double midiToHz(const double note) {
    // Note 69 is 440 Hz, and 12 notes double the pitch: note 81 gives 880 Hz.
    return 440.0 * exp2Of((note - 69.0) / 12.0);
}

float sineWave(const double phase) {
    return static_cast<float>(sinTurns(phase));
}

float triangleWave(const double phase) {
    // −1 at phase 0, +1 at 0.5, back to −1 at 1.
    const double x = phase < 0.5 ? phase : 1.0 - phase;
    return static_cast<float>(4.0 * x - 1.0);
}

// The polynomial band-limited step residual around a discontinuity at phase 0.
static double polyBlep(double t, const double dt) {
    // Nonzero only within one step after the jump at phase 0 or one step before the wrap at 1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

float sawWave(const double phase, const double step) {
    return static_cast<float>(2.0 * phase - 1.0 - polyBlep(phase, step));
}

float pulseWave(const double phase, const double step, const double width) {
    double v = phase < width ? 1.0 : -1.0;
    v += polyBlep(phase, step);
    // The falling edge at `width` reuses the same correction by shifting that edge to phase 0.
    double falling = phase + 1.0 - width;
    falling -= std::floor(falling);
    v -= polyBlep(falling, step);
    // A pulse high for width w averages 2w − 1. Example: w = 0.25 averages −0.5, so 0.5 is added.
    return static_cast<float>(v - (2.0 * width - 1.0)); // centred: a narrow pulse has no offset
}

Envelope::Envelope(const double attack, const double decay, const double sustain, const double held,
                   const double release)
    : attackFrames_(std::llround(attack * kSampleRate)), heldFrames_(std::llround(held * kSampleRate)),
      releaseFrames_(std::max(1LL, std::llround(release * kSampleRate))), sustain_(sustain),
      decayStep_(expOf(-1.0 / (std::max(decay, 1e-4) * kSampleRate))) {}

float Envelope::next() {
    const long long f = frame_++;
    double level;
    if (f < attackFrames_) {
        level = static_cast<double>(f) / static_cast<double>(attackFrames_);
    } else {
        // The decay runs only after the attack ends.
        level = sustain_ + (1.0 - sustain_) * decayLevel_;
        decayLevel_ *= decayStep_;
    }
    if (f < heldFrames_) return static_cast<float>(level);
    // The release starts from whatever level the sample at `held` had, even mid-attack or
    // mid-decay.
    if (f == heldFrames_) releaseFrom_ = level;
    const long long after = f - heldFrames_;
    if (after >= releaseFrames_) return 0.0f;
    const double fall =
        0.5 + 0.5 * cosTurns(0.5 * static_cast<double>(after) / static_cast<double>(releaseFrames_));
    return static_cast<float>(releaseFrom_ * fall);
}

Glide::Glide(const double from, const double to, const double seconds)
    : value_(from), to_(to), framesLeft_(std::max(1LL, std::llround(seconds * kSampleRate))) {
    // The per-sample ratio (to/from)^(1/frames); powOf needs to/from positive.
    step_ = powOf(to / from, 1.0 / static_cast<double>(framesLeft_));
}

double Glide::next() {
    const double now = value_;
    if (framesLeft_ > 0) {
        value_ *= step_;
        // The last step snaps to `to`, so rounding in the repeated products never leaves it
        // slightly off.
        if (--framesLeft_ == 0) value_ = to_;
    }
    return now;
}

float edgeFade(const std::size_t frame, const std::size_t frames, const std::size_t fadeFrames) {
    if (fadeFrames == 0 || frames < 2) return 1.0f;
    // The distance to the nearer end. Example: fadeFrames 100 and 50 frames from an edge give 0.5
    // − 0.5·cos(π/4)... precisely cosTurns(0.25) = 0, so 0.5.
    const std::size_t fromEdge = std::min(frame, frames - 1 - frame);
    if (fromEdge >= fadeFrames) return 1.0f;
    if (fromEdge == 0) return 0.0f; // exactly silent, not a rounding error away from it
    return static_cast<float>(0.5 - 0.5 * cosTurns(0.5 * static_cast<double>(fromEdge) / fadeFrames));
}

void Svf::set(const double cutoffHz, const double q, const int sampleRate) {
    // Cutoff is kept between 10 Hz and 0.45 of the rate, which keeps the tangent below its pole at
    // half the rate.
    const double fc = std::clamp(cutoffHz, 10.0, 0.45 * sampleRate);
    const double turns = 0.5 * fc / sampleRate;
    g_ = sinTurns(turns) / cosTurns(turns); // tan(pi fc / rate)
    // Q is floored at 0.05, so k never exceeds 20.
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

Svf::Out Svf::process(const float in) {
    // Trapezoidal integrator update: v1 is band-pass, v2 is low-pass, and high-pass is what
    // remains of the input.
    const double v3 = in - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(in - k_ * v1 - v2)};
}

void OnePole::set(const double cutoffHz, const int sampleRate) {
    // A fraction a of the gap to the input is closed each sample; a = 1 − e^(−2π·fc/rate).
    a_ = 1.0 - expOf(-2.0 * kPi * cutoffHz / sampleRate);
}

float OnePole::process(const float in) {
    z_ += a_ * (in - z_);
    return static_cast<float>(z_);
}

void removeDc(Audio& audio) {
    const std::size_t frames = audio.frames();
    if (frames == 0) return;
    // Samples are interleaved, so each channel is read with a stride of `channels`.
    for (int c = 0; c < audio.channels; ++c) {
        double sum = 0;
        for (std::size_t i = 0; i < frames; ++i)
            sum += audio.samples[i * audio.channels + c];
        const auto mean = static_cast<float>(sum / static_cast<double>(frames));
        for (std::size_t i = 0; i < frames; ++i)
            audio.samples[i * audio.channels + c] -= mean;
    }
}

float peakOf(const Audio& audio) {
    float peak = 0.0f;
    for (const float s : audio.samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

void normalise(Audio& audio, const float peak) {
    const float current = peakOf(audio);
    // A silent buffer is left as it is, avoiding a division by zero.
    if (current <= 0.0f) return;
    const float scale = peak / current;
    for (float& s : audio.samples)
        s *= scale;
}

void fadeEdges(Audio& audio, const double seconds) {
    const std::size_t frames = audio.frames();
    const auto fade = static_cast<std::size_t>(secondsToFrames(seconds));
    for (std::size_t i = 0; i < frames; ++i) {
        const float g = edgeFade(i, frames, fade);
        // Frames away from both edges get gain 1 and are skipped.
        if (g == 1.0f) continue;
        for (int c = 0; c < audio.channels; ++c)
            audio.samples[i * audio.channels + c] *= g;
    }
}

} // namespace lcq::soundgen
