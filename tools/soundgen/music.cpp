/*
 * Renders one song as a stereo loop that repeats without a seam. songAt picks a Song from
 * songTable. Arranger expands the form letters into a list of bars, turns the chord symbols into
 * spans measured in sixteenth steps, then plays melody, counter-line, pad, comp, bass and drums
 * into a LoopMix, where anything past the loop's end wraps round to the start. All notes draw from
 * one Prng, so the order of the play calls fixes every velocity and note seed. The echo must be
 * applied after every add, and finish then interleaves, removes DC, fades and normalises.
 */
#include "music.h"

#include "arrangement.h"
#include "score.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace lcq::soundgen {

namespace {

// finish scales the whole loop so its peak is this value.
constexpr float kMusicPeak = 0.72f; // music sits under the effects, which peak near full scale

// One turn of the loop in stereo. Everything added past the end wraps round to the start, which is
// what an endless repeat would sound like there.
class LoopMix {
  public:
    // All three buffers hold one turn of the loop. frames must be nonzero, since every write
    // position is taken modulo it.
    explicit LoopMix(const std::size_t frames)
        : left_(frames, 0.0f), right_(frames, 0.0f), echoBus_(frames, 0.0f) {}

    std::size_t frames() const { return left_.size(); }

    void add(const Audio& mono, const std::size_t start, const double gain, const double pan,
             const double echo) {
        // pan -1 maps to angle 0 and left gain cos(0)·√2 ≈ 1.41. pan 0 maps to 1/8 turn, where
        // both gains come out as exactly gain. pan +1 maps to 1/4 turn, fully right. The total
        // power stays constant across the sweep.
        const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) / 8.0; // in turns: 0 left .. 1/4 right
        const auto gl = static_cast<float>(gain * cosTurns(angle) * std::sqrt(2.0));
        const auto gr = static_cast<float>(gain * sinTurns(angle) * std::sqrt(2.0));
        // The echo send ignores pan and only collects the mono signal, and only when echo is
        // nonzero.
        const auto ge = static_cast<float>(gain * echo);
        const std::size_t n = frames();
        for (std::size_t i = 0; i < mono.samples.size(); ++i) {
            // A note starting near the end continues at frame 0. For example, with n = 1000, start
            // 990 and 30 samples, frames 990..999 and then 0..19 are written.
            const std::size_t at = (start + i) % n;
            const float s = mono.samples[i];
            left_[at] += gl * s;
            right_[at] += gr * s;
            if (ge != 0.0f) echoBus_[at] += ge * s;
        }
    }

    // Three fading repeats of the echo bus, bouncing right, left, right.
    void applyEcho(const std::size_t delayFrames, const double feedback) {
        const std::size_t n = frames();
        // The dry echo bus is never added itself; only the three repeats are. With feedback 0.5
        // their levels are 0.5, 0.25 and 0.125. This reads echoBus_ as it stands, so it must
        // follow the last add.
        double g = 1.0;
        for (int tap = 1; tap <= 3; ++tap) {
            g *= feedback;
            // Odd taps go mostly right (1.0 right, 0.35 left) and even taps mostly left, which
            // gives the right-left-right bounce.
            const float toLeft = static_cast<float>(g * (tap % 2 == 0 ? 1.0 : 0.35));
            const float toRight = static_cast<float>(g * (tap % 2 == 0 ? 0.35 : 1.0));
            // Tap k lands k delays later, wrapped round the loop just like the notes.
            const std::size_t shift = (delayFrames * tap) % n;
            for (std::size_t i = 0; i < n; ++i) {
                const float s = echoBus_[i];
                const std::size_t at = (i + shift) % n;
                left_[at] += toLeft * s;
                right_[at] += toRight * s;
            }
        }
    }

