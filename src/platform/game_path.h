#pragma once
// The game names its pictures and sounds the way it always has ("DATA\bg00", ".\SE\03", "DATA\HLP\h01")
// and does not care about letter case ("SH00" and "sh00" are one file). This turns such a name into a
// real path in the folder the pictures and sounds are read from.
#include <filesystem>
#include <string>
#include <string_view>

namespace lcq {

// The folder the game's pictures and sounds are read from, set once at start: an installed game's
// read-only data, while the save files stay in the working folder. Empty (as it starts) means the
// working folder, where a game folder of its own keeps both.
void setAssetFolder(const std::filesystem::path& folder);
const std::filesystem::path& assetFolder();

// A picture's or sound's name found in the asset folder: backslashes become slashes, a leading ".\" is
// dropped, and each part of the path is matched case-insensitively against what exists on disk. When
// nothing matches, the name is returned as written (with slashes, below the asset folder).
std::filesystem::path resolveAssetPath(std::string_view gameName);

// A path as UTF-8 text, for SDL's file functions and messages (on Windows a path's own characters are
// wide, and its narrow form would use the system's code page).
std::string utf8Path(const std::filesystem::path& path);

} // namespace lcq
