#pragma once
// What the game program checks before it starts, and the messages that name the cause when a check
// fails: a display to show the window on, the game folder held by one game at a time, the font.
#include "platform/game_folder.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace lcq {

// The game program's answer when no display can be opened, with advice that fits how it was started:
// the build ./play made (./play says the same), the installed game, or any other way.
std::string noDisplayMessage(DataPlace place);

// SDL tries its video drivers in turn and takes the first that starts: a display whose connection fails
// for a moment (a busy X server turning a connection away) makes it fall through to a driver that
// shows nothing. The drivers of the displays the environment names (DISPLAY: "x11", WAYLAND_DISPLAY:
// "wayland"), as SDL's driver hint lists them, to ask for again by name; empty when it names none.
std::string displayDriversToRetry(const char* display, const char* waylandDisplay);
// The waits before each new attempt: about three seconds in all before the game says there is no display.
inline constexpr int kDisplayRetryMillis[] = {100, 200, 400, 800, 1600};

// True for SDL's video drivers that show nothing: the game refuses them unless the player asked for
// a driver by name (SDL_VIDEODRIVER set), as SDL falls back to them when no display opens.
bool refusesVideoDriver(std::string_view driver, const char* requestedDriver);

// The lock that keeps a second game off a game folder, held until the program ends: on the folder
// itself on Linux (nothing in it can be deleted to take the lock away), on "lcq.lock" in `folder` on
// Windows (opened without delete sharing: it cannot be deleted while the game runs). kLocked, kInUse
// (another game holds it), or kLockFailed (the lock cannot be taken there; the game runs on without it).
enum class FolderLock { kLocked, kInUse, kLockFailed };
FolderLock lockGameFolder(const std::filesystem::path& folder);

// The Debian package that holds the game's font, and a message naming why the font file cannot be
// opened: missing (with the package to install), permission denied, or damaged.
inline constexpr const char* kFontPackage = "fonts-ipafont-gothic";
std::string fontProblem(const std::filesystem::path& fontFile);

// Why a picture file cannot be loaded: missing, permission denied or damaged (empty or not a
// picture); when the folder of the pictures has no DATA folder, that the game must run from its game
// folder.
std::string pictureProblem(const std::filesystem::path& file);

// Why a file cannot be opened for reading: "missing", "permission denied", another reason, or nothing
// when it opens.
std::string fileOpenProblem(const std::filesystem::path& file);

} // namespace lcq
