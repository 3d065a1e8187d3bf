#pragma once
// The player's game folder. An installed game keeps its pictures and sounds read-only in one place
// (/usr/share/games/luminous-card-quest); the game itself needs them writable beside its save files,
// so each player gets a folder of their own that starts as a copy of the installed ones.
#include <filesystem>
#include <string>
#include <string_view>

namespace lcq {

// The installed pictures and sounds carry a file of this name holding the game's version.
inline constexpr char kInstalledVersionFile[] = "VERSION";
// The player's folder remembers which installed version (and which build of it) it was filled from.
inline constexpr char kFolderVersionFile[] = ".game-version";

// ${XDG_DATA_HOME:-$HOME/.local/share}/luminous-card-quest; an XDG_DATA_HOME that is empty or not an
// absolute path is ignored, as the XDG rules say. Empty when neither variable gives a folder.
std::filesystem::path playerGameFolder(const char* xdgDataHome, const char* home);

// Where the pictures and sounds of the program at `program` are: ../share/games/luminous-card-quest
// beside an installed program (bin or games/), or game/ beside a program in the build tree. Empty when
// neither holds the version file.
std::filesystem::path installedDataFor(const std::filesystem::path& program);

// -1, 0 or 1 as version a is older than, the same as or newer than b ("1.10.0" is newer than "1.9.2";
// a missing part counts as 0).
int compareVersions(std::string_view a, std::string_view b);

enum class FolderAction {
    Created,   // the folder was made and filled
    Refreshed, // every picture and sound was copied again: a newer version or another build of it
    Completed, // the same version: only pictures or sounds that were missing were copied
    UpToDate,  // nothing to do
    KeptNewer, // the folder was filled by a newer version than the installed one; only missing files were
               // added
};

struct FolderResult {
    bool ok = false;
    FolderAction action = FolderAction::UpToDate;
    int filesCopied = 0;
    std::string error; // what failed, when !ok
};

// Makes `folder` when it is missing and copies DATA/ and SE/ of `installed` into it, writable, when the
// installed version is newer than the one that filled it (or is another build of the same version); files
// that are not part of the installed pictures and sounds, the save files above all, are never touched.
// Each file is written under a temporary name and renamed, so an interrupted copy leaves no half file.
FolderResult prepareGameFolder(const std::filesystem::path& installed, const std::filesystem::path& folder);

} // namespace lcq
