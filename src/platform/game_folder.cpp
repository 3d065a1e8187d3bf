#include "platform/game_folder.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace lcq {

namespace fs = std::filesystem;

namespace {

constexpr char kFolderName[] = "luminous-card-quest";
// The folders of the installed data the game loads from: the pictures, the sounds and the texts of
// the languages other than Japanese.
constexpr const char* kCopiedFolders[] = {"DATA", "SE", "LANG"};

// The installed version file's text and a token for the build that made it (its modification time):
// a rebuilt game of the same version still refreshes the player's copy.
struct Stamp {
    std::string version;
    std::string build;
};

bool readStamp(const fs::path& file, Stamp& stamp, bool withBuild) {
    std::ifstream in(file);
    if (!in) return false;
    in >> stamp.version;
    if (withBuild) in >> stamp.build;
    return !stamp.version.empty();
}

std::string buildToken(const fs::path& versionFile) {
    std::error_code ec;
    const auto time = fs::last_write_time(versionFile, ec);
    return ec ? std::string("0") : std::to_string(static_cast<long long>(time.time_since_epoch().count()));
}

// Copies one file through a temporary name beside the target and makes the copy writable by its owner.
bool copyOne(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    fs::path temp = to;
    temp += ".new";
    fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    if (!ec) fs::rename(temp, to, ec);
    if (ec) {
        fs::remove(temp, ec);
        error = "cannot copy " + from.string() + " to " + to.string();
        return false;
    }
    return true;
}

// Copies the installed pictures and sounds: all of them, or only those missing from the folder.
bool copyData(const fs::path& installed, const fs::path& folder, bool all, FolderResult& result) {
    for (const char* name : kCopiedFolders) {
        const fs::path source = installed / name;
        std::error_code ec;
        if (!fs::is_directory(source, ec)) continue;
        std::vector<fs::path> files;
        for (fs::recursive_directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path target = folder / name / fs::relative(it->path(), source);
            if (it->is_directory()) {
                fs::create_directories(target, ec);
            } else if (it->is_regular_file()) {
                files.push_back(it->path());
            }
        }
        if (ec) {
            result.error = "cannot read " + source.string();
            return false;
        }
        fs::create_directories(folder / name, ec);
        for (const fs::path& file : files) {
            const fs::path target = folder / name / fs::relative(file, source);
            if (!all && fs::exists(target, ec)) continue;
            if (!copyOne(file, target, result.error)) return false;
            result.filesCopied += 1;
        }
    }
    return true;
}

bool writeFolderStamp(const fs::path& folder, const Stamp& stamp, std::string& error) {
    const fs::path file = folder / kFolderVersionFile;
    fs::path temp = file;
    temp += ".new";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << stamp.version << ' ' << stamp.build << '\n';
        out.flush();
        if (!out) {
            error = "cannot write " + file.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) error = "cannot write " + file.string();
    return !ec;
}

} // namespace

fs::path playerGameFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / kFolderName;
    if (home && *home) return fs::path(home) / ".local" / "share" / kFolderName;
    return {};
}

fs::path installedDataFor(const fs::path& program) {
    const fs::path dir = program.parent_path();
    const fs::path candidates[] = {(dir / ".." / "share" / "games" / kFolderName).lexically_normal(),
                                   dir / "game"};
    for (const fs::path& candidate : candidates) {
        std::error_code ec;
        if (fs::is_regular_file(candidate / kInstalledVersionFile, ec)) return candidate;
    }
    return {};
}

int compareVersions(std::string_view a, std::string_view b) {
    while (!a.empty() || !b.empty()) {
        auto part = [](std::string_view& s) {
            unsigned long value = 0;
            const auto dot = s.find('.');
            const std::string_view digits = s.substr(0, dot);
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
            s = dot == std::string_view::npos ? std::string_view{} : s.substr(dot + 1);
            return value;
        };
        const unsigned long x = part(a), y = part(b);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

FolderResult prepareGameFolder(const fs::path& installed, const fs::path& folder) {
    FolderResult result;
    Stamp source;
    const fs::path versionFile = installed / kInstalledVersionFile;
    if (!readStamp(versionFile, source, false)) {
        result.error = "no game version in " + versionFile.string();
        return result;
    }
    source.build = buildToken(versionFile);

    std::error_code ec;
    const bool existed = fs::is_directory(folder, ec);
    fs::create_directories(folder, ec);
    if (ec) {
        result.error = "cannot make " + folder.string();
        return result;
    }
    Stamp filled;
    const bool stamped = readStamp(folder / kFolderVersionFile, filled, true);
    const int order = stamped ? compareVersions(source.version, filled.version) : 1;
    const bool sameBuild = stamped && order == 0 && source.build == filled.build;

    if (order < 0) {
        result.action = FolderAction::KeptNewer;
        result.ok = copyData(installed, folder, false, result);
        return result;
    }
    if (sameBuild) {
        result.ok = copyData(installed, folder, false, result);
        result.action = result.filesCopied > 0 ? FolderAction::Completed : FolderAction::UpToDate;
        return result;
    }
    result.action = existed ? FolderAction::Refreshed : FolderAction::Created;
    result.ok = copyData(installed, folder, true, result) && writeFolderStamp(folder, source, result.error);
    return result;
}

} // namespace lcq
