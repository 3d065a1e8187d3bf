#include "platform/game_folder.h"

#include "platform/game_path.h"

#include <system_error>
#include <vector>

namespace lcq {

namespace fs = std::filesystem;

namespace {

constexpr char kFolderName[] = "luminous-card-quest";
// The folders of the game's data, which earlier versions copied: the pictures, the sounds and the texts
// of the languages other than Japanese.
constexpr const char* kDataFolders[] = {"DATA", "SE", "LANG"};

// Removes the player's copies of the installed files below `name` (DATA, SE or LANG), then the folders
// below it that are left empty, deepest first; the top folder itself goes too when it is left empty,
// except DATA/, where the save files live. A copy that cannot be removed is counted and left: the game
// plays on without it.
void removeCopies(const fs::path& installed, const fs::path& folder, const char* name, FolderResult& result) {
    const fs::path source = installed / name;
    const fs::path copies = folder / name;
    std::error_code ec;
    if (!fs::is_directory(source, ec) || !fs::is_directory(copies, ec)) return;
    std::vector<fs::path> subfolders;
    for (fs::recursive_directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path copy = copies / fs::relative(it->path(), source);
        std::error_code fileError;
        if (it->is_directory(fileError)) {
            subfolders.push_back(copy);
        } else if (fs::is_regular_file(fs::symlink_status(copy, fileError))) {
            if (fs::remove(copy, fileError) && !fileError)
                result.copiesRemoved += 1;
            else
                result.copiesKept += 1;
        }
    }
    for (auto it = subfolders.rbegin(); it != subfolders.rend(); ++it)
        if (fs::is_empty(*it, ec)) fs::remove(*it, ec);
    if (std::string_view(name) != "DATA" && fs::is_empty(copies, ec)) fs::remove(copies, ec);
}

} // namespace

fs::path playerGameFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / kFolderName;
    if (home && *home) return fs::path(home) / ".local" / "share" / kFolderName;
    return {};
}

GameData installedDataFor(const fs::path& program) {
    const fs::path dir = program.parent_path();
    const GameData candidates[] = {
        {(dir / ".." / "share" / "games" / kFolderName).lexically_normal(), DataPlace::kInstalled},
        {dir / "game", DataPlace::kBuildTree},
    };
    for (const GameData& candidate : candidates) {
        std::error_code ec;
        if (fs::is_regular_file(candidate.folder / kInstalledVersionFile, ec)) return candidate;
    }
    return {};
}

FolderResult prepareGameFolder(const fs::path& installed, const fs::path& folder) {
    FolderResult result;
    std::error_code ec;
    fs::create_directories(folder / "DATA", ec);
    if (ec || !fs::is_directory(folder / "DATA", ec)) {
        result.error = "cannot make " + utf8Path(folder / "DATA");
        return result;
    }
    for (const char* name : kDataFolders)
        removeCopies(installed, folder, name, result);
    if (result.copiesKept == 0) fs::remove(folder / kFolderVersionFile, ec);
    result.ok = true;
    return result;
}

} // namespace lcq
