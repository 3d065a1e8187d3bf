#pragma once
// The game's desktop icon: two cards, the front one with a shining star, on a transparent ground.
#include <filesystem>
#include <vector>

namespace assetgen {

// The sizes of the PNG icons in the hicolor theme.
inline const std::vector<int> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The sizes the program's icon on Windows holds (from the list above).
inline const std::vector<int> kWindowsIconSizes = {16, 24, 32, 48, 64, 128, 256};
// The side of the window's icon, which the game reads from its data folder.
inline constexpr int kWindowIconSize = 64;

// Writes DIR/hicolor/NxN/apps/NAME.png for every size in kIconSizes, and DIR/NAME.ico for Windows.
void writeIcons(const std::filesystem::path& dir, const char* name);

// Writes the window's icon, a PNG of kWindowIconSize.
void writeWindowIcon(const std::filesystem::path& file);

} // namespace assetgen
