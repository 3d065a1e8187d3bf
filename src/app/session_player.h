#pragma once
// Plays a recorded session's input into the game in real time: before each frame the player carries
// out the script's commands up to the next frames it asks for, as the replay driver would, and when
// the script ends the game ends. Checks (`expect`, `until`) and the driver's set-up commands are not
// for watching and are passed over.
#include "platform/forwarding_platform.h"

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace lcq {

class SdlPlatform;

// One step of a session's input.
struct InputStep {
    enum Kind { kMouse, kButton, kKey, kPadButton, kPadAxis, kFrames, kDate, kClose } kind = kFrames;
    int x = 0, y = 0;     // kMouse
    int code = 0;         // kButton: kMouseLeft/kMouseRight; kKey: the key code; kPad*: the button, axis
    bool down = false;    // kButton, kKey, kPadButton
    int value = 0;        // kPadAxis
    long long frames = 0; // kFrames
    LocalDateTime date;   // kDate
};

struct SessionScript {
    std::uint32_t seed = 1;
    std::optional<LocalDateTime> date; // the date set before the first frame
    std::string saves;                 // the save folder named by `saves`, relative to the script
    std::vector<InputStep> steps;
    std::vector<std::string> skipped; // "line N: command" of the lines a watch passes over
    // Where the recorded session ended (its closing `expect scene` and `expect step`), if it says.
    std::optional<int> endScene, endStep;
    // "line N: TEXT" of a last line without its line end (a recording cut short while it was written),
    // which is left out; empty when the recording ends whole.
    std::string cutShort;
};

// No recording is larger (a session of hours is a few megabytes); reading stops there.
inline constexpr std::size_t kMaxRecordingBytes = 64 * 1024 * 1024;
inline constexpr std::size_t kMaxRecordingLine = 4096;

// Reads a script; nothing when a line that moves the game cannot be read, a line is no command of
// the replay driver (a line damaged when the disk filled), a line or the whole is longer than a
// recording holds (the message says which line and why).
std::optional<SessionScript> readSessionScript(std::istream& in, std::string& error);
// Reads a recording to watch: a regular file no larger than kMaxRecordingBytes whose script reads and
// holds frames to show; nothing otherwise, with the reason.
std::optional<SessionScript> readRecording(const std::filesystem::path& file, std::string& error);
// "2013-10-05" or "2013-10-05 14:03:09".
std::optional<LocalDateTime> parseDateTime(const std::string& day, const std::string& time);

class SessionPlayer final : public ForwardingPlatform {
  public:
    SessionPlayer(SdlPlatform& sdl, const SessionScript& script);
    // Before each frame: the input of the coming frame; 1 (as a closed window) once the script has
    // no more frames.
    int PumpMessages() override;
    long long framesPlayed() const { return played_; }

  private:
    SdlPlatform& sdl_;
    const SessionScript& script_;
    std::size_t next_ = 0;
    long long framesLeft_ = 0;
    long long played_ = 0;
    bool ended_ = false;
    int buttons_ = 0;
};

} // namespace lcq
