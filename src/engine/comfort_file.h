#pragma once
// Where the comfort settings live: their own small text file in the game folder, beside DATA/ and
// apart from the save files, so the data initialisation leaves them alone.
#include "state/comfort_settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lcq {

class Platform;
struct Game;

inline constexpr std::string_view kComfortFileName = "comfort.txt";

// The file's text, one "name=value" line each; the settings of a text, or nothing when it is damaged
// (an unknown name, a value out of range, a name twice, anything else on a line).
std::string comfortSettingsText(const ComfortSettings& settings);
std::optional<ComfortSettings> parseComfortSettings(std::string_view text);

// The settings of the file in `gameDir`; the defaults when the file is missing or damaged.
ComfortSettings readComfortSettings(const std::filesystem::path& gameDir);
// Replaces the file all at once (a temporary file, flushed and renamed); false when it failed.
bool writeComfortSettings(const std::filesystem::path& gameDir, const ComfortSettings& settings);

// The game's side: read at start-up, hand the pace to the platform, store after a change.
void loadComfortSettings(Game& g, Platform& p);
void applyComfortSettings(Game& g, Platform& p);
void storeComfortSettings(Game& g, Platform& p);

} // namespace lcq
