#pragma once
// The building blocks of every generated sound: a sample buffer, a seeded noise source, band-limited
// oscillators, envelopes and filters. Everything is plain arithmetic on floats with no clock and no
// global state, so the same calls give the same samples on every run.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lcq::soundgen {

inline constexpr int kSampleRate = 22050; // every sound of the game folder uses this rate
inline constexpr double kPi = 3.14159265358979323846;

// Interleaved samples in -1..1; channels is 1 (effects, voices) or 2 (music).
struct Audio {
    int sampleRate = kSampleRate;
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double seconds() const { return static_cast<double>(frames()) / sampleRate; }
};

Audio makeSilence(double seconds, int channels = 1);
int secondsToFrames(double seconds);

// SplitMix64: a tiny generator with a fixed seed per sound, so noise is part of the design.
class Prng {
  public:
    explicit Prng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    float bipolar(); // uniform in -1..1
    float unit();    // uniform in 0..1

  private:
    std::uint64_t state_;
};

// Elementary functions from plain arithmetic (no libm), so the bytes do not depend on which
// variant of the maths library a machine picks; accurate to about 1e-11 (sine and cosine) and 1e-13 (powers,
// logarithms).
double sinTurns(double turns); // sin(2 pi turns)
double cosTurns(double turns); // cos(2 pi turns)
double exp2Of(double x);       // 2 to the power x
double log2Of(double x);       // x > 0
inline double expOf(const double x) {
    return exp2Of(x * 1.4426950408889634);
}
inline double powOf(const double base, const double x) {
    return exp2Of(x * log2Of(base));
}

double midiToHz(double note);

// Oscillators take a phase in cycles (0..1) and the phase step per sample (frequency / rate);
// the PolyBLEP correction smooths the jumps of saw and pulse so high notes do not alias harshly.
float sineWave(double phase);
float triangleWave(double phase);
float sawWave(double phase, double step);
float pulseWave(double phase, double step, double width);

// Keeps phase in 0..1 after adding step.
inline double advancePhase(double phase, double step) {
    phase += step;
    return phase - static_cast<double>(static_cast<long long>(phase));
}

// A note's loudness over time, one value per sample: a linear attack, an exponential decay towards
// the sustain level, held until `held` seconds, then a raised-cosine release to silence.
class Envelope {
  public:
    Envelope(double attack, double decay, double sustain, double held, double release);
    float next();

  private:
    long long frame_ = 0, attackFrames_, heldFrames_, releaseFrames_;
    double sustain_, decayLevel_ = 1, decayStep_, releaseFrom_ = 0;
};

// A value that slides exponentially from `from` to `to` over `seconds`, then stays; one per sample.
class Glide {
  public:
    Glide(double from, double to, double seconds);
    double next();

  private:
    double value_, to_, step_;
    long long framesLeft_;
};

// A raised-cosine fade that reaches 0 at both ends: used at the edges of every effect.
float edgeFade(std::size_t frame, std::size_t frames, std::size_t fadeFrames);

// State-variable filter (trapezoidal, stable under fast cutoff changes).
class Svf {
  public:
    void set(double cutoffHz, double q, int sampleRate = kSampleRate);
    struct Out {
        float low, band, high;
    };
    Out process(float in);

  private:
    double g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

// One-pole low-pass, for gentle smoothing and for the brightness of plucked strings.
class OnePole {
  public:
    void set(double cutoffHz, int sampleRate = kSampleRate);
    float process(float in);

  private:
    double a_ = 1, z_ = 0;
};

// Whole-buffer finishing steps.
void removeDc(Audio& audio);                  // subtracts each channel's mean
void normalise(Audio& audio, float peak);     // scales so the largest magnitude is `peak`
void fadeEdges(Audio& audio, double seconds); // silent first and last sample, no click
float peakOf(const Audio& audio);

} // namespace lcq::soundgen
