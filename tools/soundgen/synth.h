#pragma once
// Sound events added into a mono buffer: tones with pitch sweeps, filtered noise, two-operator FM
// and plucked strings. The effects are built from these directly; the music renders each note with
// them and mixes the result into its loop.
#include "dsp.h"

#include <cstdint>

namespace lcq::soundgen {

enum class Wave { Sine, Triangle, Saw, Square, Pulse25, Pulse12 };
enum class FilterMode { Low, Band, High };

// Times in seconds from the start of the buffer; `length` is how long the note is held before its
// release begins. A zero end value means "no sweep" for frequencies and cut-offs.
struct Tone {
    double start = 0, length = 0.1;
    double freq = 440, freqEnd = 0;
    Wave wave = Wave::Sine;
    double attack = 0.004, decay = 0.15, sustain = 1.0, release = 0.04;
    double gain = 0.5;
    double vibratoHz = 0, vibratoSemitones = 0;
    double cutoff = 0, cutoffEnd = 0, q = 0.8; // low-pass after the oscillator; 0 = none
    double detuneCents = 0;                    // > 0 adds a second oscillator detuned by this much
};

struct Noise {
    double start = 0, length = 0.1;
    double attack = 0.002, decay = 0.05, sustain = 0.0, release = 0.02;
    double gain = 0.5;
    FilterMode mode = FilterMode::Band;
    double cutoff = 2000, cutoffEnd = 0, q = 1.0;
    std::uint64_t seed = 1;
};

// A sine carrier phase-modulated by a sine at carrier x ratio; index is the modulation depth,
// falling from index to indexEnd over the sound: bright metal at the strike, mellow as it rings.
struct Fm {
    double start = 0, length = 0.5;
    double freq = 440, freqEnd = 0;
    double ratio = 1.4, index = 3, indexEnd = 0.5;
    double attack = 0.002, decay = 0.3;
    double gain = 0.5;
};

struct Pluck {
    double start = 0, length = 0.6;
    double freq = 220;
    double brightness = 0.5; // 0 dull .. 1 bright
    double gain = 0.5;
    std::uint64_t seed = 1;
};

// Each adds its event into `out`, growing the buffer when the event reaches past its end.
void addTone(Audio& out, const Tone& tone);
void addNoise(Audio& out, const Noise& noise);
void addFm(Audio& out, const Fm& fm);
void addPluck(Audio& out, const Pluck& pluck);

// Seconds a tone lasts including its release.
inline double toneSpan(const Tone& t) {
    return t.length + t.release;
}

} // namespace lcq::soundgen