    Audio finish() const {
        Audio out;
        out.channels = 2;
        // Interleaved as left, right for each frame.
        out.samples.resize(frames() * 2);
        for (std::size_t i = 0; i < frames(); ++i) {
            out.samples[2 * i] = left_[i];
            out.samples[2 * i + 1] = right_[i];
        }
        removeDc(out);
        // The wrapped tails make the two ends meet already; a fade of a couple of milliseconds on
        // each side also starts the very first play from silence, right before a downbeat.
        fadeEdges(out, 0.002);
        // Normalising comes after the fade, so the peak is measured on the final shape.
        normalise(out, kMusicPeak);
        return out;
    }

  private:
    std::vector<float> left_, right_, echoBus_;
};

// A chord with its span in sixteenths from the start of the loop.
struct ChordSpan {
    // Both are in sixteenth steps counted from the loop's first bar.
    int step, length;
    Chord chord;
};

// The bars of the whole loop in playing order.
struct BarRef {
    // Points into the Song's own section. A letter that repeats in the form gives several BarRefs
    // to the same Section.
    const Section* section;
    int bar;
    // A one-bar section has both flags set.
    bool lastOfSection;
    bool firstOfSection;
};

// Each form letter picks a section by its distance from 'A'. A character below 'A' becomes a huge
// size_t and fails the same bounds check, so it throws too. Melody and chords must have equal bar
// counts, and a counter-line may be empty but otherwise must match.
std::vector<BarRef> readForm(const Song& song) {
    std::vector<BarRef> bars;
    for (const char* letter = song.form; *letter != '\0'; ++letter) {
        const auto index = static_cast<std::size_t>(*letter - 'A');
        if (index >= song.sections.size()) throw ScoreError(std::string("no section ") + *letter);
        const Section& s = song.sections[index];
        if (s.melody.size() != s.chords.size() || (!s.counter.empty() && s.counter.size() != s.chords.size()))
            throw ScoreError(std::string(song.name) + ": a section's parts differ in length");
        const int count = static_cast<int>(s.chords.size());
        for (int b = 0; b < count; ++b)
            bars.push_back({&s, b, b == count - 1, b == 0});
    }
    return bars;
}

// Each chord in a bar lasts until the next chord in that bar, or until the bar line. For example,
// in loop bar 2 with chords at steps 0 and 8, the spans start at 2·kStepsPerBar and
// 2·kStepsPerBar+8, with lengths 8 and kStepsPerBar−8.
std::vector<ChordSpan> readChords(const std::vector<BarRef>& bars) {
    std::vector<ChordSpan> spans;
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const std::vector<TimedChord> timed = parseChordBar(bars[b].section->chords[bars[b].bar]);
        for (std::size_t k = 0; k < timed.size(); ++k) {
            const int end = k + 1 < timed.size() ? timed[k + 1].step : kStepsPerBar;
            spans.push_back(
                {static_cast<int>(b) * kStepsPerBar + timed[k].step, end - timed[k].step, timed[k].chord});
        }
    }
    return spans;
}

// Linear search over the spans, which run in step order. A step that no span covers gets the last
// chord, so spans must not be empty.
const ChordSpan& chordAt(const std::vector<ChordSpan>& spans, const int step) {
    for (const ChordSpan& s : spans)
        if (step >= s.step && step < s.step + s.length) return s;
    return spans.back();
}

// The chord's tones folded into the octave above `low`, lowest first.
std::vector<int> voicing(const Chord& chord, const int low) {
    std::vector<int> tones;
    for (const int interval : chord.intervals) {
        const int pc = (chord.root + interval) % 12;
        // The doubled modulo keeps the fold non-negative for negative differences. For example,
        // with low 50, a C (pitch class 0) gives 50 + ((−50 % 12) + 12) % 12 = 50 + 10 = 60.
        // Intervals of an octave or more fold into the same octave.
        tones.push_back(low + ((pc - low) % 12 + 12) % 12);
    }
    std::sort(tones.begin(), tones.end());
    return tones;
}

