#pragma once
// The game's seven music loops: bgm00 (reception and end screen), bgm01..bgm03 (the shop),
// bgm11..bgm13 (the three battle stages, bgm13 also for tournaments).
//
// Each loop is rendered as one turn of an endless repeat: a note still sounding at the end of the
// last bar carries on at the start of the first, so the file joins itself without a click.
#include "dsp.h"

#include <cstddef>

namespace lcq::soundgen {

inline constexpr int kSongCount = 7;

struct SongSummary {
    const char* name; // file name under SE/
    double bpm;       // quarter notes per minute
    int bars;         // bars of 4/4 in one turn of the loop
};

// index is 0..kSongCount-1; throws std::out_of_range otherwise.
SongSummary songSummary(int index);

// Frames in one turn of a loop: whole bars, so the loop point falls on a bar line.
std::size_t loopFrames(double bpm, int bars);

// Stereo, kSampleRate, exactly loopFrames(bpm, bars) frames. Throws ScoreError when the written
// music does not read (a bar that does not add up, an unknown chord).
Audio makeSong(int index);

} // namespace lcq::soundgen
