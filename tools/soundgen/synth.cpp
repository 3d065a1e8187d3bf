#include "synth.h"

#include <algorithm>
#include <cmath>

namespace lcq::soundgen {

namespace {

constexpr int kFilterStride = 16;
constexpr std::size_t kPluckRelease =
    661; // about 30 ms // filter coefficients are refreshed every this many samples

// Makes room for `frames` samples from `startFrame` and returns the first index.
std::size_t reserveSpan(Audio& out, const double start, const std::size_t frames) {
    const auto first = static_cast<std::size_t>(std::max(0, secondsToFrames(start)));
    if (out.samples.size() < first + frames) out.samples.resize(first + frames, 0.0f);
    return first;
}

float oscillator(const Wave wave, const double phase, const double step) {
    switch (wave) {
    case Wave::Sine:
        return sineWave(phase);
    case Wave::Triangle:
        return triangleWave(phase);
    case Wave::Saw:
        return sawWave(phase, step);
    case Wave::Square:
        return pulseWave(phase, step, 0.5);
    case Wave::Pulse25:
        return pulseWave(phase, step, 0.25);
    case Wave::Pulse12:
        return pulseWave(phase, step, 0.125);
    }
    return 0.0f;
}

// A slide from `from` to `to`, or a steady `from` when `to` is 0 (the events' "no sweep").
Glide sweep(const double from, const double to, const double seconds) {
    return Glide(from, to > 0 ? to : from, seconds);
}

// 2^y for the small y of a vibrato (a few hundredths): the first terms of the series suffice.
double exp2Small(const double y) {
    const double z = y * 0.6931471805599453;
    return 1.0 + z * (1.0 + z * (0.5 + z * (1.0 / 6.0 + z * (1.0 / 24.0))));
}

// A short fade over the last few milliseconds so an event cut at its span never clicks.
float tailFade(const std::size_t i, const std::size_t frames, const std::size_t tail = 64) {
    const std::size_t left = frames - 1 - i;
    return left >= tail ? 1.0f : static_cast<float>(left) / static_cast<float>(tail);
}

} // namespace

void addTone(Audio& out, const Tone& tone) {
    const double span = toneSpan(tone);
    const auto frames = static_cast<std::size_t>(secondsToFrames(span));
    const std::size_t first = reserveSpan(out, tone.start, frames);
    const double detune = exp2Of(tone.detuneCents / 1200.0);
    double phase = 0, phase2 = 0.25;
    Svf filter;
    Glide pitch = sweep(tone.freq, tone.freqEnd, tone.length);
    Glide cutoff = sweep(std::max(tone.cutoff, 1.0), tone.cutoffEnd, span); // unused without a cut-off
    Envelope envelope(tone.attack, tone.decay, tone.sustain, tone.length, tone.release);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double f = pitch.next();
        if (tone.vibratoSemitones > 0) {
            const double depth = tone.vibratoSemitones * std::min(1.0, t / 0.15); // vibrato grows in
            f *= exp2Small(depth * sinTurns(tone.vibratoHz * t) / 12.0);
        }
        const double step = f / kSampleRate;
        float v = oscillator(tone.wave, phase, step);
        phase = advancePhase(phase, step);
        if (tone.detuneCents > 0) {
            v = 0.5f * (v + oscillator(tone.wave, phase2, step * detune));
            phase2 = advancePhase(phase2, step * detune);
        }
        const double c = cutoff.next();
        if (tone.cutoff > 0) {
            if (i % kFilterStride == 0) filter.set(c, tone.q);
            v = filter.process(v).low;
        }
        const float env = envelope.next();
        out.samples[first + i] += static_cast<float>(tone.gain) * env * v * tailFade(i, frames);
    }
}

void addNoise(Audio& out, const Noise& noise) {
    const double span = noise.length + noise.release;
    const auto frames = static_cast<std::size_t>(secondsToFrames(span));
    const std::size_t first = reserveSpan(out, noise.start, frames);
    Prng prng(noise.seed);
    Svf filter;
    Glide cutoff = sweep(noise.cutoff, noise.cutoffEnd, span);
    Envelope envelope(noise.attack, noise.decay, noise.sustain, noise.length, noise.release);
    for (std::size_t i = 0; i < frames; ++i) {
        const double c = cutoff.next();
        if (i % kFilterStride == 0) filter.set(c, noise.q);
        const Svf::Out f = filter.process(prng.bipolar());
        const float v = noise.mode == FilterMode::Low    ? f.low
                        : noise.mode == FilterMode::Band ? f.band
                                                         : f.high;
        const float env = envelope.next();
        out.samples[first + i] += static_cast<float>(noise.gain) * env * v * tailFade(i, frames);
    }
}

void addFm(Audio& out, const Fm& fm) {
    const auto frames = static_cast<std::size_t>(secondsToFrames(fm.length));
    const std::size_t first = reserveSpan(out, fm.start, frames);
    double carrier = 0, modulator = 0;
    Glide pitch = sweep(fm.freq, fm.freqEnd, fm.length);
    Envelope envelope(fm.attack, fm.decay, 0.0, fm.length, 0.0);
    for (std::size_t i = 0; i < frames; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(frames);
        const double f = pitch.next();
        const double index = fm.index + (fm.indexEnd - fm.index) * x;
        const double v = sinTurns(carrier + index * sinTurns(modulator) / (2.0 * kPi));
        carrier = advancePhase(carrier, f / kSampleRate);
        modulator = advancePhase(modulator, f * fm.ratio / kSampleRate);
        const float env = envelope.next();
        out.samples[first + i] += static_cast<float>(fm.gain * v) * env * tailFade(i, frames);
    }
}

void addPluck(Audio& out, const Pluck& pluck) {
    const auto frames = static_cast<std::size_t>(secondsToFrames(pluck.length));
    const std::size_t first = reserveSpan(out, pluck.start, frames);
    // A burst of filtered noise circulates in a delay line one period long; averaging neighbours
    // in the loop damps the upper harmonics first, like a real string.
    const double delay = std::max(2.0, kSampleRate / pluck.freq - 0.5);
    const auto whole = static_cast<std::size_t>(delay);
    const double frac = delay - static_cast<double>(whole);
    const double loss = 0.986 + 0.012 * pluck.brightness;
    std::vector<float> y(frames, 0.0f);
    Prng prng(pluck.seed);
    OnePole tone;
    tone.set(800.0 + 7000.0 * pluck.brightness);
    for (std::size_t i = 0; i < frames; ++i) {
        float v = i < whole ? tone.process(prng.bipolar()) : 0.0f;
        if (i >= whole + 2) {
            const float a = y[i - whole], b = y[i - whole - 1], c = y[i - whole - 2];
            const double now = (1.0 - frac) * a + frac * b;
            const double before = (1.0 - frac) * b + frac * c;
            v += static_cast<float>(loss * 0.5 * (now + before));
        }
        y[i] = v;
        // The string is damped over its last moments rather than cut.
        out.samples[first + i] += static_cast<float>(pluck.gain) * v * tailFade(i, frames, kPluckRelease);
    }
}

} // namespace lcq::soundgen
