// The seven music loops, written as chords and melodies, one bar per line.
#include "arrangement.h"
#include "music.h"

namespace lcq::soundgen {

namespace {

// ---- bgm00: reception and end screen. F major, 96 bpm: warm and welcoming. -----------------------

constexpr const char* kReceptionChordsA[] = {
    "F",    // bar 1
    "C",    // bar 2
    "Dm",   // bar 3
    "Bb",   // bar 4
    "F",    // bar 5
    "Gm C", // bar 6
    "F Dm", // bar 7
    "Gm C", // bar 8
};
constexpr const char* kReceptionMelodyA[] = {
    "A4:4 C5:4 F5:6 E5:2",  // bar 1
    "D5:4 C5:4 G4:8",       // bar 2
    "F4:4 A4:4 D5:6 C5:2",  // bar 3
    "Bb4:4 A4:4 F4:8",      // bar 4
    "A4:4 C5:4 F5:4 G5:4",  // bar 5
    "Bb5:6 A5:2 G5:4 E5:4", // bar 6
    "F5:6 E5:2 D5:4 C5:4",  // bar 7
    "D5:4 Bb4:4 C5:8",      // bar 8
};
constexpr const char* kReceptionChordsB[] = {
    "Bb", // bar 9
    "C",  // bar 10
    "Am", // bar 11
    "Dm", // bar 12
    "Gm", // bar 13
    "C",  // bar 14
    "F",  // bar 15
    "C7", // bar 16
};
constexpr const char* kReceptionMelodyB[] = {
    "D5:2 D5:2 D5:2 F5:2 F5:4 D5:4", // bar 9
    "E5:2 E5:2 E5:2 G5:2 G5:8",      // bar 10
    "C6:6 A5:2 E5:8",                // bar 11
    "F5:4 E5:4 D5:4 A4:4",           // bar 12
    "Bb4:4 D5:4 G5:6 F5:2",          // bar 13
    "E5:4 G5:4 C5:8",                // bar 14
    "A4:2 C5:2 F5:4 E5:2 F5:2 A5:4", // bar 15
    "G5:6 F5:2 E5:4 C5:4",           // bar 16
};
constexpr const char* kReceptionCounterB[] = {
    "F4:8 D4:8",  // bar 9
    "G4:8 E4:8",  // bar 10
    "A4:8 C5:8",  // bar 11
    "A4:8 F4:8",  // bar 12
    "G4:8 Bb4:8", // bar 13
    "C5:8 G4:8",  // bar 14
    "A4:8 C5:8",  // bar 15
    "Bb4:8 G4:8", // bar 16
};
const Section kReceptionSections[] = {
    {kReceptionChordsA, kReceptionMelodyA, {}},                 // A
    {kReceptionChordsB, kReceptionMelodyB, kReceptionCounterB}, // B
};
const Style kReceptionStyle{
    .lead = {Instrument::Flute, 1.0, 0.05},
    .counter = {Instrument::Vibes, 0.7, 0.4},
    .comp = {Instrument::EPiano, 0.55, -0.35},
    .compPattern = "0-1-2-4-2-1-2-4-",
    .compLow = 53,
    .pad = {Instrument::Pad, 0.8, 0.2},
    .padLow = 53,
    .bass = {Instrument::BassSoft, 0.6, 0.0},
    .bassPattern = "R-------5-----8-",
    .bassLow = 36,
    .kick = "x.......x.......",
    .hat = "..x...x...x...x.",
    .rim = "....x.......x...",
    .drumGain = 0.45,
    .echoSteps = 3,
    .echoGain = 0.3,
};

// ---- bgm01: the shop, first variation. C major, 120 bpm: light and bouncy. ---------------------

constexpr const char* kShopOneChordsA[] = {
    "C",    // bar 1
    "Am",   // bar 2
    "F",    // bar 3
    "G",    // bar 4
    "C",    // bar 5
    "Am",   // bar 6
    "Dm G", // bar 7
    "C",    // bar 8
};
constexpr const char* kShopOneMelodyA[] = {
    "E5:2 G5:2 C6:2 G5:2 E5:2 G5:2 C6:4", // bar 1
    "A5:2 G5:2 E5:2 C5:2 A4:4 r:4",       // bar 2
    "F4:2 A4:2 C5:2 F5:2 E5:2 F5:2 A5:4", // bar 3
    "G5:4 D5:2 B4:2 G4:8",                // bar 4
    "E5:2 G5:2 C6:2 D6:2 E6:4 C6:4",      // bar 5
    "A5:2 C6:2 A5:2 E5:2 A5:8",           // bar 6
    "F5:2 A5:2 D6:4 B5:2 A5:2 G5:4",      // bar 7
    "C6:4 G5:2 E5:2 C5:4 r:4",            // bar 8
};
constexpr const char* kShopOneChordsB[] = {
    "F",  // bar 9
    "G",  // bar 10
    "Em", // bar 11
    "Am", // bar 12
    "F",  // bar 13
    "G",  // bar 14
    "Dm", // bar 15
    "G7", // bar 16
};
constexpr const char* kShopOneMelodyB[] = {
    "A5:6 G5:2 F5:4 A5:4",                // bar 9
    "B5:6 A5:2 G5:4 D5:4",                // bar 10
    "E5:2 G5:2 B5:4 A5:2 G5:2 E5:4",      // bar 11
    "A5:4 C6:4 E6:8",                     // bar 12
    "F5:2 E5:2 F5:2 A5:2 C6:4 A5:4",      // bar 13
    "B5:2 A5:2 B5:2 D6:2 G5:8",           // bar 14
    "F5:2 E5:2 D5:2 E5:2 F5:4 A5:4",      // bar 15
    "G5:2 A5:2 B5:2 D6:2 F6:2 D6:2 B5:4", // bar 16
};
const Section kShopOneSections[] = {
    {kShopOneChordsA, kShopOneMelodyA, {}}, // A
    {kShopOneChordsB, kShopOneMelodyB, {}}, // B
};
const Style kShopOneStyle{
    .lead = {Instrument::Marimba, 1.0, 0.0},
    .counter = {}, // no second voice
    .comp = {Instrument::Pluck, 0.8, -0.4},
    .compPattern = "..X-..X-..X-..X-",
    .compLow = 57,
    .pad = {Instrument::Organ, 0.15, 0.35},
    .padLow = 55,
    .bass = {Instrument::BassFm, 0.7, 0.0},
    .bassPattern = "R..R..5.R..R..5.",
    .bassLow = 36,
    .kick = "x.......x.x.....",
    .snare = "....x.......x...",
    .snareFill = "....x.......x.xx",
    .hat = "x.x.x.x.x.x.x.x.",
    .drumGain = 0.5,
    .echoSteps = 3,
    .echoGain = 0.22,
};

// ---- bgm02: the shop, second variation. G major, 112 bpm: relaxed, a little bossa. -------------

constexpr const char* kShopTwoChordsA[] = {
    "Gmaj7",  // bar 1
    "Em7",    // bar 2
    "Am7",    // bar 3
    "D7",     // bar 4
    "Gmaj7",  // bar 5
    "Bm7 E7", // bar 6
    "Am7 D7", // bar 7
    "G",      // bar 8
};
constexpr const char* kShopTwoMelodyA[] = {
    "B4:4 D5:4 F#5:6 D5:2",           // bar 1
    "E5:6 D5:2 B4:8",                 // bar 2
    "C5:4 E5:4 G5:6 E5:2",            // bar 3
    "F#5:4 E5:2 D5:2 A4:8",           // bar 4
    "B4:2 D5:2 G5:4 F#5:2 G5:2 A5:4", // bar 5
    "B5:6 A5:2 G#5:4 E5:4",           // bar 6
    "A5:4 G5:2 E5:2 F#5:4 D5:4",      // bar 7
    "G5:8 r:2 B4:2 C5:2 D5:2",        // bar 8
};
constexpr const char* kShopTwoChordsB[] = {
    "Cmaj7",  // bar 9
    "Bm7",    // bar 10
    "Am7",    // bar 11
    "D7",     // bar 12
    "Cmaj7",  // bar 13
    "Bm7 E7", // bar 14
    "Am7 D7", // bar 15
    "G D7",   // bar 16
};
constexpr const char* kShopTwoMelodyB[] = {
    "E5:4 G5:4 B5:6 A5:2",           // bar 9
    "F#5:4 D5:4 B4:8",               // bar 10
    "C5:2 E5:2 A5:4 G5:2 E5:2 C5:4", // bar 11
    "D5:4 F#5:4 A5:4 C6:4",          // bar 12
    "B5:6 G5:2 E5:4 G5:4",           // bar 13
    "F#5:4 D5:4 E5:4 G#5:4",         // bar 14
    "A5:4 C6:4 B5:2 A5:2 F#5:4",     // bar 15
    "G5:8 F#5:2 E5:2 D5:2 C5:2",     // bar 16
};
const Section kShopTwoSections[] = {
    {kShopTwoChordsA, kShopTwoMelodyA, {}}, // A
    {kShopTwoChordsB, kShopTwoMelodyB, {}}, // B
};
const Style kShopTwoStyle{
    .lead = {Instrument::Vibes, 1.0, 0.1},
    .counter = {}, // no second voice
    .comp = {Instrument::EPiano, 0.45, -0.35},
    .compPattern = "X-.X-.X-..X-.X-.",
    .compLow = 54,
    .pad = {}, // no pad
    .bass = {Instrument::BassSoft, 0.65, 0.0},
    .bassPattern = "R-----5-R-----5-",
    .bassLow = 38,
    .kick = "x.....x.x.....x.",
    .hat = "x.x.x.x.x.x.x.x.",
    .rim = "x..x..x...x..x..",
    .drumGain = 0.4,
    .echoSteps = 3,
    .echoGain = 0.25,
};

// ---- bgm03: the shop, third variation. D major, 126 bpm: a cheerful chip tune. -----------------

constexpr const char* kShopThreeChordsA[] = {
    "D",   // bar 1
    "Bm",  // bar 2
    "G",   // bar 3
    "A",   // bar 4
    "D",   // bar 5
    "Bm",  // bar 6
    "G A", // bar 7
    "D",   // bar 8
};
constexpr const char* kShopThreeMelodyA[] = {
    "F#5:2 A5:2 D6:2 A5:2 F#5:4 A5:4", // bar 1
    "B5:4 A5:2 F#5:2 D5:8",            // bar 2
    "G5:2 B5:2 D6:4 B5:2 A5:2 G5:4",   // bar 3
    "A5:2 G5:2 F#5:2 E5:2 C#5:4 E5:4", // bar 4
    "F#5:2 A5:2 D6:2 E6:2 F#6:4 D6:4", // bar 5
    "B5:2 D6:2 F#6:4 E6:2 D6:2 B5:4",  // bar 6
    "B5:2 A5:2 G5:4 A5:2 B5:2 C#6:4",  // bar 7
    "D6:4 A5:2 F#5:2 D5:4 r:4",        // bar 8
};
constexpr const char* kShopThreeChordsB[] = {
    "G",   // bar 9
    "A",   // bar 10
    "F#m", // bar 11
    "Bm",  // bar 12
    "Em",  // bar 13
    "A",   // bar 14
    "G",   // bar 15
    "A7",  // bar 16
};
constexpr const char* kShopThreeMelodyB[] = {
    "B5:6 A5:2 G5:4 B5:4",                 // bar 9
    "C#6:6 B5:2 A5:4 E5:4",                // bar 10
    "F#5:2 A5:2 C#6:4 A5:2 F#5:2 C#5:4",   // bar 11
    "D5:2 F#5:2 B5:4 A5:2 B5:2 D6:4",      // bar 12
    "E6:4 D6:2 B5:2 G5:4 B5:4",            // bar 13
    "A5:2 B5:2 C#6:2 E6:2 A5:8",           // bar 14
    "B5:4 D6:4 G6:6 F#6:2",                // bar 15
    "E6:2 D6:2 C#6:2 B5:2 A5:2 G5:2 E5:4", // bar 16
};
const Section kShopThreeSections[] = {
    {kShopThreeChordsA, kShopThreeMelodyA, {}}, // A
    {kShopThreeChordsB, kShopThreeMelodyB, {}}, // B
};
const Style kShopThreeStyle{
    .lead = {Instrument::Square, 0.9, 0.0},
    .counter = {}, // no second voice
    .comp = {Instrument::Pluck, 0.7, -0.4},
    .compPattern = "..X...X...X...X.",
    .compLow = 57,
    .pad = {Instrument::Pad, 0.5, 0.35},
    .padLow = 50,
    .bass = {Instrument::BassFm, 0.7, 0.0},
    .bassPattern = "R.R.5.R.R.R.5.8.",
    .bassLow = 38,
    .kick = "x.......x.......",
    .snare = "....x.......x...",
    .snareFill = "....x.......x.xx",
    .hat = "..o...o...o...o.",
    .drumGain = 0.5,
    .echoSteps = 3,
    .echoGain = 0.25,
};

// ---- bgm11: battle stage 1. A minor, 144 bpm: driving. -------------------------------------------

constexpr const char* kStageOneChordsA[] = {
    "Am", // bar 1
    "F",  // bar 2
    "G",  // bar 3
    "Em", // bar 4
    "Am", // bar 5
    "F",  // bar 6
    "G",  // bar 7
    "E",  // bar 8
};
constexpr const char* kStageOneMelodyA[] = {
    "A4:2 C5:2 E5:4 A5:4 G5:2 E5:2", // bar 1
    "F5:6 E5:2 C5:4 A4:4",           // bar 2
    "B4:2 D5:2 G5:4 F5:2 E5:2 D5:4", // bar 3
    "E5:8 r:4 E5:2 G5:2",            // bar 4
    "A5:4 G5:2 A5:2 C6:4 B5:2 A5:2", // bar 5
    "F5:4 A5:4 C6:6 A5:2",           // bar 6
    "B5:4 A5:2 G5:2 D5:4 G5:4",      // bar 7
    "G#5:6 B5:2 E6:4 D6:2 B5:2",     // bar 8
};
constexpr const char* kStageOneChordsB[] = {
    "Dm", // bar 17
    "Am", // bar 18
    "Bb", // bar 19
    "F",  // bar 20
    "Dm", // bar 21
    "Am", // bar 22
    "E",  // bar 23
    "E7", // bar 24
};
constexpr const char* kStageOneMelodyB[] = {
    "D5:2 F5:2 A5:4 D6:4 C6:2 A5:2",  // bar 17
    "C6:6 B5:2 A5:8",                 // bar 18
    "Bb5:4 A5:2 F5:2 D5:4 F5:4",      // bar 19
    "A5:6 G5:2 F5:4 C5:4",            // bar 20
    "D5:2 E5:2 F5:2 A5:2 D6:4 F6:4",  // bar 21
    "E6:6 D6:2 C6:4 A5:4",            // bar 22
    "B5:4 G#5:4 E5:4 B4:4",           // bar 23
    "D5:2 E5:2 G#5:2 B5:2 D6:4 E6:4", // bar 24
};
constexpr const char* kStageOneCounterB[] = {
    "A4:8 F4:8",  // bar 17
    "E4:8 A4:8",  // bar 18
    "F4:8 D4:8",  // bar 19
    "C5:8 A4:8",  // bar 20
    "F4:8 A4:8",  // bar 21
    "C5:8 E5:8",  // bar 22
    "G#4:8 B4:8", // bar 23
    "D5:8 G#4:8", // bar 24
};
const Section kStageOneSections[] = {
    {kStageOneChordsA, kStageOneMelodyA, {}},                // A
    {kStageOneChordsB, kStageOneMelodyB, kStageOneCounterB}, // B
};
const Style kStageOneStyle{
    .lead = {Instrument::SawLead, 1.0, 0.0},
    .counter = {Instrument::Brass, 1.0, 0.35},
    .comp = {Instrument::Pluck, 0.45, -0.45},
    .compPattern = "0124012401240124",
    .compLow = 57,
    .pad = {Instrument::Pad, 0.5, 0.3},
    .padLow = 52,
    .bass = {Instrument::BassSynth, 0.65, 0.0},
    .bassPattern = "R-8-R-8-R-8-R-8-",
    .bassLow = 33,
    .kick = "x.....x.x.x.....",
    .snare = "....x.......x...",
    .snareFill = "....x.......xxxx",
    .hat = "x.x.x.x.x.x.x.xo",
    .drumGain = 0.6,
    .crashOnSection = true,
    .echoSteps = 3,
    .echoGain = 0.2,
};

// ---- bgm12: battle stage 2. E minor, 150 bpm: a galloping chip-rock. -----------------------------

constexpr const char* kStageTwoChordsA[] = {
    "Em",   // bar 1
    "C",    // bar 2
    "D",    // bar 3
    "B",    // bar 4
    "Em",   // bar 5
    "C",    // bar 6
    "Am B", // bar 7
    "Em",   // bar 8
};
constexpr const char* kStageTwoMelodyA[] = {
    "E5:2 E5:2 G5:2 E5:2 B5:4 A5:2 G5:2", // bar 1
    "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4",      // bar 2
    "F#5:2 A5:2 D6:4 C6:2 A5:2 F#5:4",    // bar 3
    "D#5:4 F#5:4 B5:8",                   // bar 4
    "G5:2 A5:2 B5:2 E6:2 D6:2 B5:2 G5:4", // bar 5
    "C6:4 B5:2 A5:2 G5:4 E5:4",           // bar 6
    "A5:2 C6:2 E6:4 D#6:2 B5:2 F#5:4",    // bar 7
    "E6:4 B5:2 G5:2 E5:4 r:4",            // bar 8
};
constexpr const char* kStageTwoChordsB[] = {
    "C",  // bar 17
    "D",  // bar 18
    "Bm", // bar 19
    "Em", // bar 20
    "Am", // bar 21
    "D",  // bar 22
    "B",  // bar 23
    "B7", // bar 24
};
constexpr const char* kStageTwoMelodyB[] = {
    "G5:4 E5:4 C5:4 E5:4",              // bar 17
    "F#5:4 A5:4 D6:6 C6:2",             // bar 18
    "B5:6 A5:2 F#5:4 D5:4",             // bar 19
    "E5:2 G5:2 B5:2 E6:2 B5:8",         // bar 20
    "C6:4 B5:2 A5:2 E5:4 A5:4",         // bar 21
    "D6:4 C6:2 A5:2 F#5:4 D6:4",        // bar 22
    "D#6:6 B5:2 F#5:4 B5:4",            // bar 23
    "A5:2 B5:2 D#6:2 F#6:2 A6:4 F#6:4", // bar 24
};
const Section kStageTwoSections[] = {
    {kStageTwoChordsA, kStageTwoMelodyA, {}}, // A
    {kStageTwoChordsB, kStageTwoMelodyB, {}}, // B
};
const Style kStageTwoStyle{
    .lead = {Instrument::Square, 1.0, 0.0},
    .counter = {}, // no second voice
    .comp = {Instrument::Brass, 0.5, -0.35},
    .compPattern = "X-.X-.X-..X-.X-.",
    .compLow = 55,
    .pad = {}, // no pad
    .bass = {Instrument::BassFm, 0.65, 0.0},
    .bassPattern = "R-RRR-RRR-RRR-RR",
    .bassLow = 40,
    .kick = "x.x...x.x.x...x.",
    .snare = "....x.......x...",
    .snareFill = "....x...x.x.xxxx",
    .hat = "x.x.x.x.x.x.x.x.",
    .drumGain = 0.6,
    .crashOnSection = true,
    .echoSteps = 2,
    .echoGain = 0.2,
};

// ---- bgm13: battle stage 3 and the tournaments. C minor, 160 bpm: the big fight. -----------------

constexpr const char* kStageThreeChordsA[] = {
    "Cm", // bar 1
    "Ab", // bar 2
    "Bb", // bar 3
    "Cm", // bar 4
    "Cm", // bar 5
    "Ab", // bar 6
    "Bb", // bar 7
    "G",  // bar 8
};
constexpr const char* kStageThreeMelodyA[] = {
    "C5:4 Eb5:2 G5:2 C6:6 Bb5:2",       // bar 1
    "Ab5:4 G5:2 Eb5:2 C5:8",            // bar 2
    "D5:2 F5:2 Bb5:4 Ab5:2 G5:2 F5:4",  // bar 3
    "G5:8 Eb5:4 G5:4",                  // bar 4
    "C6:4 Bb5:2 C6:2 Eb6:4 D6:2 C6:2",  // bar 5
    "Ab5:2 C6:2 Eb6:4 F6:2 Eb6:2 C6:4", // bar 6
    "Bb5:4 D6:4 F6:6 Eb6:2",            // bar 7
    "D6:4 B5:4 G5:2 F5:2 D5:4",         // bar 8
};
constexpr const char* kStageThreeChordsB[] = {
    "Fm", // bar 17
    "Cm", // bar 18
    "Ab", // bar 19
    "Bb", // bar 20
    "Fm", // bar 21
    "Cm", // bar 22
    "Ab", // bar 23
    "G7", // bar 24
};
constexpr const char* kStageThreeMelodyB[] = {
    "F5:4 Ab5:4 C6:8",                  // bar 17
    "Eb6:6 D6:2 C6:4 G5:4",             // bar 18
    "Ab5:4 C6:4 Eb6:4 C6:4",            // bar 19
    "D6:6 C6:2 Bb5:8",                  // bar 20
    "C6:2 Bb5:2 Ab5:2 G5:2 F5:4 Ab5:4", // bar 21
    "G5:4 C6:4 Eb6:4 G6:4",             // bar 22
    "F6:4 Eb6:4 C6:4 Ab5:4",            // bar 23
    "B5:4 D6:4 F6:2 D6:2 B5:4",         // bar 24
};
constexpr const char* kStageThreeCounterB[] = {
    "C5:8 Ab4:8",     // bar 17
    "G4:8 Eb4:8",     // bar 18
    "Eb5:8 C5:8",     // bar 19
    "D5:8 F5:8",      // bar 20
    "Ab4:8 C5:8",     // bar 21
    "Eb5:8 G5:8",     // bar 22
    "C5:8 Eb5:8",     // bar 23
    "D5:8 F5:4 B4:4", // bar 24
};
const Section kStageThreeSections[] = {
    {kStageThreeChordsA, kStageThreeMelodyA, {}},                  // A
    {kStageThreeChordsB, kStageThreeMelodyB, kStageThreeCounterB}, // B
};
const Style kStageThreeStyle{
    .lead = {Instrument::SawLead, 1.0, 0.0},
    .counter = {Instrument::Brass, 1.0, -0.3},
    .comp = {Instrument::Pluck, 0.45, 0.45},
    .compPattern = "0123432101234321",
    .compLow = 55,
    .pad = {Instrument::Pad, 0.45, -0.3},
    .padLow = 48,
    .bass = {Instrument::BassSynth, 0.65, 0.0},
    .bassPattern = "R-8-R-8-R-8-R-8-",
    .bassLow = 36,
    .kick = "x.x...x.x.x...x.",
    .snare = "....x.......x..x",
    .snareFill = "....x..xx.x.xxxx",
    .hat = "x.x.x.x.x.x.x.x.",
    .drumGain = 0.6,
    .crashOnSection = true,
    .echoSteps = 3,
    .echoGain = 0.2,
};

const Song kSongs[] = {
    {"bgm00", 96, "AB", kReceptionSections, kReceptionStyle},      // 0 reception, end screen
    {"bgm01", 120, "AB", kShopOneSections, kShopOneStyle},         // 1 shop, first variation
    {"bgm02", 112, "AB", kShopTwoSections, kShopTwoStyle},         // 2 shop, second variation
    {"bgm03", 126, "AAB", kShopThreeSections, kShopThreeStyle},    // 3 shop, third variation
    {"bgm11", 144, "AAB", kStageOneSections, kStageOneStyle},      // 4 battle stage 1
    {"bgm12", 150, "AAB", kStageTwoSections, kStageTwoStyle},      // 5 battle stage 2
    {"bgm13", 160, "AABB", kStageThreeSections, kStageThreeStyle}, // 6 battle stage 3, tournaments
};
static_assert(std::size(kSongs) == kSongCount);

} // namespace

std::span<const Song> songTable() {
    return kSongs;
}

} // namespace lcq::soundgen
