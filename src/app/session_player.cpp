/*
 * Turns a recorded session's text into a list of input steps and plays them back one frame at a
 * time. readRecording checks the file, then readSessionScript reads it line by line: it strips '#'
 * comments, rejects damaged or unwatchable lines and expands clicks, key strokes and pad taps into
 * press, release and one-frame waits. SessionPlayer wraps the SDL platform. On each PumpMessages
 * call it applies every step up to the next frame count to the platform's scripted mouse, keys,
 * pad and clock, then lets one frame run. Its position in the steps, the pending frames and the
 * held mouse buttons carry over between calls.
 */
#include "app/session_player.h"

#include "app/input_recorder.h"
#include "platform/pad.h"
#include "platform/sdl_platform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace lcq {

namespace {

// Accepts only a whole base-10 number: "12" gives 12 and "-3" gives -3, while "" and "12x" fail
// because strtoll stops short of the end.
bool number(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtoll(s.c_str(), &end, 10);
    return end && *end == '\0';
}

// -1 for a name not in kRecordedKeys; the caller turns that into an unknown-key error.
int keyCode(const std::string& name) {
    for (const RecordedKey& k : kRecordedKeys)
        if (name == k.name) return k.code;
    return -1;
}

// Every command of the replay driver's scripts: a line that is none of them was damaged.
bool driverCommand(const std::string& op) {
    // Ops listed here but given no branch in readSessionScript go to its skipped list rather than
    // being rejected.
    static constexpr const char* kCommands[] = {
        "frames",         "move",   "click", "rclick", "press",    "release", "key",    "until",
        "rand",           "set",    "deck",  "sprite", "shot",     "state",   "expect", "expect-bytes",
        "expect-no-file", "enter",  "soak",  "place",  "autoplay", "print",   "close",  "seed",
        "date",           "pacing", "saves", "disk",   "pad"};
    for (const char* command : kCommands)
        if (op == command) return true;
    return false;
}

// A line as a message may quote it: control bytes shown as '?', and no longer than 80 characters.
std::string quoted(const std::string& line) {
    // A 100-character line keeps its first 80 characters and ends in ...\"; tabs stay, while other
    // control bytes and DEL become '?'.
    std::string text = line.substr(0, 80);
    for (char& c : text)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) c = '?';
    return "\"" + text + (line.size() > 80 ? "...\"" : "\"");
}

enum class LineRead { kLine, kLastWithoutEnd, kEnd, kLineTooLong, kTooLarge };

// The next line of `in` without its line end, reading no more than a recording can hold.
LineRead readLine(std::istream& in, std::string& text, std::size_t& total) {
    text.clear();
    for (;;) {
        const int c = in.get();
        if (c == std::char_traits<char>::eof())
            return text.empty() ? LineRead::kEnd : LineRead::kLastWithoutEnd;
        // total runs across all lines of one read and counts the newline too, so the whole input,
        // not each line, is held to kMaxRecordingBytes; the end of input is not counted.
        if (++total > kMaxRecordingBytes) return LineRead::kTooLarge;
        if (c == '\n') return LineRead::kLine;
        // A line of exactly kMaxRecordingLine characters passes, and the error comes only when one
        // more non-newline byte arrives. A '\r' before the newline stays in the text, and the
        // later word split treats it as space.
        if (text.size() >= kMaxRecordingLine) return LineRead::kLineTooLong;
        text += char(c);
    }
}

void frames(std::vector<InputStep>& steps, long long n) {
    InputStep s;
    s.kind = InputStep::kFrames;
    s.frames = n;
    steps.push_back(s);
}

// "pad press|release|tap BUTTON" or "pad axis AXIS VALUE" into steps; false when it is neither.
bool padSteps(const std::vector<std::string>& w, std::vector<InputStep>& steps) {
    InputStep s;
    long long value = 0;
    // A tap becomes press, one frame, release, one frame, so the game sees the button down for
    // exactly one frame.
    if (w.size() == 3 && (w[1] == "press" || w[1] == "release" || w[1] == "tap")) {
        const auto button = padButtonNamed(w[2]);
        if (!button) return false;
        s.kind = InputStep::kPadButton;
        s.code = *button;
        s.down = w[1] != "release";
        steps.push_back(s);
        if (w[1] == "tap") {
            frames(steps, 1);
            s.down = false;
            steps.push_back(s);
            frames(steps, 1);
        }
        return true;
    }
    // The value must fit a signed 16-bit axis, -32768 to 32767; anything else, or an unknown axis
    // name, fails the line.
    if (w.size() == 4 && w[1] == "axis" && number(w[3], value) && value >= -32768 && value <= 32767) {
        const auto axis = padAxisNamed(w[2]);
        if (!axis) return false;
        s.kind = InputStep::kPadAxis;
        s.code = *axis;
        s.value = int(value);
        steps.push_back(s);
        return true;
    }
    return false;
}

} // namespace

