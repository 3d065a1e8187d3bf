/*
 * Turns a game-style name into a path below the asset folder. It first fixes the separators, then
 * tries the path exactly as written, and only then walks it one part at a time, matching each part
 * against directory entries without regard to case. The asset folder is shared state:
 * setAssetFolder must run before resolveAssetPath for the folder to take effect.
 */
#include "platform/game_path.h"

#include <strings.h>

#include <string>
#include <system_error>

namespace lcq {

namespace {

// Strips a repeated leading "./" too: ".\SE\03" becomes "./SE/03" and then "SE/03".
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
    // Checking the exact name first means an exact match wins over one that differs only in case.
    if (std::filesystem::exists(dir / part, ec)) return dir / part;
    // An empty dir is listed as ".", but dir / name keeps the result relative, as it was given.
    for (std::filesystem::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (strcasecmp(name.c_str(), part.c_str()) == 0) return dir / name;
    }
    return {};
}

// The name found below `base` (the working folder when empty), part by part, ignoring case.
std::filesystem::path resolveBelow(const std::filesystem::path& base, std::string_view gameName) {
    const std::filesystem::path written(normalise(gameName));
    const std::filesystem::path asWritten = base.empty() ? written : base / written;
    std::error_code ec;
    if (std::filesystem::exists(asWritten, ec)) return asWritten;

    // An absolute name is walked from its root, a relative one from the asset folder.
    std::filesystem::path found = written.is_absolute() ? written.root_path() : base;
    for (const auto& part : written.relative_path()) {
        found = findEntry(found, part.string());
        // When any one part is missing, the walk gives up and the name is returned as written, not
        // partly resolved.
        if (found.empty()) return asWritten;
    }
    return found;
}

std::filesystem::path gAssetFolder;

} // namespace

void setAssetFolder(const std::filesystem::path& folder) {
    gAssetFolder = folder;
}

const std::filesystem::path& assetFolder() {
    return gAssetFolder;
}

std::filesystem::path resolveAssetPath(std::string_view gameName) {
    return resolveBelow(gAssetFolder, gameName);
}

std::string utf8Path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace lcq
