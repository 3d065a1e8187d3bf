#pragma once
// Where the game's files live. An installed game keeps its pictures, sounds and the texts of other
// languages read-only in one place (/usr/share/games/luminous-card-quest) and reads them from there;
// each player has a folder of their own for what is theirs: the save files in its DATA/, comfort.txt,
// screenshots and recordings.
#include <filesystem>
#include <string>

namespace lcq {

// The installed pictures and sounds carry a file of this name holding the game's version.
inline constexpr char kInstalledVersionFile[] = "VERSION";
// The window's icon lies beside the pictures and sounds (DATA/ and SE/).
inline constexpr char kWindowIconFile[] = "icon.png";
// Earlier versions copied the pictures and sounds into the player's folder and recorded here which
// version the copy came from.
inline constexpr char kFolderVersionFile[] = ".game-version";

// ${XDG_DATA_HOME:-$HOME/.local/share}/luminous-card-quest; an XDG_DATA_HOME that is empty or not an
// absolute path is ignored, as the XDG rules say. Empty when neither variable gives a folder.
std::filesystem::path playerGameFolder(const char* xdgDataHome, const char* home);

// Where the pictures and sounds of a program are: installed (../share/games/luminous-card-quest beside
// a program in bin/ or games/), or in the build tree (game/ beside a program built by ./play).
enum class DataPlace { kNone, kInstalled, kBuildTree };
struct GameData {
    std::filesystem::path folder; // empty with kNone
    DataPlace place = DataPlace::kNone;
};
// The data of the program at `program`: a folder counts only when it holds the version file.
GameData installedDataFor(const std::filesystem::path& program);

struct FolderResult {
    bool ok = false;       // the folder and its DATA/ are there
    int copiesRemoved = 0; // pictures and sounds an earlier version had copied into the folder
    int copiesKept = 0;    // such copies that could not be removed (the game plays on)
    std::string error;     // what failed, when !ok
};

// Makes the player's `folder` and its DATA/ (where the save files go) when they are missing. A folder an
// earlier version filled with copies of the pictures, sounds and texts loses them: each file of its
// DATA/, SE/ and LANG/ that has the name of one of `installed`'s files, the folders that leaves empty,
// and the version file of the copy. The save files, and anything else whose name is not one of the
// game's own files, are never touched. Only a folder that cannot be made is a failure.
FolderResult prepareGameFolder(const std::filesystem::path& installed, const std::filesystem::path& folder);

} // namespace lcq
