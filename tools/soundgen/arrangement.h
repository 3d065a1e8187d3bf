#pragma once
// How a music loop is written down: sections of bars (chords, a melody, an optional second voice),
// a form that strings the sections together, and a style that says which instruments play and the
// one-bar patterns of the bass, the comping and the drums.
//
// Patterns have one character per sixteenth step (16 per bar):
//   bass:   R root, 3 third, 5 fifth, 7 seventh (the octave on a triad), 8 octave, - hold, . rest;
//           the first step of a new chord always plays its root.
//   comp:   X the whole chord, 0..3 one chord tone from the bottom, 4..7 the same an octave up,
//           - hold, . rest.
//   drums:  x hit, X accented hit, o open hi-hat (hat pattern only), . nothing.
#include "instruments.h"

#include <span>

namespace lcq::soundgen {

struct Section {
    std::span<const char* const> chords;  // one string per bar
    std::span<const char* const> melody;  // one string per bar
    std::span<const char* const> counter; // empty, or one string per bar
};

struct Part {
    Instrument instrument = Instrument::None;
    double gain = 1.0;
    double pan = 0.0; // -1 left .. 1 right
};

struct Style {
    Part lead;
    Part counter;
    Part comp;
    const char* compPattern = nullptr;
    int compLow = 55; // comping chords are voiced from this pitch up
    Part pad;
    int padLow = 52;
    Part bass;
    const char* bassPattern = nullptr;
    int bassLow = 36; // bass roots lie in the octave from this pitch
    const char* kick = nullptr;
    const char* snare = nullptr;
    const char* snareFill = nullptr; // replaces the snare in the last bar of each section
    const char* hat = nullptr;
    const char* rim = nullptr;
    double drumGain = 1.0;
    bool crashOnSection = false; // a crash cymbal opens every section
    double echoSteps = 3;        // the lead's echo, in sixteenths
    double echoGain = 0.3;
};

struct Song {
    const char* name;
    double bpm;
    const char* form; // section letters in playing order: "AAB" plays sections[0] twice, then [1]
    std::span<const Section> sections;
    const Style& style;
};

std::span<const Song> songTable();

} // namespace lcq::soundgen