std::optional<LocalDateTime> parseDateTime(const std::string& day, const std::string& time) {
    LocalDateTime d;
    char end = 0;
    // The trailing %c is filled only when text follows the third number, which makes the count 4
    // and rejects the day. Without a time, hour, minute and second keep LocalDateTime's defaults.
    if (std::sscanf(day.c_str(), "%d-%d-%d%c", &d.year, &d.month, &d.day, &end) != 3) return std::nullopt;
    if (!time.empty() && std::sscanf(time.c_str(), "%d:%d:%d%c", &d.hour, &d.minute, &d.second, &end) != 3)
        return std::nullopt;
    return d;
}

std::optional<SessionScript> readSessionScript(std::istream& in, std::string& error) {
    SessionScript script;
    std::string text;
    // Set by the first step that lets a frame pass (frames, click, rclick, key, pad tap). It
    // decides whether a date is the starting clock or a step, and it turns a later seed into an
    // error.
    bool framesSeen = false;
    std::size_t total = 0;
    for (int lineNumber = 1;; ++lineNumber) {
        const LineRead read = readLine(in, text, total);
        if (read == LineRead::kEnd) break;
        if (read == LineRead::kTooLarge) {
            error = "larger than any recording (more than " + std::to_string(kMaxRecordingBytes) + " bytes)";
            return std::nullopt;
        }
        if (read == LineRead::kLineTooLong) {
            error = "line " + std::to_string(lineNumber) + " is longer than any command of a recording";
            return std::nullopt;
        }
        const std::string whole = text;
        // Everything from '#' on is a comment; a line left with no words is skipped, even a last
        // line that was cut short.
        if (const std::size_t hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream split(text);
        std::vector<std::string> w;
        for (std::string word; split >> word;)
            w.push_back(word);
        if (w.empty()) continue;
        // The recorder ends every line: a last one without its end was cut short as it was written.
        if (read == LineRead::kLastWithoutEnd) {
            script.cutShort = "line " + std::to_string(lineNumber) + ": " + quoted(whole);
            break;
        }
        const std::string& op = w[0];
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        if (!driverCommand(op))
            return fail(quoted(whole) + " is no command of a recording (a line damaged as it was written?)");
        long long a = 0, b = 0;
        InputStep s;
        if (op == "frames") {
            // "frames 0" is accepted and still counts as the first frame for date and seed, though
            // it lets no frame pass.
            if (w.size() != 2 || !number(w[1], a) || a < 0) return fail("frames N");
            frames(script.steps, a);
            framesSeen = true;
        } else if (op == "move" || op == "click" || op == "rclick") {
            if (w.size() != 3 || !number(w[1], a) || !number(w[2], b)) return fail(op + " X Y");
            s.kind = InputStep::kMouse;
            s.x = int(a), s.y = int(b);
            script.steps.push_back(s);
            if (op != "move") {
                // As the driver clicks: a frame up, a frame down, a frame up again.
                InputStep button;
                button.kind = InputStep::kButton;
                button.code = op == "click" ? kMouseLeft : kMouseRight;
                frames(script.steps, 1);
                button.down = true;
                script.steps.push_back(button);
                frames(script.steps, 1);
                button.down = false;
                script.steps.push_back(button);
                frames(script.steps, 1);
                framesSeen = true;
            }
        } else if (op == "press" || op == "release" || op == "key") {
            if (w.size() != 2) return fail(op + " KEY");
            // "left" and "right" name mouse buttons, anything else a key from kRecordedKeys; key
            // is a press and a release one frame apart, like a click without the move.
            const bool mouse = w[1] == "left" || w[1] == "right";
            s.kind = mouse ? InputStep::kButton : InputStep::kKey;
            s.code = mouse ? (w[1] == "left" ? kMouseLeft : kMouseRight) : keyCode(w[1]);
            if (s.code < 0) return fail("unknown key " + w[1]);
            s.down = op != "release";
            script.steps.push_back(s);
            if (op == "key") {
                frames(script.steps, 1);
                s.down = false;
                script.steps.push_back(s);
                frames(script.steps, 1);
                framesSeen = true;
            }
        } else if (op == "pad") {
            if (!padSteps(w, script.steps))
                return fail("pad press|release|tap BUTTON, or pad axis AXIS VALUE");
            // Only a tap waits frames; reading w[1] is safe here because padSteps has refused any
            // line shorter than three words.
            framesSeen = framesSeen || w[1] == "tap";
        } else if (op == "date") {
            const auto d = parseDateTime(w.size() > 1 ? w[1] : "", w.size() > 2 ? w[2] : "");
            if (!d || w.size() > 3) return fail("date YYYY-MM-DD [HH:MM:SS]");
            // Before any frame, the date becomes the clock the watch starts with; after one, it is
            // a step applied when playback reaches it.
            if (!framesSeen) {
                script.date = *d;
            } else {
                s.kind = InputStep::kDate;
                s.date = *d;
                script.steps.push_back(s);
            }
        } else if (op == "seed") {
            if (w.size() != 2 || !number(w[1], a) || a < 0 || a > 0xffffffffll) return fail("seed N");
            if (framesSeen) return fail("seed after the first frame cannot be watched");
            script.seed = std::uint32_t(a);
        } else if (op == "saves") {
            if (w.size() != 2) return fail("saves FOLDER");
            script.saves = w[1];
        } else if (op == "close") {
            s.kind = InputStep::kClose;
            script.steps.push_back(s);
        } else if (op == "expect" && w.size() == 3 && (w[1] == "scene" || w[1] == "step") &&
                   number(w[2], a)) {
            (w[1] == "scene" ? script.endScene : script.endStep) = int(a);
        } else if (op == "until" || op == "autoplay" || op == "soak") {
            // These decide their frames by what the game shows; a watch cannot follow them.
            return fail(op + " cannot be watched");
        } else {
            script.skipped.push_back("line " + std::to_string(lineNumber) + ": " + op);
        }
    }
    return script;
}

std::optional<SessionScript> readRecording(const std::filesystem::path& file, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) {
        error = "there is no such file";
        return std::nullopt;
    }
    if (status.type() == fs::file_type::directory) {
        error = "a folder, not a recording (the recording is the .replay file)";
        return std::nullopt;
    }
    if (status.type() != fs::file_type::regular) {
        error = "not a file the game records (a device or a pipe)";
        return std::nullopt;
    }
    // Refused by size before reading; readLine still counts bytes in case the file grows while it
    // is being read.
    if (fs::file_size(file, ec) > kMaxRecordingBytes) {
        error = "larger than any recording (more than " + std::to_string(kMaxRecordingBytes) + " bytes)";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::optional<SessionScript> script = readSessionScript(in, error);
    if (!script) return std::nullopt;
    // A script with no frame count above zero would end at the first pump, so it is refused.
    const bool anyFrames = std::any_of(script->steps.begin(), script->steps.end(), [](const InputStep& s) {
        return s.kind == InputStep::kFrames && s.frames > 0;
    });
    if (!anyFrames) {
        error = "holds no frames to show: empty, or not a recording of the game";
        return std::nullopt;
    }
    return script;
}

SessionPlayer::SessionPlayer(SdlPlatform& sdl, const SessionScript& script)
    : ForwardingPlatform(sdl), sdl_(sdl), script_(script) {}

int SessionPlayer::PumpMessages() {
    // The real window is pumped first; a close there, or a script that has already ended, returns
    // 1 without touching the steps.
    const int closed = inner_.PumpMessages();
    if (closed || ended_) return 1;
    // All steps between two frame counts take effect in this one call, before the frame runs. With
    // "frames 3", the call that reads it and the next two return 0, and the fourth applies what
    // follows.
    while (framesLeft_ == 0 && next_ < script_.steps.size()) {
        const InputStep& s = script_.steps[next_++];
        switch (s.kind) {
        case InputStep::kMouse:
            sdl_.setScriptedMouse(s.x, s.y, buttons_);
            break;
        case InputStep::kButton:
            // buttons_ is a bit mask of held buttons: a press ORs the code in and a release clears
            // it, and a kMouse step passes the same mask along with the new position.
            buttons_ = s.down ? (buttons_ | s.code) : (buttons_ & ~s.code);
            sdl_.setScriptedButtons(buttons_);
            break;
        case InputStep::kKey:
            sdl_.setScriptedKey(s.code, s.down);
            break;
        case InputStep::kPadButton:
            sdl_.setPadButton(kPadButtonUses[s.code].name, s.down);
            break;
        case InputStep::kPadAxis:
            sdl_.setPadAxis(kPadAxisNames[s.code], s.value);
            break;
        case InputStep::kFrames:
            framesLeft_ = s.frames;
            break;
        case InputStep::kDate:
            sdl_.setFixedDateTime(s.date);
            break;
        case InputStep::kClose:
            // Jumping to the end leaves framesLeft_ at 0, so this same call ends the session.
            next_ = script_.steps.size();
            break;
        }
    }
    if (framesLeft_ == 0) {
        // ended_ stays set, so every later call returns 1 as well.
        ended_ = true;
        return 1;
    }
    --framesLeft_;
    ++played_;
    return 0;
}

} // namespace lcq