int bassRoot(const Chord& chord, const int low) {
    // Same fold as voicing, applied to the root alone.
    return low + ((chord.root - low) % 12 + 12) % 12;
}

// '3', '5' and '7' take the chord's second, third and fourth intervals above the folded root. When
// the chord has fewer intervals, they fall back to 4, 7 and 12. '8' is the octave, and any other
// symbol is the root. These intervals are not folded, so they can exceed an octave.
int bassPitch(const char symbol, const Chord& chord, const int low) {
    const int root = bassRoot(chord, low);
    const auto interval = [&](const std::size_t i, const int fallback) {
        return i < chord.intervals.size() ? chord.intervals[i] : fallback;
    };
    switch (symbol) {
    case '3':
        return root + interval(1, 4);
    case '5':
        return root + interval(2, 7);
    case '7':
        return root + interval(3, 12);
    case '8':
        return root + 12;
    default:
        return root;
    }
}

void checkPattern(const char* pattern, const char* what) {
    // nullptr means the part is absent and passes. Any given pattern must be exactly one bar long.
    if (pattern != nullptr && std::string_view(pattern).size() != kStepsPerBar)
        throw ScoreError(std::string(what) + " pattern is not " + std::to_string(kStepsPerBar) + " steps");
}

// Steps held from `step` in a pattern: the step itself and the '-' after it within the bar.
int heldSteps(const std::string_view pattern, const int step) {
    int length = 1;
    // Holds stop at the bar line, so a note never lasts into the next bar, even if that bar's
    // pattern starts with '-'. For example, in "X---X...", step 0 is held for 4 steps.
    while (step + length < kStepsPerBar && pattern[step + length] == '-')
        ++length;
    return length;
}

class Arranger {
  public:
    // mix_ is sized from bars_.size(), which is valid because bars_ is declared, and so built,
    // before mix_. stepSeconds_ is one sixteenth, so at 120 bpm it is 0.125 s. The seed depends on
    // songIndex, so each song has its own random stream.
    Arranger(const Song& song, const int songIndex)
        : song_(song), style_(song.style), bars_(readForm(song)),
          mix_(loopFrames(song.bpm, static_cast<int>(bars_.size()))), prng_(0x5EED0000u + songIndex),
          stepSeconds_(60.0 / song.bpm / 4.0) {
        // All patterns are checked here, before render, so a bad length throws before anything is
        // mixed.
        chords_ = readChords(bars_);
        checkPattern(style_.compPattern, "comp");
        checkPattern(style_.bassPattern, "bass");
        for (const char* drums : {style_.kick, style_.snare, style_.snareFill, style_.hat, style_.rim})
            checkPattern(drums, "drum");
    }

    Audio render() {
        // Only the melody feeds the echo bus, and only when the style's echo gain is positive.
        playLine(&Section::melody, style_.lead, style_.echoGain > 0 ? 1.0 : 0.0);
        playLine(&Section::counter, style_.counter, 0.0);
        playPad();
        playComp();
        playBass();
        playDrums();
        // Runs after every part has been added. It is also called when echoGain is zero, and then
        // every tap gain is zero.
        mix_.applyEcho(frameAt(style_.echoSteps), style_.echoGain);
        return mix_.finish();
    }

  private:
    std::size_t frameAt(const double step) const {
        // Accepts fractional steps such as echoSteps. For example, at 120 bpm step 3 lands at
        // 0.375 s worth of frames, rounded to the nearest frame.
        return static_cast<std::size_t>(std::llround(step * stepSeconds_ * kSampleRate));
    }

    // Downbeats a little louder than the steps between, with a touch of variation.
    double velocity(const int step) {
        // Steps are counted from the loop start. Every fourth step gets 1.0, other even steps 0.9,
        // and odd steps 0.82, each scaled by 0.95 + 0.05 × prng_.unit().
        const double accent = step % 4 == 0 ? 1.0 : step % 2 == 0 ? 0.9 : 0.82;
        return accent * (0.95 + 0.05 * prng_.unit());
    }

