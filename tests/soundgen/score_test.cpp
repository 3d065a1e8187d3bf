#include "score.h"

#include <gtest/gtest.h>

namespace lcq::soundgen {
namespace {

struct PitchCase {
    const char* text;
    int midi;
};

void PrintTo(const PitchCase& c, std::ostream* os) {
    *os << c.text;
}

class PitchNames : public ::testing::TestWithParam<PitchCase> {};

TEST_P(PitchNames, ReadAsMidiNumbers) {
    EXPECT_EQ(parsePitch(GetParam().text), GetParam().midi);
}

INSTANTIATE_TEST_SUITE_P(Score, PitchNames,
                         ::testing::Values(PitchCase{"C4", 60},  // middle C
                                           PitchCase{"A4", 69},  // concert A
                                           PitchCase{"F#5", 78}, // sharp
                                           PitchCase{"Bb3", 58}, // flat
                                           PitchCase{"B3", 59},  // B sits below the next octave's C
                                           PitchCase{"C8", 108}, // top of the range
                                           PitchCase{"Cb5", 71}  // a flat across the octave line
                                           ));

class BadBars : public ::testing::TestWithParam<const char*> {};

TEST_P(BadBars, AreRejected) {
    std::vector<NoteEvent> notes;
    EXPECT_THROW(parseBar(GetParam(), 0, notes), ScoreError);
}

INSTANTIATE_TEST_SUITE_P(Score, BadBars,
                         ::testing::Values("C5:4 D5:4 E5:4",         // one beat short
                                           "C5:8 D5:8 E5:2",         // two steps too many
                                           "C5:4 D5 E5:4 F5:4",      // a note without a length
                                           "H5:4 D5:4 E5:4 F5:4",    // no such letter
                                           "C5:0 D5:8 E5:8",         // zero length
                                           "C5:4x D5:4 E5:4 F5:4",   // junk after the length
                                           "-:4 D5:4 E5:4 F5:4",     // a tie with nothing before
                                           "C5:4 r:4 -:4 F5:4",      // a tie after a rest
                                           "C10:4 D5:4 E5:4 F5:4")); // octave out of range

TEST(Score, ReadsNotesRestsAndTiesIntoSteps) {
    std::vector<NoteEvent> notes;
    parseBar("E5:4 r:2 D5:2 C5:8", 16, notes);
    parseBar("-:4 G4:12", 32, notes); // the first note of the second bar holds the C on
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].step, 16);
    EXPECT_EQ(notes[0].length, 4);
    EXPECT_EQ(notes[0].pitch, 76);
    EXPECT_EQ(notes[1].step, 22); // after the rest
    EXPECT_EQ(notes[2].step, 24);
    EXPECT_EQ(notes[2].length, 12); // 8 + the tied 4
    EXPECT_EQ(notes[3].step, 36);
    EXPECT_EQ(notes[3].pitch, 67);
}

struct ChordCase {
    const char* name;
    int root;
    std::vector<int> intervals;
};

void PrintTo(const ChordCase& c, std::ostream* os) {
    *os << c.name;
}

class ChordNames : public ::testing::TestWithParam<ChordCase> {};

TEST_P(ChordNames, GiveRootAndIntervals) {
    const Chord chord = parseChord(GetParam().name);
    EXPECT_EQ(chord.root, GetParam().root);
    EXPECT_EQ(chord.intervals, GetParam().intervals);
}

INSTANTIATE_TEST_SUITE_P(Score, ChordNames,
                         ::testing::Values(ChordCase{"C", 0, {0, 4, 7}},         // major
                                           ChordCase{"Am", 9, {0, 3, 7}},        // minor
                                           ChordCase{"G7", 7, {0, 4, 7, 10}},    // dominant seventh
                                           ChordCase{"Fmaj7", 5, {0, 4, 7, 11}}, // not mistaken for "m"
                                           ChordCase{"Bm7", 11, {0, 3, 7, 10}},  // minor seventh
                                           ChordCase{"Bb", 10, {0, 4, 7}},       // flat root
                                           ChordCase{"F#m", 6, {0, 3, 7}},       // sharp root, minor
                                           ChordCase{"Cb", 11, {0, 4, 7}}));     // wraps below C

TEST(Score, UnknownChordsAndUnevenBarsAreRejected) {
    EXPECT_THROW(parseChord("Cmaj9"), ScoreError);
    EXPECT_THROW(parseChord("c"), ScoreError);
    EXPECT_THROW(parseChordBar("C F G"), ScoreError); // three chords do not split 16 steps
    EXPECT_THROW(parseChordBar(""), ScoreError);
}

TEST(Score, TwoChordsSplitTheBarInHalves) {
    const std::vector<TimedChord> chords = parseChordBar("Dm7 G7");
    ASSERT_EQ(chords.size(), 2u);
    EXPECT_EQ(chords[0].step, 0);
    EXPECT_EQ(chords[0].chord.root, 2);
    EXPECT_EQ(chords[1].step, 8);
    EXPECT_EQ(chords[1].chord.root, 7);
}

} // namespace
} // namespace lcq::soundgen
