/*
 * Builds each instrument's note and each drum hit as a fresh mono Audio made of layered synth
 * calls. renderNote turns the MIDI pitch into Hz once and dispatches to one helper per Instrument.
 * Each helper stacks tones, FM voices, noise or a plucked string with fixed envelope, filter and
 * gain settings, and scales every gain by velocity. The held time sets how long each layer lasts,
 * and the bell-like helpers stretch it by a ring-out that is capped. renderDrum uses only fixed
 * settings and fixed noise seeds, so it needs nothing but the Drum.
 */
#include "instruments.h"

#include "synth.h"

#include <algorithm>

namespace lcq::soundgen {

namespace {

// Pulse-wave chip lead at 0.3 of velocity. Vibrato depth is zero for notes held 0.3 s or less, so
// short notes keep a steady pitch.
Audio leadSquare(const double f, const double s, const double v) {
    Audio a;
    addTone(a, {.length = s,
                .freq = f,
                .wave = Wave::Pulse25,
                .attack = 0.006,
                .decay = 0.25,
                .sustain = 0.65,
                .release = 0.06,
                .gain = 0.3 * v,
                .vibratoHz = 5.5,
                .vibratoSemitones = s > 0.3 ? 0.12 : 0.0,
                .cutoff = 4500});
    return a;
}

// Three layers: the main tone, a quiet one an octave up (2f at gain 0.06), and band-passed noise
// centred on 2f for breath. seed reaches only the noise layer, so it varies the breath from note
// to note.
Audio flute(const double f, const double s, const double v, const std::uint64_t seed) {
    Audio a;
    addTone(a, {.length = s,
                .freq = f,
                .attack = 0.04,
                .decay = 0.3,
                .sustain = 0.8,
                .release = 0.1,
                .gain = 0.42 * v,
                .vibratoHz = 5,
                .vibratoSemitones = s > 0.3 ? 0.15 : 0.0});
    addTone(a, {.length = s,
                .freq = 2 * f,
                .attack = 0.03,
                .decay = 0.2,
                .sustain = 0.5,
                .release = 0.08,
                .gain = 0.06 * v});
    addNoise(a, {.length = s,
                 .attack = 0.03,
                 .decay = 0.08,
                 .sustain = 0.25,
                 .release = 0.08,
                 .gain = 0.07 * v,
                 .cutoff = 2 * f,
                 .q = 3,
                 .seed = seed});
    return a;
}

Audio vibes(const double f, const double s, const double v) {
    Audio a;
    // The bar rings on past the hold. A note held 0.5 s lasts 1.3 s, and anything held 1.2 s or
    // longer is capped at 2.0 s.
    const double ring = std::min(s + 0.8, 2.0);
    // Both layers sweep their modulation index down from index to indexEnd. This one modulates at
    // ratio 4 for the metallic strike, and the next at ratio 1 for the body.
    addFm(a, {.length = ring,
              .freq = f,
              .ratio = 4,
              .index = 1.0,
              .indexEnd = 0.1,
              .attack = 0.002,
              .decay = 0.5,
              .gain = 0.22 * v});
    addFm(a, {.length = ring,
              .freq = f,
              .ratio = 1,
              .index = 0.3,
              .indexEnd = 0.1,
              .attack = 0.002,
              .decay = 0.7,
              .gain = 0.32 * v});
    return a;
}

Audio sawLead(const double f, const double s, const double v) {
    Audio a;
    // Saw lead, detuned by 10 cents, through a filter moving from 3400 to 2200 over the note.
    // Vibrato applies only to notes held longer than 0.25 s.
    addTone(a, {.length = s,
                .freq = f,
                .wave = Wave::Saw,
                .attack = 0.008,
                .decay = 0.3,
                .sustain = 0.7,
                .release = 0.07,
                .gain = 0.55 * v,
                .vibratoHz = 6,
                .vibratoSemitones = s > 0.25 ? 0.15 : 0.0,
                .cutoff = 3400,
                .cutoffEnd = 2200,
                .q = 1.2,
                .detuneCents = 10});
    return a;
}

Audio marimba(const double f, const double s, const double v) {
    Audio a;
    // The ring is kept between 0.25 and 0.6 s whatever the hold. A hold of 0.05 s gives 0.25 s,
    // 0.3 s gives 0.45 s, and 1.0 s gives 0.6 s.
    const double ring = std::clamp(s + 0.15, 0.25, 0.6);
    // The ratio-4 layer decays within 0.05 s and its index falls to zero, so it adds only a short
    // knock in front of the ratio-1 body.
    addFm(a, {.length = ring,
              .freq = f,
              .ratio = 4,
              .index = 1.8,
              .indexEnd = 0.0,
              .attack = 0.001,
              .decay = 0.05,
              .gain = 0.15 * v});
    addFm(a, {.length = ring,
              .freq = f,
              .ratio = 1,
              .index = 0.4,
              .indexEnd = 0.0,
              .attack = 0.002,
              .decay = 0.18,
              .gain = 0.45 * v});
    return a;
}

Audio pluck(const double f, const double s, const double v, const std::uint64_t seed) {
    Audio a;
    // Length is the hold plus 0.2 s, clamped to 0.2..1.2 s. seed goes to addPluck, so each note's
    // string noise can differ.
    addPluck(a, {.length = std::clamp(s + 0.2, 0.2, 1.2),
                 .freq = f,
                 .brightness = 0.45,
                 .gain = 0.5 * v,
                 .seed = seed});
    return a;
}

Audio ePiano(const double f, const double s, const double v) {
    Audio a;
    // Same ring rule as vibes but shorter: the hold plus 0.35 s, capped at 2.0 s.
    const double ring = std::min(s + 0.35, 2.0);
    addFm(a, {.length = ring,
              .freq = f,
              .ratio = 1,
              .index = 1.6,
              .indexEnd = 0.2,
              .attack = 0.002,
              .decay = 0.7,
              .gain = 0.3 * v});
    // A fixed 0.1 s layer at ratio 14 adds the tine's attack, however long the note is held.
    addFm(a, {.length = 0.1,
              .freq = f,
              .ratio = 14,
              .index = 0.5,
              .indexEnd = 0.0,
              .attack = 0.001,
              .decay = 0.02,
              .gain = 0.06 * v});
    return a;
}

Audio organ(const double f, const double s, const double v) {
    Audio a;
    // Pairs of harmonic number and gain: f, 2f, 3f and 4f at falling levels. Each is its own tone
    // lasting the full hold, with no extra ring.
    const double partials[][2] = {{1, 0.3}, {2, 0.18}, {3, 0.08}, {4, 0.05}};
    for (const auto& p : partials)
        addTone(a, {.length = s,
                    .freq = f * p[0],
                    .attack = 0.01,
                    .decay = 0.2,
                    .sustain = 0.9,
                    .release = 0.05,
                    .gain = p[1] * v});
    return a;
}

Audio pad(const double f, const double s, const double v) {
    Audio a;
    // Slow 0.25 s attack and 0.35 s release with a very slow, shallow vibrato. The gain is low
    // because the arranger plays one pad voice per chord tone at once.
    addTone(a, {.length = s,
                .freq = f,
                .wave = Wave::Saw,
                .attack = 0.25,
                .decay = 0.8,
                .sustain = 0.8,
                .release = 0.35,
                .gain = 0.13 * v,
                .vibratoHz = 0.4,
                .vibratoSemitones = 0.05,
                .cutoff = 1500,
                .q = 0.7,
                .detuneCents = 12});
    return a;
}

Audio brassNote(const double f, const double s, const double v) {
    Audio a;
    // The filter closes from 2800 to 1200 across the note. Vibrato applies only to notes held
    // longer than 0.4 s.
    addTone(a, {.length = s,
                .freq = f,
                .wave = Wave::Saw,
                .attack = 0.03,
                .decay = 0.25,
                .sustain = 0.6,
                .release = 0.1,
                .gain = 0.4 * v,
                .vibratoHz = 5,
                .vibratoSemitones = s > 0.4 ? 0.1 : 0.0,
                .cutoff = 2800,
                .cutoffEnd = 1200,
                .q = 0.9,
                .detuneCents = 9});
    return a;
}

Audio bassSoft(const double f, const double s, const double v) {
    Audio a;
    // A triangle plus a second tone at the same pitch. The second tone has a shorter decay and a
    // lower sustain, so the triangle dominates the tail.
    addTone(a, {.length = s,
                .freq = f,
                .wave = Wave::Triangle,
                .attack = 0.006,
                .decay = 0.35,
                .sustain = 0.55,
                .release = 0.05,
                .gain = 0.45 * v});
    addTone(a, {.length = s,
                .freq = f,
                .attack = 0.006,
                .decay = 0.3,
                .sustain = 0.5,
                .release = 0.05,
                .gain = 0.3 * v});
    return a;
}

Audio bassSynth(const double f, const double s, const double v) {
    Audio a;
    // The saw's filter closes from 1600 to 350 at resonance 2.0, which gives the falling growl.
    // The tone at f/2 below adds an octave underneath.
    addTone(a, {.length = s,
                .freq = f,
                .wave = Wave::Saw,
                .attack = 0.003,
                .decay = 0.15,
                .sustain = 0.55,
                .release = 0.04,
                .gain = 0.4 * v,
                .cutoff = 1600,
                .cutoffEnd = 350,
                .q = 2.0});
    addTone(a, {.length = s,
                .freq = f / 2,
                .attack = 0.003,
                .decay = 0.2,
                .sustain = 0.6,
                .release = 0.04,
                .gain = 0.2 * v});
    return a;
}

Audio bassFm(const double f, const double s, const double v) {
    Audio a;
    // Length is the hold plus 0.04 s, the only tail this bass gets. The index falls from 2.4 to
    // 0.6, so the attack is brighter than the rest of the note.
    addFm(a, {.length = s + 0.04,
              .freq = f,
              .ratio = 1,
              .index = 2.4,
              .indexEnd = 0.6,
              .attack = 0.002,
              .decay = 0.3,
              .gain = 0.5 * v});
    return a;
}

} // namespace

Audio renderNote(const Instrument instrument, const int pitch, const double seconds, const double velocity,
                 const std::uint64_t seed) {
    // Every helper gets the same f, seconds and velocity. Only Flute and Pluck use seed.
    const double f = midiToHz(pitch);
    switch (instrument) {
    // None yields an empty Audio, so mixing it adds no samples.
    case Instrument::None:
        return {};
    case Instrument::Square:
        return leadSquare(f, seconds, velocity);
    case Instrument::Flute:
        return flute(f, seconds, velocity, seed);
    case Instrument::Vibes:
        return vibes(f, seconds, velocity);
    case Instrument::SawLead:
        return sawLead(f, seconds, velocity);
    case Instrument::Marimba:
        return marimba(f, seconds, velocity);
    case Instrument::Pluck:
        return pluck(f, seconds, velocity, seed);
    case Instrument::EPiano:
        return ePiano(f, seconds, velocity);
    case Instrument::Organ:
        return organ(f, seconds, velocity);
    case Instrument::Pad:
        return pad(f, seconds, velocity);
    case Instrument::Brass:
        return brassNote(f, seconds, velocity);
    case Instrument::BassSoft:
        return bassSoft(f, seconds, velocity);
    case Instrument::BassSynth:
        return bassSynth(f, seconds, velocity);
    case Instrument::BassFm:
        return bassFm(f, seconds, velocity);
    }
    // Reached only for an Instrument value outside the listed enumerators, such as one made by a
    // cast. It too returns empty audio.
    return {};
}

Audio renderDrum(const Drum drum) {
    Audio a;
    switch (drum) {
    case Drum::Kick:
        // A tone swept from freq 160 down to freqEnd 42 with zero sustain, plus a 4 ms noise burst
        // on top for the beater click.
        addTone(a, {.length = 0.3,
                    .freq = 160,
                    .freqEnd = 42,
                    .attack = 0.001,
                    .decay = 0.12,
                    .sustain = 0,
                    .release = 0.03,
                    .gain = 0.9});
        // Each drum uses its own fixed seed (901..906). Unlike renderNote, no seed comes from the
        // caller.
        addNoise(a, {.length = 0.004, .decay = 0.006, .gain = 0.25, .cutoff = 3000, .q = 0.8, .seed = 901});
        break;
    case Drum::Snare:
        // Snare body is filtered noise. The short tone gliding from 200 to 170 added below gives
        // it a pitched crack.
        addNoise(a, {.length = 0.2,
                     .attack = 0.001,
                     .decay = 0.07,
                     .release = 0.03,
                     .gain = 0.7,
                     .cutoff = 2200,
                     .q = 0.6,
                     .seed = 902});
        addTone(a, {.length = 0.1,
                    .freq = 200,
                    .freqEnd = 170,
                    .attack = 0.001,
                    .decay = 0.04,
                    .sustain = 0,
                    .release = 0.02,
                    .gain = 0.45});
        break;
    case Drum::Hat:
        // Closed hat is 0.05 s of noise through a high-pass at 7000. OpenHat below uses the same
        // recipe stretched to 0.25 s at 6500.
        addNoise(a, {.length = 0.05,
                     .attack = 0.001,
                     .decay = 0.018,
                     .release = 0.01,
                     .gain = 0.45,
                     .mode = FilterMode::High,
                     .cutoff = 7000,
                     .q = 0.8,
                     .seed = 903});
        break;
    case Drum::OpenHat:
        addNoise(a, {.length = 0.25,
                     .attack = 0.001,
                     .decay = 0.11,
                     .release = 0.04,
                     .gain = 0.4,
                     .mode = FilterMode::High,
                     .cutoff = 6500,
                     .q = 0.8,
                     .seed = 904});
        break;
    case Drum::Crash:
        // Crash is the longest drum at 1.4 s, high-passed lower at 4200 so more of the wash comes
        // through.
        addNoise(a, {.length = 1.4,
                     .attack = 0.001,
                     .decay = 0.5,
                     .release = 0.2,
                     .gain = 0.4,
                     .mode = FilterMode::High,
                     .cutoff = 4200,
                     .q = 0.6,
                     .seed = 905});
        break;
    case Drum::Rim:
        // Rim is a 20 ms burst of noise through a narrow q 5 filter at 2600, plus a 30 ms tone at
        // 820.
        addNoise(a, {.length = 0.02,
                     .attack = 0.001,
                     .decay = 0.012,
                     .release = 0.01,
                     .gain = 0.6,
                     .cutoff = 2600,
                     .q = 5,
                     .seed = 906});
        addTone(a, {.length = 0.03,
                    .freq = 820,
                    .attack = 0.001,
                    .decay = 0.015,
                    .sustain = 0,
                    .release = 0.01,
                    .gain = 0.25});
        break;
    }
    // A Drum value outside the six listed ones skips every case and returns the still-empty a.
    return a;
}

} // namespace lcq::soundgen
