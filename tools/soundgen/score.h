#pragma once
// The written form of the music: notes and chords as short texts, one bar per string, read into
// timed events. A bar of 4/4 has 16 steps of a sixteenth note.
//
// Notes:  "E5:4" is E in octave 5 (C4 is middle C, MIDI 60) held for 4 sixteenths; "F#4:2", "Bb3:8";
//         "r:4" is a rest; "-:4" holds the previous note 4 sixteenths longer (a tie across a bar).
// Chords: "C", "Am", "G7", "Fmaj7", "Dm7", "Bb", "Esus4", "Bdim"; "F G" splits the bar in halves.
#include <stdexcept>
#include <string_view>
#include <vector>

namespace lcq::soundgen {

inline constexpr int kStepsPerBar = 16;

struct ScoreError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

struct NoteEvent {
    int step;   // sixteenths from the start of the piece
    int length; // sixteenths
    int pitch;  // MIDI note number
};

struct Chord {
    int root = 0;               // pitch class 0..11, C = 0
    std::vector<int> intervals; // semitones above the root, starting with 0
};

// MIDI number of "C4", "F#5", "Bb3"; throws ScoreError on anything else.
int parsePitch(std::string_view text);

// Appends the notes of one bar that starts at `firstStep`. A tie continues the last note in `out`
// (which may come from the previous bar). Throws ScoreError when a token is malformed, a tie has
// no note before it, or the bar does not add up to exactly kStepsPerBar.
void parseBar(std::string_view bar, int firstStep, std::vector<NoteEvent>& out);

Chord parseChord(std::string_view name);

// The chords of one bar, each with the step (0..15) where it begins.
struct TimedChord {
    int step;
    Chord chord;
};
std::vector<TimedChord> parseChordBar(std::string_view bar);

} // namespace lcq::soundgen
