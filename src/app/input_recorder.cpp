#include "app/input_recorder.h"

#include "platform/os.h"
#include "platform/pad.h"
#include "state/game.h"

#include <cerrno>
#include <cstring>

namespace lcq {

namespace {

bool sameDate(const LocalDateTime& a, const LocalDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

} // namespace

std::string formatDateTime(const LocalDateTime& d) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour,
                  d.minute, d.second);
    return text;
}

InputRecorder::InputRecorder(Platform& inner, const Game& game, std::FILE* out)
    : ForwardingPlatform(inner), game_(game), out_(out) {}

InputRecorder::~InputRecorder() {
    finish();
}

void InputRecorder::writeHeader(const SessionHeader& h) {
    line("# A session of ルミナスカードＱＵＥＳＴ体験版 " + h.version + ", recorded by the game.");
    line("# Play it again: lcq-replay --game-dir COPY_OF_THE_GAME_FOLDER THIS_FILE; watch it: lcq --watch "
         "THIS_FILE");
    if (!h.savesFolder.empty()) line("saves " + h.savesFolder);
    line("seed " + std::to_string(h.seed));
    line("date " + formatDateTime(h.date));
    // Settings that change the game's timing stand before the first frame.
    if (h.timingSettings.empty()) line("# timing settings: none");
    for (const std::string& setting : h.timingSettings)
        line(setting);
    lastDate_ = h.date;
    writeHeld();
}

int InputRecorder::PumpMessages() {
    const int closed = inner_.PumpMessages();
    if (closed) closed_ = true;
    return closed;
}

void InputRecorder::ClearScreen() {
    // The first thing each frame does: the frame before has ended, this one's input is taken.
    if (framesBegun_ > 0) endFrame();
    takeInput();
    ++framesBegun_;
    inner_.ClearScreen();
}

int InputRecorder::IsKeyDown(int keyCode) {
    for (std::size_t i = 0; i < kRecordedKeys.size(); ++i)
        if (kRecordedKeys[i].code == keyCode) return now_.keys[i] ? 1 : 0;
    return 0;
}

LocalDateTime InputRecorder::GetLocalDateTime() {
    const LocalDateTime d = inner_.GetLocalDateTime();
    if (!sameDate(d, lastDate_)) {
        frameCommands_.push_back("date " + formatDateTime(d));
        lastDate_ = d;
    }
    return d;
}

void InputRecorder::takeInput() {
    Input seen;
    inner_.GetMousePosition(seen.x, seen.y);
    seen.buttons = inner_.GetMouseButtons() & (kMouseLeft | kMouseRight);
    for (std::size_t i = 0; i < kRecordedKeys.size(); ++i)
        seen.keys[i] = inner_.IsKeyDown(kRecordedKeys[i].code) != 0;
    now_ = seen;
    // The pacing the boot frame measured stands before everything that follows it.
    if (framesBegun_ == 1 && !pacingWritten_) {
        frameCommands_.push_back("pacing " + std::to_string(game_.shell.flipTimeSum));
        pacingWritten_ = true;
    }
    // What the pad stands for is written as the pad's own input, which moves its pointer again when the
    // recording plays; the mouse is written where the mouse itself stands.
    const PadInput pad = inner_.GetPadInput();
    Input in = seen;
    if (pad.pointer) {
        in.x = pad.mouseX;
        in.y = pad.mouseY;
    }
    in.buttons &= ~padMouseButtons(pad.buttons);
    for (std::size_t i = 0; i < kRecordedKeys.size(); ++i)
        in.keys[i] = seen.keys[i] && !padHoldsKey(pad.buttons, kRecordedKeys[i].code);
    in.padButtons = pad.buttons & kRecordedPadButtons;
    in.padAxes = pad.axes;
    noteChanges(in);
}

