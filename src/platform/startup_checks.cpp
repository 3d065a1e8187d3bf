/*
 * Decides how start-up problems are reported. Advice for a missing display is picked by where the
 * game's data lies, the window code uses the driver helpers to retry a named display and reject
 * drivers that show nothing, and the font and picture messages turn the system's fileOpenProblem
 * answer into words.
 */
#include "platform/startup_checks.h"

#include "platform/game_path.h"

#include <system_error>

namespace lcq {

// kNone breaks out of the switch to the general advice below.
std::string noDisplayMessage(const DataPlace place) {
    switch (place) {
    case DataPlace::kBuildTree:
        return "No display found: run ./play from a desktop session, or try: xvfb-run -a ./play";
    case DataPlace::kInstalled:
        return "No display found: start Luminous Card Quest from your desktop's game menu, or run lcq in a "
               "terminal of your desktop session";
    case DataPlace::kNone:
        break;
    }
    return "No display found: run the game in a desktop session, or try it on a virtual display with "
           "xvfb-run -a";
}

std::string displayDriversToRetry(const char* display, const char* waylandDisplay) {
    std::string drivers;
    if (display && *display) drivers = "x11";
    // Empty values count as unset; with both set the result is "x11,wayland", X11 first.
    if (waylandDisplay && *waylandDisplay) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

bool refusesVideoDriver(const std::string_view driver, const char* requestedDriver) {
    const bool requested = requestedDriver && *requestedDriver;
    // A requested driver is taken even when it is "offscreen" or "dummy".
    return !requested && (driver == "offscreen" || driver == "dummy");
}

std::string fontProblem(const std::filesystem::path& fontFile) {
    const std::string why = fileOpenProblem(fontFile);
    if (why == "missing")
        return "the font " + fontFile.string() + " is missing: install the Debian package " + kFontPackage +
               " (sudo apt-get install " + kFontPackage + ")";
    // fileOpenProblem is empty when the file opens, so a font that opens yet failed to load is
    // called damaged.
    if (!why.empty()) return "cannot read the font " + fontFile.string() + ": " + why;
    return "the font " + fontFile.string() + " is damaged (reinstall the Debian package " + kFontPackage +
           ")";
}

std::string pictureProblem(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path pictures =
        assetFolder().empty() ? std::filesystem::current_path(error) : assetFolder();
    // The DATA check comes first, so running outside the game folder is named rather than each
    // picture it cannot find.
    if (!std::filesystem::is_directory(pictures / "DATA", error))
        return "there is no DATA folder in " + utf8Path(pictures) +
               ": run the game from its game folder (./play does)";
    const std::string why = fileOpenProblem(file);
    if (!why.empty()) return why;
    return "damaged (not a picture the game can read)";
}

} // namespace lcq
