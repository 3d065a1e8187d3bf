/*
 * Builds the numbered sound effects by stacking tones, FM bells and filtered noise into one Audio
 * per effect, then finishes each one the same way before handing it out. Small helpers lay out
 * repeated patterns: notes spaced in time, notes struck together, and fixed presets for brass,
 * drum and cymbal voices. Each effect function starts from an empty Audio and adds voices at fixed
 * start times in seconds. A table maps each effect number, counted from 1, to its builder, a
 * target peak and a short text of its use. makeEffect and effectUse are the two entry points, and
 * both look up the table by number.
 */
#include "effects.h"

#include "synth.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>

namespace lcq::soundgen {

namespace {

double hz(const double midi) {
    return midiToHz(midi);
}

// Plays `notes` one after another, `step` seconds apart, each with the shape of `shape`.
void arpeggio(Audio& a, const std::initializer_list<double> notes, const double start, const double step,
              Tone shape) {
    // shape is a copy, so changing its start and freq per note never touches the caller's Tone.
    // With notes {88, 84, 91} and step 0.11, the notes start at start, start + 0.11 and start +
    // 0.22. A step of 0 puts every note at the same start, and one note with step 0 simply places
    // that note at start.
    double t = start;
    for (const double n : notes) {
        shape.start = t;
        shape.freq = hz(n);
        addTone(a, shape);
        t += step;
    }
}

// Same timing as arpeggio, but each note is an Fm voice passed to addFm. shape is a copy here too,
// so the caller's Fm is never changed.
void bellArpeggio(Audio& a, const std::initializer_list<double> notes, const double start, const double step,
                  Fm shape) {
    double t = start;
    for (const double n : notes) {
        shape.start = t;
        shape.freq = hz(n);
        addFm(a, shape);
        t += step;
    }
}

// Several notes struck together with the same shape.
void chord(Audio& a, const std::initializer_list<double> notes, Tone shape) {
    // Only freq changes per note, so every note uses shape.start as given. Callers place the whole
    // chord in time through that field.
    for (const double n : notes) {
        shape.freq = hz(n);
        addTone(a, shape);
    }
}

// A brass section hit: detuned saws through a closing low-pass.
Tone brassHit(const double start, const double length, const double gain) {
    // No frequency is set here. Callers such as chord fill in freq for each note. Only start,
    // length and gain vary between calls, so every brass stab shares one attack, the filter sweep
    // from 3200 down to 1100 and the detune.
    return {.start = start,
            .length = length,
            .wave = Wave::Saw,
            .attack = 0.025,
            .decay = 0.25,
            .sustain = 0.6,
            .release = 0.12,
            .gain = gain,
            .cutoff = 3200,
            .cutoffEnd = 1100,
            .q = 0.9,
            .detuneCents = 9};
}

// A low drum: a sine whose pitch falls fast, the body of every impact.
Tone thump(const double start, const double fromHz, const double toHz, const double decay,
           const double gain) {
    // Sustain is 0, so the sound is only the fast attack and the decay, and length is three decays
    // to leave room for the tail. For example, decay 0.05 gives a 0.15 s voice. The pitch slides
    // from fromHz to toHz over that length.
    return {.start = start,
            .length = decay * 3,
            .freq = fromHz,
            .freqEnd = toHz,
            .attack = 0.001,
            .decay = decay,
            .sustain = 0,
            .release = 0.02,
            .gain = gain};
}

Noise cymbal(const double start, const double decay, const double gain, const std::uint64_t seed) {
    return {.start = start,
            .length = decay * 3,
            .attack = 0.001,
            .decay = decay,
            .release = 0.05,
            .gain = gain,
            .mode = FilterMode::High,
            .cutoff = 5000,
            .q = 0.7,
            .seed = seed};
}

// ---- interface -----------------------------------------------------------------------------

Audio confirmEnd() { // SE 01: a leave or OK that closes a phase: a settled falling fifth of bells
    // The second bell starts at 0.09 s, while the first is still ringing, so the two overlap
    // instead of sounding apart.
    Audio a;
    addFm(a, {.length = 0.3,
              .freq = hz(79),
              .ratio = 2,
              .index = 1.6,
              .indexEnd = 0.2,
              .decay = 0.1,
              .gain = 0.5});
    addFm(a, {.start = 0.09,
              .length = 0.42,
              .freq = hz(72),
              .ratio = 2,
              .index = 1.6,
              .indexEnd = 0.2,
              .decay = 0.16,
              .gain = 0.55});
    return a;
}

Audio decide() { // SE 02: a choice taken: two bright notes stepping up a fifth
    Audio a;
    const Tone shape{.length = 0.05,
                     .wave = Wave::Square,
                     .decay = 0.06,
                     .sustain = 0.3,
                     .release = 0.03,
                     .gain = 0.3,
                     .cutoff = 5000};
    // A single note with step 0 uses arpeggio just to set start and freq on the shared shape.
    arpeggio(a, {84}, 0, 0, shape);
    // The second note is a copy of the first shape with a longer length and release. It starts at
    // 0.06 s, right after the first note's 0.05 s length.
    Tone second = shape;
    second.length = 0.1;
    second.release = 0.08;
    arpeggio(a, {91}, 0.06, 0, second);
    return a;
}

Audio select() { // SE 03: a light click on an entry, a page or a card
    Audio a;
    addTone(a, {.length = 0.04,
                .freq = hz(88),
                .freqEnd = hz(90),
                .wave = Wave::Triangle,
                .decay = 0.03,
                .sustain = 0,
                .release = 0.03,
                .gain = 0.6});
    // A very short noise burst laid over the start of the tone adds the attack of the click.
    addNoise(a, {.length = 0.006, .decay = 0.004, .gain = 0.25, .cutoff = 6000, .q = 1.5, .seed = 3});
    return a;
}

Audio itemView() { // SE 08: the item cards slide up or down in the battle
    Audio a;
    addTone(a, {.length = 0.05,
                .freq = 600,
                .freqEnd = 950,
                .wave = Wave::Triangle,
                .decay = 0.04,
                .sustain = 0,
                .release = 0.03,
                .gain = 0.5});
    addNoise(a, {.length = 0.05,
                 .attack = 0.01,
                 .decay = 0.03,
                 .gain = 0.3,
                 .cutoff = 2500,
                 .cutoffEnd = 5000,
                 .q = 1.2,
                 .seed = 8});
    return a;
}

Audio toShop() { // SE 09: into the card shop or a new deck: a cheerful door chime
    Audio a;
    // Three bell notes start at 0, 0.11 and 0.22 s. Each rings for 0.45 s, so they overlap into
    // one chime.
    bellArpeggio(a, {88, 84, 91}, 0, 0.11,
                 {.length = 0.45, .ratio = 3.5, .index = 1.2, .indexEnd = 0.1, .decay = 0.14, .gain = 0.4});
    return a;
}

Audio helpOpen() { // SE 13: a help page pops up: a soft bubble
    Audio a;
    addTone(a, {.length = 0.06,
                .freq = 400,
                .freqEnd = 1200,
                .decay = 0.05,
                .sustain = 0,
                .release = 0.03,
                .gain = 0.55});
    addTone(a, {.start = 0.06,
                .length = 0.08,
                .freq = 600,
                .freqEnd = 1500,
                .decay = 0.06,
                .sustain = 0,
                .release = 0.04,
                .gain = 0.45});
    return a;
}

Audio cancel() { // SE 21: back or "no": two soft notes stepping down
    Audio a;
    const Tone shape{
        .length = 0.045, .wave = Wave::Triangle, .decay = 0.05, .sustain = 0.2, .release = 0.03, .gain = 0.6};
    // Two notes, the second 0.06 s after the first. Each is 0.045 s long, which leaves a short gap
    // between them.
    arpeggio(a, {81, 76}, 0, 0.06, shape);
    return a;
}

Audio askConfirm() { // SE 23: a yes/no question opens: a questioning rising pair
    Audio a;
    // Two bells 0.12 s apart, the second one higher, giving the rising pair.
    bellArpeggio(a, {79, 86}, 0, 0.12,
                 {.length = 0.3, .ratio = 1, .index = 0.8, .indexEnd = 0.1, .decay = 0.12, .gain = 0.5});
    return a;
}

Audio switchClick() { // SE 25: the turn-end button or an option switch: a mechanical click
    Audio a;
    // Two short noise bursts 0.022 s apart, with different cutoffs and seeds, make the two halves
    // of the click. A faint tone is laid under the second burst.
    addNoise(a, {.length = 0.004, .decay = 0.004, .gain = 0.7, .cutoff = 3200, .q = 3, .seed = 25});
    addNoise(
        a,
        {.start = 0.022, .length = 0.004, .decay = 0.005, .gain = 0.6, .cutoff = 1800, .q = 3, .seed = 26});
    addTone(a, {.start = 0.022,
                .length = 0.02,
                .freq = 1200,
                .decay = 0.015,
                .sustain = 0,
                .release = 0.02,
                .gain = 0.2});
    return a;
}

Audio cardPick() { // SE 32: a card chosen in the deck editor: a small pop
    Audio a;
    addTone(a, {.length = 0.04,
                .freq = 700,
                .freqEnd = 1000,
                .decay = 0.03,
                .sustain = 0,
                .release = 0.03,
                .gain = 0.6});
    addTone(a, {.length = 0.03,
                .freq = 1400,
                .freqEnd = 2000,
                .wave = Wave::Triangle,
                .decay = 0.02,
                .sustain = 0,
                .release = 0.02,
                .gain = 0.2});
    return a;
}

Audio deckRegistered() { // SE 33: a deck is complete: a major arpeggio landing on a chord
    Audio a;
    arpeggio(a, {72, 76, 79}, 0, 0.07,
             {.length = 0.06,
              .wave = Wave::Pulse25,
              .decay = 0.08,
              .sustain = 0.3,
              .release = 0.05,
              .gain = 0.25,
              .cutoff = 4500});
    // The three square notes start at 0, 0.07 and 0.14 s. These two bells start together at 0.21
    // s, one step after the last note, because their step is 0.
    bellArpeggio(a, {84, 88}, 0.21, 0.0,
                 {.length = 0.4, .ratio = 2, .index = 1.2, .indexEnd = 0.2, .decay = 0.15, .gain = 0.35});
    return a;
}

Audio erase() { // SE 34: a deck deleted, all data initialised: a falling, crumbling sweep
    Audio a;
    addTone(a, {.length = 0.45,
                .freq = 1200,
                .freqEnd = 90,
                .wave = Wave::Saw,
                .attack = 0.01,
                .decay = 0.3,
                .sustain = 0.4,
                .release = 0.1,
                .gain = 0.35,
                .cutoff = 4000,
                .cutoffEnd = 300});
    addNoise(a, {.length = 0.4,
                 .attack = 0.01,
                 .decay = 0.2,
                 .sustain = 0.3,
                 .release = 0.1,
                 .gain = 0.45,
                 .mode = FilterMode::Low,
                 .cutoff = 5000,
                 .cutoffEnd = 250,
                 .q = 0.9,
                 .seed = 34});
    return a;
}

Audio pageTurn() { // SE 35: a page of the card list turns: a paper swish
    Audio a;
    addNoise(a, {.length = 0.08,
                 .attack = 0.04,
                 .decay = 0.05,
                 .release = 0.06,
                 .gain = 0.6,
                 .cutoff = 1200,
                 .cutoffEnd = 3500,
                 .q = 1.1,
                 .seed = 35});
    addNoise(a, {.start = 0.1,
                 .length = 0.03,
                 .attack = 0.005,
                 .decay = 0.03,
                 .release = 0.04,
                 .gain = 0.3,
                 .cutoff = 2500,
                 .q = 1.5,
                 .seed = 36});
    return a;
}

Audio deckView() { // SE 36: the chosen cards are laid out for a look: a soft slide and two notes
    Audio a;
    addNoise(a, {.length = 0.1,
                 .attack = 0.03,
                 .decay = 0.05,
                 .release = 0.05,
                 .gain = 0.35,
                 .cutoff = 800,
                 .cutoffEnd = 2400,
                 .q = 1,
                 .seed = 37});
    // The two notes start at 0.04 and 0.10 s, on top of the noise slide that runs from 0 to 0.1 s.
    arpeggio(a, {79, 84}, 0.04, 0.06,
             {.length = 0.05,
              .wave = Wave::Triangle,
              .decay = 0.06,
              .sustain = 0.2,
              .release = 0.05,
              .gain = 0.4});
    return a;
}

Audio warning() { // SE 41: the first and second step of a data reset: an alert "are you sure"
    Audio a;
    // Four notes alternate 81 and 76 every 0.08 s. The high sustain and short release keep each
    // note flat and clipped.
    arpeggio(a, {81, 76, 81, 76}, 0, 0.08,
             {.length = 0.06,
              .wave = Wave::Square,
              .attack = 0.002,
              .decay = 0.1,
              .sustain = 0.8,
              .release = 0.015,
              .gain = 0.25,
              .cutoff = 3500});
    return a;
}

Audio refuse() { // SE 43: not allowed here: a low buzzer saying "no" twice
    Audio a;
    const Tone buzz{.length = 0.11,
                    .freq = 196,
                    .wave = Wave::Square,
                    .attack = 0.003,
                    .decay = 0.2,
                    .sustain = 0.8,
                    .release = 0.02,
                    .gain = 0.35,
                    .cutoff = 1800,
                    .q = 1.2,
                    .detuneCents = 18};
    addTone(a, buzz);
    // The second buzz copies the first, starts at 0.15 s after the first 0.11 s buzz, and is lower
    // and longer.
    Tone second = buzz;
    second.start = 0.15;
    second.length = 0.2;
    second.freq = 165;
    addTone(a, second);
    return a;
}

// ---- shop and collection --------------------------------------------------------------------

Audio capsuleTurn() { // SE 05: the capsule machine's handle turns and a capsule drops
    Audio a;
    // Five clicks 0.055 s apart, at 0, 0.055, 0.11, 0.165 and 0.22 s. The cutoff falls 150 per
    // click, from 2800 to 2200, and the seeds 50 to 54 differ so no two clicks sound alike.
    for (int k = 0; k < 5; ++k)
        addNoise(a, {.start = 0.055 * k,
                     .length = 0.006,
                     .decay = 0.01,
                     .release = 0.01,
                     .gain = 0.6,
                     .cutoff = 2800 - 150.0 * k,
                     .q = 4,
                     .seed = 50u + k});
    // The drop lands at 0.3 s, after the last click at 0.22 s. A drum thump and an FM clang start
    // together there.
    addTone(a, thump(0.3, 260, 170, 0.06, 0.6));
    addFm(a, {.start = 0.3,
              .length = 0.25,
              .freq = 330,
              .ratio = 2.76,
              .index = 2,
              .indexEnd = 0.3,
              .decay = 0.05,
              .gain = 0.35});
    return a;
}

Audio newCard() { // SE 06: a new card comes out of a pack or capsule: a rising sparkle
    Audio a;
    // Four bells 0.06 s apart rise over a slow high-pass noise wash that starts at 0.
    bellArpeggio(a, {84, 88, 91, 96}, 0, 0.06,
                 {.length = 0.45, .ratio = 3, .index = 1.4, .indexEnd = 0.2, .decay = 0.15, .gain = 0.35});
    addNoise(a, {.length = 0.5,
                 .attack = 0.1,
                 .decay = 0.2,
                 .release = 0.2,
                 .gain = 0.12,
                 .mode = FilterMode::High,
                 .cutoff = 7000,
                 .q = 0.8,
                 .seed = 6});
    return a;
}

Audio openPack() { // SE 29: a pack torn open or a capsule popped: a pop and a paper rip
    Audio a;
    addTone(a, {.length = 0.05,
                .freq = 300,
                .freqEnd = 900,
                .decay = 0.04,
                .sustain = 0,
                .release = 0.03,
                .gain = 0.5});
    // Seven rip bursts start at 0.05 s and follow every 0.035 s up to 0.26 s. Each burst is
    // quieter and brighter than the one before: gain goes from 0.45 down to 0.21 and cutoff from
    // 1800 up to 3600.
    for (int k = 0; k < 7; ++k)
        addNoise(a, {.start = 0.05 + 0.035 * k,
                     .length = 0.02,
                     .attack = 0.003,
                     .decay = 0.02,
                     .release = 0.02,
                     .gain = 0.45 - 0.04 * k,
                     .cutoff = 1800 + 300.0 * k,
                     .q = 0.9,
                     .seed = 290u + k});
    return a;
}

Audio infoPeek() { // SE 31: a peek at the COM's hand: quick data beeps and a "got it"
    Audio a;
    // Eight 0.03 s beeps every 0.05 s, switching between 1200 and 1600 Hz on even and odd k. The
    // last beep starts at 0.35 s.
    for (int k = 0; k < 8; ++k)
        addTone(a, {.start = 0.05 * k,
                    .length = 0.03,
                    .freq = k % 2 == 0 ? 1200.0 : 1600.0,
                    .wave = Wave::Square,
                    .decay = 0.05,
                    .sustain = 0.5,
                    .release = 0.01,
                    .gain = 0.18,
                    .cutoff = 4000});
    // The "got it" pair starts at 0.45 s, after the beeps end, with notes 0.09 s apart.
    arpeggio(
        a, {93, 100}, 0.45, 0.09,
        {.length = 0.07, .wave = Wave::Triangle, .decay = 0.1, .sustain = 0.3, .release = 0.08, .gain = 0.5});
    return a;
}

Audio learnComplete() { // SE 37: the COM's learning finished: computer beeps and a long "done"
    Audio a;
    arpeggio(a, {84, 88, 91}, 0, 0.07,
             {.length = 0.05,
              .wave = Wave::Square,
              .decay = 0.1,
              .sustain = 0.6,
              .release = 0.01,
              .gain = 0.2,
              .cutoff = 5000});
    // The long final note starts at 0.23 s, about one step after the last arpeggio note at 0.14 s
    // has ended.
    addTone(a, {.start = 0.23,
                .length = 0.25,
                .freq = hz(96),
                .wave = Wave::Square,
                .decay = 0.3,
                .sustain = 0.5,
                .release = 0.08,
                .gain = 0.2,
                .cutoff = 5000});
    return a;
}

Audio stamp() { // SE 15: a stamp pressed on the learning card: a thump and a "pon"
    Audio a;
    // The thump and a short low noise land together at 0, and the tuned "pon" follows at 0.06 s.
    addTone(a, thump(0, 160, 60, 0.05, 0.7));
    addNoise(a, {.length = 0.02, .decay = 0.04, .gain = 0.4, .cutoff = 800, .q = 1, .seed = 15});
    addTone(a, {.start = 0.06,
                .length = 0.02,
                .freq = hz(81),
                .decay = 0.12,
                .sustain = 0,
                .release = 0.2,
                .gain = 0.35});
    return a;
}

Audio rareCard() { // SE 42: a rare card appears: a two-octave glitter and a ringing chord
    Audio a;
    // Seven bells 0.045 s apart, from 0 to 0.27 s. The chord and the noise shimmer come in just
    // after, at 0.32 and 0.3 s.
    bellArpeggio(a, {79, 84, 88, 91, 96, 100, 103}, 0, 0.045,
                 {.length = 0.5, .ratio = 3, .index = 1.5, .indexEnd = 0.2, .decay = 0.16, .gain = 0.3});
    chord(a, {72, 76, 79, 84},
          {.start = 0.32,
           .length = 0.5,
           .wave = Wave::Saw,
           .attack = 0.02,
           .decay = 0.4,
           .sustain = 0.5,
           .release = 0.4,
           .gain = 0.13,
           .vibratoHz = 5.5,
           .vibratoSemitones = 0.12,
           .cutoff = 2600,
           .cutoffEnd = 1200,
           .detuneCents = 7});
    addNoise(a, {.start = 0.3,
                 .length = 0.6,
                 .attack = 0.05,
                 .decay = 0.4,
                 .release = 0.3,
                 .gain = 0.14,
                 .mode = FilterMode::High,
                 .cutoff = 7500,
                 .q = 0.7,
                 .seed = 42});
    return a;
}

// ---- battle -----------------------------------------------------------------------------------

Audio dealCard() { // SE 04: a card slides into the hand at the start of a battle
    Audio a;
    addNoise(a, {.length = 0.05,
                 .attack = 0.005,
                 .decay = 0.03,
                 .release = 0.03,
                 .gain = 0.7,
                 .cutoff = 6000,
                 .cutoffEnd = 1800,
                 .q = 1.2,
                 .seed = 4});
    // The thump starts at 0.03 s, inside the 0.05 s noise slide, so it sounds as the card lands.
    addTone(a, thump(0.03, 180, 110, 0.02, 0.25));
    return a;
}

Audio turnStart() { // SE 07: a new turn begins: a swell and a two-tone chime
    Audio a;
    addNoise(a, {.length = 0.25,
                 .attack = 0.2,
                 .decay = 0.05,
                 .release = 0.1,
                 .gain = 0.3,
                 .cutoff = 600,
                 .cutoffEnd = 5000,
                 .q = 1.4,
                 .seed = 7});
    // The chime starts at 0.18 s, before the 0.25 s noise swell ends, with its two bells 0.08 s
    // apart.
    bellArpeggio(a, {81, 88}, 0.18, 0.08,
                 {.length = 0.45, .ratio = 2, .index = 2, .indexEnd = 0.3, .decay = 0.18, .gain = 0.45});
    return a;
}

Audio powerUp() { // SE 10: the power effect of a level-up or an ability: a rising charge and sparkle
    Audio a;
    addTone(a, {.length = 0.5,
                .freq = 180,
                .freqEnd = 1400,
                .wave = Wave::Saw,
                .attack = 0.05,
                .decay = 0.4,
                .sustain = 0.7,
                .release = 0.15,
                .gain = 0.3,
                .cutoff = 500,
                .cutoffEnd = 6000,
                .q = 2,
                .detuneCents = 12});
    // Six pulse notes start at 0.3 s and follow 0.05 s apart, landing on top of the 0.5 s rising
    // saw.
    arpeggio(a, {72, 76, 79, 84, 88, 91}, 0.3, 0.05,
             {.length = 0.05,
              .wave = Wave::Pulse25,
              .decay = 0.1,
              .sustain = 0.2,
              .release = 0.12,
              .gain = 0.22,
              .cutoff = 6000});
    addNoise(a, {.start = 0.35,
                 .length = 0.4,
                 .attack = 0.05,
                 .decay = 0.2,
                 .release = 0.15,
                 .gain = 0.12,
                 .mode = FilterMode::High,
                 .cutoff = 6500,
                 .q = 0.7,
                 .seed = 10});
    return a;
}

Audio clashHit() { // SE 11: two battling cards collide: a heavy metallic impact
    Audio a;
    // A drum, a short falling noise burst and a long inharmonic FM ring all start at 0 and make up
    // one impact.
    addTone(a, thump(0, 130, 40, 0.12, 0.8));
    addNoise(a, {.length = 0.03,
                 .decay = 0.15,
                 .release = 0.1,
                 .gain = 0.6,
                 .mode = FilterMode::Low,
                 .cutoff = 4000,
                 .cutoffEnd = 900,
                 .q = 0.8,
                 .seed = 11});
    addFm(
        a,
        {.length = 0.55, .freq = 320, .ratio = 1.41, .index = 6, .indexEnd = 1, .decay = 0.12, .gain = 0.35});
    return a;
}

Audio directHit() { // SE 12: an unblocked hit or an item destroyed: a slash and a crunch
    Audio a;
    addNoise(a, {.length = 0.1,
                 .attack = 0.01,
                 .decay = 0.06,
                 .release = 0.03,
                 .gain = 0.5,
                 .mode = FilterMode::High,
                 .cutoff = 7000,
                 .cutoffEnd = 1500,
                 .q = 1,
                 .seed = 12});
    addTone(a, thump(0.08, 190, 50, 0.08, 0.75));
    addNoise(a, {.start = 0.08,
                 .length = 0.02,
                 .decay = 0.08,
                 .release = 0.05,
                 .gain = 0.45,
                 .cutoff = 1400,
                 .q = 0.8,
                 .seed = 13});
    return a;
}

Audio diceRoll() { // SE 14: the Risky Dice rattles, slows and stops
    Audio a;
    // A fixed seed of 14, so the random spacing and pitches depend only on how many times and in
    // which order prng.unit() is called.
    Prng prng(14);
    double t = 0;
    for (int k = 0; k < 10; ++k) {
        // The gap grows with k, 0.03 s at k = 0 and 0.075 s at k = 9, plus a random part of 0.01 ×
        // prng.unit(). That makes the rattle slow down.
        const double gap = 0.03 + 0.005 * k + 0.01 * prng.unit();
        // The braced initialiser runs left to right, so prng.unit() is called for gap, then for
        // cutoff, then for the tone's freq. Adding or reordering calls changes every later value.
        addNoise(a, {.start = t,
                     .length = 0.004,
                     .decay = 0.008,
                     .release = 0.01,
                     .gain = 0.6,
                     .cutoff = 2200 + 900 * prng.unit(),
                     .q = 5,
                     .seed = 140u + k});
        addTone(a, {.start = t,
                    .length = 0.01,
                    .freq = 850 + 200 * prng.unit(),
                    .decay = 0.01,
                    .sustain = 0,
                    .release = 0.01,
                    .gain = 0.15});
        // t moves on only after both voices for this hit are placed at the old t.
        t += gap;
    }
    // The stop lands at the t where the loop left off. Leaving out the random parts, that is 10 ×
    // 0.03 + 0.005 × (0 + 1 + … + 9) = 0.525 s.
    addTone(a, thump(t, 400, 250, 0.03, 0.5));
    addNoise(a, {.start = t,
                 .length = 0.006,
                 .decay = 0.02,
                 .release = 0.02,
                 .gain = 0.6,
                 .cutoff = 1600,
                 .q = 3,
                 .seed = 160});
    return a;
}

Audio abilityBanner() { // SE 16: "能力発動！" the ability banner: a swoosh into a chord stab
    Audio a;
    addNoise(a, {.length = 0.28,
                 .attack = 0.25,
                 .decay = 0.05,
                 .release = 0.05,
                 .gain = 0.4,
                 .cutoff = 400,
                 .cutoffEnd = 6000,
                 .q = 1.6,
                 .seed = 16});
    // The 0.28 s swoosh builds up over its 0.25 s attack. The brass chord and the high bell both
    // hit at 0.26 s, near the end of that swell.
    chord(a, {60, 67, 72, 76}, brassHit(0.26, 0.18, 0.16));
    bellArpeggio(a, {96}, 0.26, 0,
                 {.length = 0.55, .ratio = 3.5, .index = 2, .indexEnd = 0.2, .decay = 0.18, .gain = 0.3});
    return a;
}

Audio summon() { // SE 17: a character is summoned: a magic whoosh rising into twinkling bells
    Audio a;
    addNoise(a, {.length = 0.45,
                 .attack = 0.3,
                 .decay = 0.2,
                 .sustain = 0.3,
                 .release = 0.15,
                 .gain = 0.35,
                 .cutoff = 300,
                 .cutoffEnd = 4500,
                 .q = 2,
                 .seed = 17});
    addTone(a, {.length = 0.45,
                .freq = 200,
                .freqEnd = 800,
                .wave = Wave::Pulse25,
                .attack = 0.1,
                .decay = 0.3,
                .sustain = 0.6,
                .release = 0.1,
                .gain = 0.18,
                .cutoff = 2500,
                .detuneCents = 10});
    // The bells start at 0.42 s, near the end of the 0.45 s rising whoosh and sweep.
    bellArpeggio(a, {79, 86, 91}, 0.42, 0.06,
                 {.length = 0.4, .ratio = 3, .index = 1.6, .indexEnd = 0.2, .decay = 0.12, .gain = 0.35});
    return a;
}

Audio cardFlip() { // SE 18: the summoned card turns over onto the field: a quick flip
    Audio a;
    addNoise(a, {.length = 0.04,
                 .attack = 0.01,
                 .decay = 0.02,
                 .release = 0.02,
                 .gain = 0.6,
                 .cutoff = 1500,
                 .cutoffEnd = 5000,
                 .q = 1.3,
                 .seed = 18});
    addNoise(a, {.start = 0.07,
                 .length = 0.02,
                 .attack = 0.003,
                 .decay = 0.02,
                 .release = 0.02,
                 .gain = 0.4,
                 .cutoff = 3000,
                 .q = 1.5,
                 .seed = 19});
    return a;
}

Audio apGain() { // SE 19: AP gained or taken by an ability: a bright coin
    Audio a;
    addTone(a, {.length = 0.05,
                .freq = hz(83),
                .wave = Wave::Square,
                .decay = 0.1,
                .sustain = 0.8,
                .release = 0.005,
                .gain = 0.22,
                .cutoff = 6000});
    addTone(a, {.start = 0.06,
                .length = 0.05,
                .freq = hz(88),
                .wave = Wave::Square,
                .decay = 0.12,
                .sustain = 0,
                .release = 0.25,
                .gain = 0.22,
                .cutoff = 6000});
    addFm(a, {.start = 0.06,
              .length = 0.35,
              .freq = hz(100),
              .ratio = 2,
              .index = 1,
              .indexEnd = 0.1,
              .decay = 0.1,
              .gain = 0.12});
    return a;
}

Audio attackDeclare() { // SE 22: an attack declared or a pack bought: a blade drawn, "shing!"
    Audio a;
    addNoise(a, {.length = 0.08,
                 .attack = 0.03,
                 .decay = 0.05,
                 .release = 0.05,
                 .gain = 0.45,
                 .mode = FilterMode::High,
                 .cutoff = 2500,
                 .cutoffEnd = 8000,
                 .q = 0.9,
                 .seed = 22});
    addFm(a, {.start = 0.05,
              .length = 0.45,
              .freq = 2200,
              .freqEnd = 2350,
              .ratio = 3.5,
              .index = 2.5,
              .indexEnd = 0.4,
              .decay = 0.12,
              .gain = 0.3});
    addFm(a, {.start = 0.05,
              .length = 0.45,
              .freq = 1650,
              .ratio = 2.4,
              .index = 1.5,
              .indexEnd = 0.2,
              .decay = 0.1,
              .gain = 0.2});
    return a;
}

Audio attackBanner() { // SE 24: the "attack" banner, a match starting: a two-hit brass call
    Audio a;
    // The first chord is a short stab at 0. The second starts at 0.13 s, adds note 66 and is held
    // for 0.3 s.
    chord(a, {50, 57, 62}, brassHit(0, 0.07, 0.2));
    chord(a, {50, 57, 62, 66}, brassHit(0.13, 0.3, 0.22));
    addNoise(
        a,
        {.length = 0.02, .decay = 0.06, .release = 0.05, .gain = 0.35, .cutoff = 2500, .q = 0.8, .seed = 24});
    addNoise(a, {.start = 0.13,
                 .length = 0.02,
                 .decay = 0.08,
                 .release = 0.05,
                 .gain = 0.4,
                 .cutoff = 2500,
                 .q = 0.8,
                 .seed = 240});
    // The drum is timed to the second brass hit at 0.13 s, just like the second noise burst.
    addTone(a, thump(0.13, 140, 55, 0.1, 0.5));
    return a;
}

Audio battleWin() { // SE 26: the player wins the battle: a short victory jingle
    Audio a;
    const Tone lead{.length = 0.07,
                    .wave = Wave::Pulse25,
                    .decay = 0.1,
                    .sustain = 0.6,
                    .release = 0.03,
                    .gain = 0.25,
                    .cutoff = 5000};
    // The three notes start at 0, 0.09 and 0.18 s. The next two single notes keep the timing going
    // at 0.27 and 0.45 s.
    arpeggio(a, {72, 76, 79}, 0, 0.09, lead);
    arpeggio(a, {84}, 0.27, 0, lead);
    arpeggio(a, {79}, 0.45, 0, lead);
    addTone(a, {.start = 0.54,
                .length = 0.75,
                .freq = hz(84),
                .wave = Wave::Pulse25,
                .attack = 0.01,
                .decay = 0.5,
                .sustain = 0.6,
                .release = 0.25,
                .gain = 0.25,
                .vibratoHz = 6,
                .vibratoSemitones = 0.2,
                .cutoff = 5000});
    // The held lead note, the chord, the bass note and the cymbal all start together at 0.54 s.
    chord(a, {60, 64, 67},
          {.start = 0.54,
           .length = 0.7,
           .wave = Wave::Triangle,
           .decay = 0.5,
           .sustain = 0.5,
           .release = 0.3,
           .gain = 0.18});
    addTone(a, {.start = 0.54,
                .length = 0.7,
                .freq = hz(48),
                .wave = Wave::Triangle,
                .decay = 0.6,
                .sustain = 0.4,
                .release = 0.3,
                .gain = 0.35});
    addNoise(a, cymbal(0.54, 0.35, 0.18, 26));
    return a;
}

Audio battleLose() { // SE 27: the player loses or surrenders: a drooping "wah wah wah waah"
    Audio a;
    const Tone horn{.length = 0.26,
                    .wave = Wave::Saw,
                    .attack = 0.03,
                    .decay = 0.3,
                    .sustain = 0.7,
                    .release = 0.08,
                    .gain = 0.3,
                    .cutoff = 900,
                    .cutoffEnd = 500,
                    .q = 1.5,
                    .detuneCents = 8};
    // The three horn notes start at 0, 0.34 and 0.68 s, each one a semitone lower than the last.
    arpeggio(a, {67, 66, 65}, 0, 0.34, horn);
    // The last note copies the horn shape and starts at 1.02 s, one more 0.34 s step. It is
    // longer, slides down from 64 to 62.5 and adds vibrato.
    Tone last = horn;
    last.start = 1.02;
    last.length = 0.55;
    last.freq = hz(64);
    last.freqEnd = hz(62.5);
    last.release = 0.2;
    last.vibratoHz = 4.5;
    last.vibratoSemitones = 0.35;
    addTone(a, last);
    return a;
}

Audio battleStart() { // SE 28: "battle start" banner: a gong and a rising brass call
    Audio a;
    // The 1.25 s FM gong, the cymbal and the drum all start at 0. The two brass chords come in at
    // 0.18 and 0.32 s.
    addFm(a, {.length = 1.25,
              .freq = 98,
              .ratio = 1.4,
              .index = 4,
              .indexEnd = 0.5,
              .attack = 0.003,
              .decay = 0.45,
              .gain = 0.45});
    addNoise(a, cymbal(0, 0.4, 0.25, 28));
    addTone(a, thump(0, 110, 45, 0.15, 0.6));
    chord(a, {55, 62, 67}, brassHit(0.18, 0.1, 0.16));
    chord(a, {60, 67, 72, 76}, brassHit(0.32, 0.45, 0.17));
    return a;
}

Audio badLuck() { // SE 30: the Risky Dice shows 大凶: an ominous falling tritone and a rumble
    Audio a;
    // A tritone that slides down a fourth while the filter closes, over a sliding low drone.
    for (const double note : {59.0, 65.0, 47.0})
        addTone(a, {.length = 0.9,
                    .freq = hz(note),
                    .freqEnd = hz(note - 5),
                    .wave = Wave::Saw,
                    .attack = 0.05,
                    .decay = 0.6,
                    .sustain = 0.6,
                    .release = 0.3,
                    .gain = note < 50 ? 0.3 : 0.2,
                    .vibratoHz = 3,
                    .vibratoSemitones = 0.3,
                    .cutoff = 1800,
                    .cutoffEnd = 250,
                    .q = 1.6,
                    .detuneCents = 15});
    // Low-passed noise at a 180 cutoff runs for the same 0.9 s as the three saws and gives the
    // rumble.
    addNoise(a, {.length = 0.9,
                 .attack = 0.2,
                 .decay = 0.5,
                 .sustain = 0.5,
                 .release = 0.3,
                 .gain = 0.4,
                 .mode = FilterMode::Low,
                 .cutoff = 180,
                 .q = 1,
                 .seed = 30});
    return a;
}

Audio itemRestore() { // SE 38: a used item restored: a rising healing glissando
    Audio a;
    // Nine bells 0.05 s apart, spanning 0 to 0.4 s, over a soft triangle chord that starts at 0.1
    // s.
    bellArpeggio(a, {72, 74, 76, 79, 81, 84, 86, 88, 91}, 0, 0.05,
                 {.length = 0.4, .ratio = 2, .index = 1, .indexEnd = 0.1, .decay = 0.14, .gain = 0.28});
    chord(a, {64, 67, 72},
          {.start = 0.1,
           .length = 0.45,
           .wave = Wave::Triangle,
           .attack = 0.15,
           .decay = 0.4,
           .sustain = 0.6,
           .release = 0.25,
           .gain = 0.12});
    return a;
}

Audio blackMagic() { // SE 39: "黒魔術" dark magic: a low growl, a sinister wobble, a swelling hiss
    Audio a;
    addFm(a, {.length = 1.05,
              .freq = 55,
              .freqEnd = 49,
              .ratio = 1.5,
              .index = 5,
              .indexEnd = 2,
              .attack = 0.1,
              .decay = 0.6,
              .gain = 0.5});
    // Two saws one semitone apart beat against each other, and the wide vibrato is added on top.
    chord(a, {46, 47},
          {.length = 0.7,
           .wave = Wave::Saw,
           .attack = 0.2,
           .decay = 0.5,
           .sustain = 0.7,
           .release = 0.3,
           .gain = 0.18,
           .vibratoHz = 7,
           .vibratoSemitones = 0.5,
           .cutoff = 900,
           .cutoffEnd = 250,
           .q = 2.5});
    addNoise(a, {.length = 0.5,
                 .attack = 0.45,
                 .decay = 0.2,
                 .release = 0.2,
                 .gain = 0.25,
                 .cutoff = 500,
                 .cutoffEnd = 2500,
                 .q = 2,
                 .seed = 39});
    return a;
}

// ---- tournament -------------------------------------------------------------------------------

Audio versusClash() { // SE 20: the two portraits of the bracket clash: a huge crash
    Audio a;
    addTone(a, thump(0, 100, 30, 0.2, 0.9));
    addNoise(a, {.length = 0.05,
                 .decay = 0.25,
                 .release = 0.3,
                 .gain = 0.6,
                 .mode = FilterMode::Low,
                 .cutoff = 6000,
                 .cutoffEnd = 1500,
                 .q = 0.7,
                 .seed = 20});
    addFm(a, {.length = 0.9,
              .freq = 150,
              .ratio = 1.73,
              .index = 8,
              .indexEnd = 1.5,
              .decay = 0.25,
              .gain = 0.35});
    return a;
}

Audio victoryFanfare() { // SE 40: the tournament is won: a full brass fanfare with timpani
    Audio a;
    // Every time and length in this function is counted in beats and multiplied by this value. For
    // example, beat 8 starts at 8 × 0.15 = 1.2 s.
    const double beat = 0.15;
    // One brass chord: its start and length in beats, and how many entries of notes it uses.
    struct Hit {
        double at, length;
        int count;
        // count must stay at 5 or less, because the loop below reads notes[0] up to notes[count −
        // 1].
        double notes[5];
    };
    // "ta-ta-ta taaa, ta-ta taaaa!" in C major over a rising bass.
    const Hit hits[] = {
        {0, 0.8, 2, {67, 72}},             // pick-up 1
        {1, 0.8, 2, {67, 72}},             // pick-up 2
        {2, 0.8, 2, {67, 72}},             // pick-up 3
        {3, 2.5, 4, {64, 67, 72, 76}},     // first long chord
        {6, 0.8, 3, {65, 69, 74}},         // answer 1
        {7, 0.8, 3, {67, 71, 74}},         // answer 2
        {8, 7.0, 5, {60, 64, 67, 72, 79}}, // closing chord, held
    };
    // Each chord gets its own brassHit shape. Only freq changes per note, so every note of a chord
    // shares its start and length.
    for (const Hit& h : hits) {
        Tone shape = brassHit(h.at * beat, h.length * beat, 0.12);
        for (int k = 0; k < h.count; ++k) {
            shape.freq = hz(h.notes[k]);
            addTone(a, shape);
        }
    }
    // Each row is {start in beats, length in beats, note}, and the rows line up with the brass
    // chords above.
    const double melody[][3] = {
        {0, 0.8, 79}, {1, 0.8, 79}, {2, 0.8, 79}, {3, 2.5, 84}, {6, 0.8, 86}, {7, 0.8, 83}, {8, 7.0, 88},
    };
    for (const auto& m : melody)
        addTone(a, {.start = m[0] * beat,
                    .length = m[1] * beat,
                    .freq = hz(m[2]),
                    .wave = Wave::Pulse25,
                    .attack = 0.01,
                    .decay = 0.3,
                    .sustain = 0.7,
                    .release = 0.1,
                    .gain = 0.2,
                    .vibratoHz = 5.5,
                    .vibratoSemitones = m[1] > 2 ? 0.18 : 0.0,
                    .cutoff = 5500});
    // Each row is {beat, note}. Every drum slides from 1.5 × the note's frequency down to that
    // frequency.
    const double timpani[][2] = {{3, 43}, {5, 43}, {6, 38}, {7, 43}, {8, 36}};
    for (const auto& t : timpani)
        addTone(a, thump(t[0] * beat, hz(t[1]) * 1.5, hz(t[1]), 0.25, 0.45));
    // The two cymbals mark the first long chord at beat 3 and the closing chord at beat 8.
    addNoise(a, cymbal(3 * beat, 0.4, 0.18, 40));
    addNoise(a, cymbal(8 * beat, 0.5, 0.22, 41));
    // A final roll of the timpani under the held chord.
    for (int k = 0; k < 10; ++k)
        addTone(a, thump((8 + 0.5 * k) * beat, hz(48) * 1.3, hz(48), 0.12, 0.12 + 0.02 * k));
    return a;
}

// One entry per effect number: how to build it, the peak it is scaled to, and a short text of its
// use.
struct EffectRecord {
    // Builds the raw effect with no arguments. makeEffect finishes the result.
    Audio (*make)();
    float peak; // loudness of the finished effect: quiet clicks, loud impacts
    // Points to a string literal, so the text lasts for the whole run of the program.
    const char* use;
};

// The position in this table is the effect number minus one, so the rows must stay in number
// order. The trailing number on each row shows which effect it is.
const EffectRecord kEffects[] = {
    {confirmEnd, 0.8f, "leave or OK that ends a phase"},         // 01
    {decide, 0.75f, "a choice taken, yes"},                      // 02
    {select, 0.7f, "entry, page or card clicked"},               // 03
    {dealCard, 0.7f, "card slides into the hand"},               // 04
    {capsuleTurn, 0.8f, "capsule machine turns, capsule drops"}, // 05
    {newCard, 0.8f, "a new card comes out"},                     // 06
    {turnStart, 0.8f, "a turn begins"},                          // 07
    {itemView, 0.65f, "item cards slide up or down"},            // 08
    {toShop, 0.8f, "into the card shop, new deck"},              // 09
    {powerUp, 0.85f, "power effect: level-up, ability"},         // 10
    {clashHit, 0.95f, "blocked attack: cards collide"},          // 11
    {directHit, 0.95f, "unblocked hit, item destroyed"},         // 12
    {helpOpen, 0.7f, "a help page opens"},                       // 13
    {diceRoll, 0.8f, "Risky Dice rattles"},                      // 14
    {stamp, 0.8f, "learning stamp pressed"},                     // 15
    {abilityBanner, 0.85f, "ability banner"},                    // 16
    {summon, 0.85f, "a character is summoned"},                  // 17
    {cardFlip, 0.7f, "summoned card turns over"},                // 18
    {apGain, 0.8f, "AP gained or taken by an ability"},          // 19
    {versusClash, 0.95f, "bracket portraits clash"},             // 20
    {cancel, 0.7f, "back, no, close"},                           // 21
    {attackDeclare, 0.85f, "attack declared, pack bought"},      // 22
    {askConfirm, 0.75f, "a yes/no question opens"},              // 23
    {attackBanner, 0.9f, "attack banner, next match"},           // 24
    {switchClick, 0.7f, "turn-end button, option switch"},       // 25
    {battleWin, 0.9f, "battle won"},                             // 26
    {battleLose, 0.85f, "battle lost or surrendered"},           // 27
    {battleStart, 0.9f, "battle start banner"},                  // 28
    {openPack, 0.8f, "pack torn open, capsule popped"},          // 29
    {badLuck, 0.85f, "Risky Dice: bad luck"},                    // 30
    {infoPeek, 0.75f, "peek at the COM's hand"},                 // 31
    {cardPick, 0.7f, "card chosen in the deck editor"},          // 32
    {deckRegistered, 0.8f, "deck complete and registered"},      // 33
    {erase, 0.8f, "deck deleted, data initialised"},             // 34
    {pageTurn, 0.7f, "page of the card list turns"},             // 35
    {deckView, 0.7f, "chosen cards laid out for a look"},        // 36
    {learnComplete, 0.5f, "the COM's learning finished"},        // 37
    {itemRestore, 0.8f, "a used item restored"},                 // 38
    {blackMagic, 0.9f, "dark magic ability"},                    // 39
    {victoryFanfare, 0.9f, "tournament won: fanfare"},           // 40
    {warning, 0.45f, "data reset: are you sure?"},               // 41
    {rareCard, 0.85f, "a rare card comes out"},                  // 42
    {refuse, 0.85f, "refused: not allowed here"},                // 43
};
// The table must have exactly kEffectCount entries, so adding an effect means changing both.
static_assert(std::size(kEffects) == kEffectCount);

// Shared lookup for makeEffect and effectUse. It checks the number before indexing the table.
const EffectRecord& effectRecord(const int number) {
    // Valid numbers run from 1 to kEffectCount. Zero, negative and too-large numbers throw instead
    // of reading outside kEffects.
    if (number < 1 || number > kEffectCount)
        throw std::out_of_range("no sound effect " + std::to_string(number));
    // Numbers start at 1, so number 43 reads kEffects[42], the refuse entry.
    return kEffects[number - 1];
}

} // namespace

// Looks up the effect, builds it, then finishes it in a fixed order. Throws std::out_of_range for
// a number the table does not have.
Audio makeEffect(const int number) {
    const EffectRecord& record = effectRecord(number);
    Audio audio = record.make();
    // Pads the end with 0.01 s of zero samples before the steps below, so the padding goes through
    // the same processing as the sound.
    audio.samples.resize(audio.samples.size() + static_cast<std::size_t>(secondsToFrames(0.01)), 0.0f);
    // Runs before normalise, so the level is set on the signal after DC removal.
    removeDc(audio);
    // Scales the effect to its table peak. Quiet clicks get a lower peak than loud impacts, for
    // example 0.45 for warning and 0.95 for clashHit.
    normalise(audio, record.peak);
    // Runs last, so the 0.003 s edge fades are not changed again by later scaling.
    fadeEdges(audio, 0.003);
    return audio;
}

// Returns the table text for number, and throws std::out_of_range for the same numbers makeEffect
// rejects.
const char* effectUse(const int number) {
    return effectRecord(number).use;
}

} // namespace lcq::soundgen
