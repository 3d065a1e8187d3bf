#include "platform/startup_checks.h"

#include <system_error>

namespace lcq {

bool refusesVideoDriver(const std::string_view driver, const char* requestedDriver) {
    const bool requested = requestedDriver && *requestedDriver;
    return !requested && (driver == "offscreen" || driver == "dummy");
}

std::string fontProblem(const std::filesystem::path& fontFile) {
    const std::string why = fileOpenProblem(fontFile);
    if (why == "missing")
        return "the font " + fontFile.string() + " is missing: install the Debian package " + kFontPackage +
               " (sudo apt-get install " + kFontPackage + ")";
    if (!why.empty()) return "cannot read the font " + fontFile.string() + ": " + why;
    return "the font " + fontFile.string() + " is damaged (reinstall the Debian package " + kFontPackage +
           ")";
}

std::string pictureProblem(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_directory("DATA", error))
        return "there is no DATA folder in " + std::filesystem::current_path(error).string() +
               ": run the game from its game folder (./play does)";
    const std::string why = fileOpenProblem(file);
    if (!why.empty()) return why;
    return "damaged (not a picture the game can read)";
}

} // namespace lcq
