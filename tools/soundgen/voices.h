#pragma once
// The COM's thirteen voice lines, SE/v1-1 .. SE/v7-1: short exclamations in a stylised voice,
// each spoken by its own character (pitch, vocal tract size and manner differ per line).
#include "dsp.h"

namespace lcq::soundgen {

inline constexpr int kVoiceCount = 13;

// index is 0..kVoiceCount-1; both throw std::out_of_range otherwise.
const char* voiceName(int index); // the file name under SE/, such as "v4-3"
Audio makeVoice(int index);

// The speaking pitch of a line's character in Hz, before its melody moves it.
double voicePitch(int index);

} // namespace lcq::soundgen
