#pragma once
// The player's comfort settings: the pace of play and the hints for right clicks. They live in their
// own small text file in the game folder, beside DATA/ and apart from the save files, so the data
// initialisation leaves them alone. Both are off (normal pace, no hints) until the player turns them on.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lcq {

class Platform;
struct Game;

struct ComfortSettings {
    std::int32_t speed = 1; // 1 normal, 2 or 4 times as fast
    std::int32_t hints = 0; // 1: a line tells what a right click does where it is the only way on
    bool operator==(const ComfortSettings&) const = default;
};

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
