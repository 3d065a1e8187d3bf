/*
 * Reads the written score into timed events. Each bar string is split on spaces into tokens. A
 * note token is a pitch, a colon and a length in sixteenths; a chord token is a root letter plus a
 * quality suffix looked up in a fixed table. parsePitch and parseChord both read the letter
 * through readPitchClass. Any malformed input ends in fail, which throws ScoreError quoting the
 * offending text.
 */
#include "score.h"

#include <charconv>
#include <string>

namespace lcq::soundgen {

namespace {

struct ChordQuality {
    std::string_view suffix;
    std::vector<int> intervals;
};

// Suffixes are matched exactly, in table order, and the empty suffix is a plain major triad;
// intervals may pass 12, as add9's 14 does.
const ChordQuality kQualities[] = {
    {"", {0, 4, 7}},         // 0 major
    {"m", {0, 3, 7}},        // 1 minor
    {"7", {0, 4, 7, 10}},    // 2 dominant seventh
    {"maj7", {0, 4, 7, 11}}, // 3 major seventh
    {"m7", {0, 3, 7, 10}},   // 4 minor seventh
    {"sus4", {0, 5, 7}},     // 5 suspended fourth
    {"dim", {0, 3, 6}},      // 6 diminished
    {"aug", {0, 4, 8}},      // 7 augmented
    {"6", {0, 4, 7, 9}},     // 8 major sixth
    {"add9", {0, 4, 7, 14}}, // 9 major with added ninth
};
static_assert(std::size(kQualities) == 10);

[[noreturn]] void fail(const std::string_view what, const std::string_view text) {
    throw ScoreError(std::string(what) + ": \"" + std::string(text) + "\"");
}

// Reads a letter and an optional sharp or flat; returns the pitch class, advancing `pos`.
int readPitchClass(const std::string_view text, std::size_t& pos) {
    static constexpr int kLetterClass[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (pos >= text.size() || text[pos] < 'A' || text[pos] > 'G') fail("expected a note letter", text);
    int pc = kLetterClass[text[pos] - 'A'];
    ++pos;
    // An accidental can push the class to -1 (Cb) or 12 (B#); callers decide whether to fold it.
    if (pos < text.size() && text[pos] == '#') {
        ++pc;
        ++pos;
    } else if (pos < text.size() && text[pos] == 'b') {
        --pc;
        ++pos;
    }
    return pc;
}

std::vector<std::string_view> splitSpaces(const std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
        const std::size_t end = text.find(' ', pos);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > pos) parts.push_back(text.substr(pos, stop - pos));
        pos = stop;
    }
    return parts;
}

int parseLength(const std::string_view token, const std::string_view digits) {
    int value = 0;
    // from_chars must consume every character, so "4x" or an empty length fails, and lengths stay
    // within 1..kStepsPerBar.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value <= 0 || value > kStepsPerBar)
        fail("bad note length", token);
    return value;
}

} // namespace

int parsePitch(const std::string_view text) {
    std::size_t pos = 0;
    const int pc = readPitchClass(text, pos);
    // Exactly one octave digit 0..8 must follow, so both "C" and "C10" fail.
    if (pos + 1 != text.size() || text[pos] < '0' || text[pos] > '8') fail("bad pitch", text);
    // Octave n starts at (n+1)*12: C4 gives 60, F#5 gives 72+6 = 78, Cb4 gives 59.
    return (text[pos] - '0' + 1) * 12 + pc;
}

void parseBar(const std::string_view bar, const int firstStep, std::vector<NoteEvent>& out) {
    int used = 0;
    for (const std::string_view token : splitSpaces(bar)) {
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) fail("note without a length", token);
        const std::string_view what = token.substr(0, colon);
        const int length = parseLength(token, token.substr(colon + 1));
        if (what == "-") {
            // A tie extends the last note only if that note ends at the current step: "E5:4 -:4"
            // gives one note of length 8, but "E5:4 r:4 -:4" fails.
            if (out.empty() || out.back().step + out.back().length != firstStep + used)
                fail("tie without a note before it", token);
            out.back().length += length;
        } else if (what != "r") {
            out.push_back({firstStep + used, length, parsePitch(what)});
        }
        used += length;
    }
    // The total is checked only after the last token, so a bar that overruns fails here too.
    if (used != kStepsPerBar) fail("bar does not fill " + std::to_string(kStepsPerBar) + " steps", bar);
}

Chord parseChord(const std::string_view name) {
    std::size_t pos = 0;
    // Adding 12 before the modulo folds Cb to 11 rather than -1.
    const int pc = (readPitchClass(name, pos) + 12) % 12;
    const std::string_view suffix = name.substr(pos);
    for (const ChordQuality& q : kQualities)
        if (q.suffix == suffix) return {pc, q.intervals};
    fail("unknown chord", name);
}

std::vector<TimedChord> parseChordBar(const std::string_view bar) {
    const std::vector<std::string_view> names = splitSpaces(bar);
    const int count = static_cast<int>(names.size());
    // The count must divide 16 evenly: "F G" gives chords at steps 0 and 8, and three chords fail
    // because 16 % 3 is 1.
    if (count == 0 || kStepsPerBar % count != 0) fail("a bar holds 1, 2 or 4 chords", bar);
    std::vector<TimedChord> chords;
    for (int i = 0; i < count; ++i)
        chords.push_back({i * kStepsPerBar / count, parseChord(names[i])});
    return chords;
}

} // namespace lcq::soundgen