    void playNote(const Part& part, const int pitch, const int step, const int length, const double echo) {
        const Audio note =
            renderNote(part.instrument, pitch, length * stepSeconds_, velocity(step), prng_.next());
        mix_.add(note, frameAt(step), part.gain, part.pan, echo);
    }

    // line selects the melody or counter field of Section. A section with an empty line is skipped
    // bar by bar. All the bars are parsed into notes before any is played.
    void playLine(std::span<const char* const> Section::*line, const Part& part, const double echo) {
        if (part.instrument == Instrument::None) return;
        std::vector<NoteEvent> notes;
        for (std::size_t b = 0; b < bars_.size(); ++b) {
            const std::span<const char* const> bars = bars_[b].section->*line;
            const int first = static_cast<int>(b) * kStepsPerBar;
            if (bars.empty()) continue;
            parseBar(bars[bars_[b].bar], first, notes);
        }
        for (const NoteEvent& n : notes)
            playNote(part, n.pitch, n.step, n.length, echo);
    }

    void playPad() {
        if (style_.pad.instrument == Instrument::None) return;
        // Every chord tone sounds for the chord's whole span, folded above padLow.
        for (const ChordSpan& span : chords_)
            for (const int pitch : voicing(span.chord, style_.padLow))
                playNote(style_.pad, pitch, span.step, span.length, 0.0);
    }

    void playComp() {
        if (style_.comp.instrument == Instrument::None || style_.compPattern == nullptr) return;
        const std::string_view pattern = style_.compPattern;
        for (std::size_t b = 0; b < bars_.size(); ++b) {
            for (int s = 0; s < kStepsPerBar; ++s) {
                const char c = pattern[s];
                if (c == '.' || c == '-') continue;
                const int step = static_cast<int>(b) * kStepsPerBar + s;
                const std::vector<int> tones = voicing(chordAt(chords_, step).chord, style_.compLow);
                const int length = heldSteps(pattern, s);
                // 'X' strikes the whole voicing. '0'..'7' pick one tone: the digit modulo 4 gives
                // the index, and the digit over 4 adds an octave. So '5' plays tones[1] + 12. The
                // index also wraps by the voicing's size, so '3' on a three-note chord plays
                // tones[0].
                if (c == 'X') {
                    for (const int pitch : tones)
                        playNote(style_.comp, pitch, step, length, 0.0);
                } else if (c >= '0' && c <= '7') {
                    const int index = (c - '0') % 4;
                    const int pitch =
                        tones[static_cast<std::size_t>(index) % tones.size()] + ((c - '0') / 4) * 12;
                    playNote(style_.comp, pitch, step, length, 0.0);
                } else {
                    throw ScoreError(std::string("unknown comp step '") + c + "'");
                }
            }
        }
    }

    void playBass() {
        if (style_.bass.instrument == Instrument::None || style_.bassPattern == nullptr) return;
        const std::string_view pattern = style_.bassPattern;
        for (std::size_t b = 0; b < bars_.size(); ++b) {
            for (int s = 0; s < kStepsPerBar; ++s) {
                const char c = pattern[s];
                if (c == '.' || c == '-') continue;
                const int step = static_cast<int>(b) * kStepsPerBar + s;
                const ChordSpan& span = chordAt(chords_, step);
                // On the step where a new chord begins, the bass plays its root whatever the
                // pattern says. The pattern character is still validated below.
                const char symbol = span.step == step ? 'R' : c; // a chord change lands on its root
                if (std::string_view("R3578").find(c) == std::string_view::npos)
                    throw ScoreError(std::string("unknown bass step '") + c + "'");
                playNote(style_.bass, bassPitch(symbol, span.chord, style_.bassLow), step,
                         heldSteps(pattern, s), 0.0);
            }
        }
    }

