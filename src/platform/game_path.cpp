#include "platform/game_path.h"

#include <strings.h>

#include <string>
#include <system_error>

namespace lcq {

namespace {

std::string normalise(std::string_view name) {
    std::string s(name);
    for (char& c : s)
        if (c == '\\') c = '/';
    while (s.rfind("./", 0) == 0)
        s.erase(0, 2);
    return s;
}

// The entry of `dir` whose name equals `part` ignoring case; an exact match wins.
std::filesystem::path findEntry(const std::filesystem::path& dir, const std::string& part) {
    std::error_code ec;
    if (std::filesystem::exists(dir / part, ec)) return dir / part;
    for (std::filesystem::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (strcasecmp(name.c_str(), part.c_str()) == 0) return dir / name;
    }
    return {};
}

// `written` (relative) found part by part in `base` ignoring case, or empty.
std::filesystem::path findIn(const std::filesystem::path& base, const std::filesystem::path& written) {
    std::error_code ec;
    if (std::filesystem::exists(base / written, ec)) return base / written;
    std::filesystem::path found = base;
    for (const auto& part : written) {
        found = findEntry(found, part.string());
        if (found.empty()) return {};
    }
    return found;
}

std::filesystem::path gGameFilesFolder;

} // namespace

std::filesystem::path resolveGamePath(std::string_view gameName) {
    const std::filesystem::path asWritten(normalise(gameName));
    if (asWritten.is_absolute()) {
        const std::filesystem::path found = findIn(asWritten.root_path(), asWritten.relative_path());
        return found.empty() ? asWritten : found;
    }
    std::filesystem::path found = findIn({}, asWritten);
    if (found.empty() && !gGameFilesFolder.empty()) found = findIn(gGameFilesFolder, asWritten);
    return found.empty() ? asWritten : found;
}

void setGameFilesFolder(const std::filesystem::path& folder) {
    gGameFilesFolder = folder;
}

std::string utf8Path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace lcq
