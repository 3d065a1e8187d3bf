#pragma once
// Records what the game reads of the player's input, frame by frame, as a replay script in the replay
// driver's own commands: the mouse, the keys and a game pad's buttons and sticks. It stands between the game
// and the real platform: every call passes through, and the input the game sees is taken once at the start of
// each frame (the first ClearScreen), so a frame reads one consistent mouse and keyboard however long it
// waits, and the script sets exactly that input before the same frame when it is played again.
#include "platform/forwarding_platform.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace lcq {

struct Game;

// The keys the game reads, with their names in replay scripts.
struct RecordedKey {
    int code;
    const char* name;
};
inline constexpr std::array<RecordedKey, 6> kRecordedKeys{{{kKeyEsc, "esc"},
                                                            {kKeyLeftShift, "lshift"},
                                                            {kKeyF1, "f1"},
                                                            {kKeyF2, "f2"},
                                                            {kKeyF4, "f4"},
                                                            {kKeyDelete, "delete"}}};

// What a session starts from, written at the top of its script.
struct SessionHeader {
    std::uint32_t seed = 1;
    LocalDateTime date;
    std::string savesFolder; // the copy of the save files, relative to the script ("NAME.data")
    std::string version;
    // Settings that change the game's timing (the comfort settings' game speed), as the script commands
    // that set them before the first frame.
    std::vector<std::string> timingSettings;
};

// "2013-10-05 14:03:09": the date as the replay script's `date` command reads it.
std::string formatDateTime(const LocalDateTime& d);

class InputRecorder final : public ForwardingPlatform {
  public:
    // Writes to `out` (the recorder closes it in finish()). `game` is read for the pacing the boot frame
    // measured and the scene the session ends on.
    InputRecorder(Platform& inner, const Game& game, std::FILE* out);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    void writeHeader(const SessionHeader& h);
    // Writes what is still held back and the scene the session ended on, and closes the file.
    void finish();
    // What a recording held back in memory while the disk refused it may grow to before the recording
    // stops (a session of hours writes a few megabytes).
    static constexpr std::size_t kMaxHeldBytes = 16 * 1024 * 1024;
    // Frames begun so far.
    long long frames() const { return framesBegun_; }
    const long long* framesPointer() const { return &framesBegun_; }
    // The lines reach the file after this many frames, and at least once a second.
    static constexpr int kFlushFrames = 60;

    int PumpMessages() override;
    void ClearScreen() override;
    int IsKeyDown(int keyCode) override;
    int GetMouseButtons() override { return now_.buttons; }
    void GetMousePosition(int& x, int& y) override {
        x = now_.x;
        y = now_.y;
    }
    LocalDateTime GetLocalDateTime() override;

  private:
    struct Input {
        int x = 0, y = 0, buttons = 0;
        std::array<bool, kRecordedKeys.size()> keys{};
        std::uint32_t padButtons = 0;
        std::array<int, kPadAxisCount> padAxes{};
    };
    void takeInput();
    // The commands that set `in` over what the script has set so far.
    void noteChanges(const Input& in);
    void endFrame();
    void writeRun();
    void line(const std::string& text);
    // Writes what is held; `last` at the end of the session, when nothing more can wait for room.
    void writeHeld(bool last = false);

    const Game& game_;
    std::FILE* out_;
    // The input the game reads this frame; the input the script has set so far, where the mouse, its
    // buttons and the keys are the player's own and a pad's buttons and sticks are written apart.
    Input now_, written_;
    bool anyInput_ = false;
    std::vector<std::string> frameCommands_; // what must be set before the frame now running
    long long framesBegun_ = 0;
    long long run_ = 0;                // frames run since the last command, not yet written
    int sinceFlush_ = 0;               // frames since the file was last flushed
    std::int64_t lastFlushMillis_ = 0; // the clock when the file was last flushed
    bool pacingWritten_ = false;
    bool closed_ = false; // the window was closed
    // Lines not yet in the file: they are written at each flush, and kept while the disk refuses them
    // (a full disk), so that the file holds whole lines only and nothing is lost once there is room.
    std::string held_;
    bool refused_ = false; // the disk refused a write and the player was told
    bool stopped_ = false; // held back beyond kMaxHeldBytes: the recording ended there
    LocalDateTime lastDate_;
};

} // namespace lcq
