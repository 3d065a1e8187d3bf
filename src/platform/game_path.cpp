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

} // namespace

std::filesystem::path resolveGamePath(std::string_view gameName) {
    const std::string written = normalise(gameName);
    std::filesystem::path asWritten(written);
    std::error_code ec;
    if (std::filesystem::exists(asWritten, ec)) return asWritten;

    std::filesystem::path found = asWritten.is_absolute() ? asWritten.root_path() : std::filesystem::path();
    for (const auto& part : asWritten.relative_path()) {
        found = findEntry(found, part.string());
        if (found.empty()) return asWritten;
    }
    return found;
}

} // namespace lcq