    void playDrumLine(const Audio& sound, const char* pattern, const int barStep, const double pan,
                      const bool openHats = false) {
        if (pattern == nullptr) return;
        for (int s = 0; s < kStepsPerBar; ++s) {
            const char c = pattern[s];
            // Any character other than '.' counts as a hit, including '-'. 'o' hits are kept only
            // when openHats is true, and all other hits only when it is false. This lets one hat
            // pattern drive both hat sounds.
            if (c == '.' || (c == 'o') != openHats) continue;
            // 'X' is full strength. Other hits are 0.85 on a beat and 0.72 between beats.
            const double accent = c == 'X' ? 1.0 : (s % 4 == 0 ? 0.85 : 0.72);
            mix_.add(sound, frameAt(barStep + s), style_.drumGain * accent, pan, 0.0);
        }
    }

    void playDrums() {
        // Each drum is rendered once and reused for every hit.
        const Audio kick = renderDrum(Drum::Kick), snare = renderDrum(Drum::Snare),
                    hat = renderDrum(Drum::Hat), openHat = renderDrum(Drum::OpenHat),
                    crash = renderDrum(Drum::Crash), rim = renderDrum(Drum::Rim);
        for (std::size_t b = 0; b < bars_.size(); ++b) {
            const int barStep = static_cast<int>(b) * kStepsPerBar;
            // On the last bar of each section, the fill pattern replaces the snare pattern, when
            // the style has one.
            const bool fill = bars_[b].lastOfSection && style_.snareFill != nullptr;
            playDrumLine(kick, style_.kick, barStep, 0.0);
            playDrumLine(snare, fill ? style_.snareFill : style_.snare, barStep, 0.05);
            playDrumLine(hat, style_.hat, barStep, 0.3);
            // The same hat pattern again, playing only its 'o' steps with the open-hat sound.
            playDrumLine(openHat, style_.hat, barStep, 0.3, true);
            playDrumLine(rim, style_.rim, barStep, -0.2);
            // The crash marks the first bar of every section in the form, including repeated ones.
            if (style_.crashOnSection && bars_[b].firstOfSection)
                mix_.add(crash, frameAt(barStep), style_.drumGain * 0.8, -0.3, 0.0);
        }
    }

    const Song& song_;
    const Style& style_;
    std::vector<BarRef> bars_;
    std::vector<ChordSpan> chords_;
    LoopMix mix_;
    Prng prng_;
    double stepSeconds_;
};

// Throws std::out_of_range for a negative index or one past the table.
const Song& songAt(const int index) {
    const std::span<const Song> songs = songTable();
    if (index < 0 || static_cast<std::size_t>(index) >= songs.size())
        throw std::out_of_range("no song " + std::to_string(index));
    return songs[static_cast<std::size_t>(index)];
}

// Unlike readForm, this skips unknown letters silently, so the summary never throws for them.
int countBars(const Song& song) {
    int bars = 0;
    for (const char* letter = song.form; *letter != '\0'; ++letter) {
        const auto index = static_cast<std::size_t>(*letter - 'A');
        if (index < song.sections.size()) bars += static_cast<int>(song.sections[index].chords.size());
    }
    return bars;
}

} // namespace

SongSummary songSummary(const int index) {
    const Song& song = songAt(index);
    return {song.name, song.bpm, countBars(song)};
}

std::size_t loopFrames(const double bpm, const int bars) {
    // Assumes four beats per bar. For example, 8 bars at 120 bpm are 32 beats, which is 16 s worth
    // of frames, rounded.
    return static_cast<std::size_t>(std::llround(bars * 4 * 60.0 / bpm * kSampleRate));
}

Audio makeSong(const int index) {
    // A fresh Arranger per call. The same index always starts from the same prng seed.
    return Arranger(songAt(index), index).render();
}

} // namespace lcq::soundgen
