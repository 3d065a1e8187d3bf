#pragma once
// The band of the music loops: each instrument turns one note into a mono sound that includes its
// natural ring-out, and the drum kit gives one sound per drum.
#include "dsp.h"

#include <cstdint>

namespace lcq::soundgen {

enum class Instrument {
    None,
    Square,    // chip lead: narrow pulse with vibrato
    Flute,     // soft sine lead with breath
    Vibes,     // vibraphone: FM bar with a long ring
    SawLead,   // detuned saw lead through a low-pass, for the battles
    Marimba,   // wooden FM bar, short and round
    Pluck,     // plucked string
    EPiano,    // electric piano: FM tine
    Organ,     // drawbar organ: a few sine partials
    Pad,       // slow detuned saws, soft
    Brass,     // brass section hit
    BassSoft,  // round triangle bass
    BassSynth, // saw bass with a closing filter
    BassFm,    // punchy FM bass
};

// seconds is how long the note is held; velocity 0..1; seed varies the noise of plucks and breath.
Audio renderNote(Instrument instrument, int pitch, double seconds, double velocity, std::uint64_t seed);

enum class Drum { Kick, Snare, Hat, OpenHat, Crash, Rim };
inline constexpr int kDrumCount = 6;

Audio renderDrum(Drum drum);

} // namespace lcq::soundgen