void InputRecorder::noteChanges(const Input& in) {
    if (!anyInput_ || in.x != written_.x || in.y != written_.y)
        frameCommands_.push_back("move " + std::to_string(in.x) + " " + std::to_string(in.y));
    const std::pair<int, const char*> buttons[] = {{kMouseLeft, "left"}, {kMouseRight, "right"}};
    for (const auto& [bit, name] : buttons)
        if ((in.buttons & bit) != (written_.buttons & bit))
            frameCommands_.push_back(std::string(in.buttons & bit ? "press " : "release ") + name);
    for (std::size_t i = 0; i < kRecordedKeys.size(); ++i)
        if (in.keys[i] != written_.keys[i])
            frameCommands_.push_back(std::string(in.keys[i] ? "press " : "release ") + kRecordedKeys[i].name);
    for (int b = 0; b < kPadButtonCount; ++b) {
        const bool held = in.padButtons & padBit(b);
        if (held != ((written_.padButtons & padBit(b)) != 0))
            frameCommands_.push_back(std::string(held ? "pad press " : "pad release ") +
                                     kPadButtonUses[b].name);
    }
    for (int a = 0; a < kPadAxisCount; ++a)
        if (in.padAxes[std::size_t(a)] != written_.padAxes[std::size_t(a)])
            frameCommands_.push_back(std::string("pad axis ") + kPadAxisNames[a] + " " +
                                     std::to_string(in.padAxes[std::size_t(a)]));
    written_ = in;
    anyInput_ = true;
}

void InputRecorder::endFrame() {
    if (frameCommands_.empty()) {
        ++run_;
    } else {
        writeRun();
        for (const std::string& c : frameCommands_)
            line(c);
        frameCommands_.clear();
        run_ = 1;
    }
    // At least once a second, counted in frames and on the clock (a slow display runs fewer frames).
    const std::int64_t now = inner_.GetMillis();
    if (++sinceFlush_ >= kFlushFrames || now - lastFlushMillis_ >= 1000) {
        writeRun();
        writeHeld();
        sinceFlush_ = 0;
        lastFlushMillis_ = now;
    }
}

void InputRecorder::writeRun() {
    if (run_ > 0) line("frames " + std::to_string(run_));
    run_ = 0;
}

void InputRecorder::line(const std::string& text) {
    if (!out_ || stopped_) return;
    held_ += text;
    held_ += '\n';
}

// Straight to the file (os::writeDirect, past stdio's buffer), so that what a failed write did not take
// stays in held_ byte for byte and follows once there is room.
void InputRecorder::writeHeld(const bool last) {
    if (!out_ || held_.empty()) return;
    errno = 0;
    held_.erase(0, os::writeDirect(out_, held_.data(), held_.size()));
    if (held_.empty()) {
        if (refused_)
            std::fprintf(stderr, "lcq: the recording of this session is written again; nothing was lost\n");
        refused_ = false;
        return;
    }
    const int error = errno;
    if (!refused_ && !last)
        std::fprintf(stderr,
                     "lcq: the disk refused the recording of this session at frame %lld (%s); it is kept in "
                     "memory until there is room\n",
                     framesBegun_, std::strerror(error));
    refused_ = true;
    if (held_.size() > kMaxHeldBytes && !last) {
        std::fprintf(stderr, "lcq: the recording of this session stops at frame %lld: the disk stayed full\n",
                     framesBegun_);
        held_.clear();
        held_.shrink_to_fit();
        stopped_ = true;
    }
}

void InputRecorder::finish() {
    if (!out_) return;
    if (framesBegun_ > 0) endFrame();
    writeRun();
    // A date the game read after its last frame, as the loop was ending, is of no use to a replay.
    if (closed_) line("close");
    line("# where the session ended");
    line("expect scene " + std::to_string(game_.shell.currentScene));
    line("expect step " + std::to_string(game_.shell.sceneStep));
    writeHeld(true);
    if (!held_.empty() || stopped_)
        std::fprintf(stderr, "lcq: the recording of this session ends early: the disk refused its last %s\n",
                     stopped_ ? "frames" : "lines");
    std::fclose(out_);
    out_ = nullptr;
}

} // namespace lcq
