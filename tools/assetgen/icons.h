#pragma once
// The game's desktop icon: two cards, the front one with a shining star, on a transparent ground.
#include <filesystem>
#include <vector>

namespace assetgen {

// The sizes of the PNG icons in the hicolor theme.
inline const std::vector<int> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Writes DIR/hicolor/NxN/apps/NAME.png for every size in kIconSizes.
void writeIcons(const std::filesystem::path& dir, const char* name);

} // namespace assetgen
