#pragma once
// The game names its files the way it always has ("DATA\bg00", ".\SE\03", "DATA\HLP\h01") and does not
// care about letter case ("SH00" and "sh00" are one file). This turns such a name into a real path.
#include <filesystem>
#include <string>
#include <string_view>

namespace lcq {

// Backslashes become slashes, a leading ".\" is dropped, and each part of the path is matched
// case-insensitively against what exists on disk. When nothing matches, the name is returned as
// written (with slashes), so a caller creating a new file gets the name it asked for.
// A name not found in the current folder is looked up the same way in the folder of the game's own
// files, when one was set (setGameFilesFolder); a name found in neither comes back as written.
std::filesystem::path resolveGamePath(std::string_view gameName);

// Where the game's pictures, sounds and translations are when they do not lie in the current folder:
// in the browser the current folder is the player's, kept in the browser's storage with only the save
// files in it, and the game's own files stay outside it. Empty (the default): the current folder only.
void setGameFilesFolder(const std::filesystem::path& folder);

// A path as UTF-8 text, for SDL's file functions and messages (on Windows a path's own characters are
// wide, and its narrow form would use the system's code page).
std::string utf8Path(const std::filesystem::path& path);

} // namespace lcq
