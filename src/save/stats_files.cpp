// The join date and the player statistics.
#include "save/com_level.h"
#include "save/save_data.h"
#include "save/save_formats.h"
#include "save/save_names.h"

#include <algorithm>
#include <cstdint>

namespace lcq {
namespace {

// The sum is taken in 64 bits so it cannot overflow, then clamped to 0..cap: 9998 + 5 with cap
// 9999 gives 9999, and a negative amount stops at 0.
void addCapped(std::int32_t& counter, const int amount, const int cap) {
    counter = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{counter} + amount, 0, cap));
}

// Reads the statistics, lets `change` update them, writes them back when the file exists, then
// derives the COM's level from the learned battles and keeps it in the profile file.
template <typename Change>
void updateStats(const std::filesystem::path& dataDir, PlayerProfile& profile, Change change) {
    const auto bytes = readSaveFile(dataDir, kStatsFile);
    // With no stats file the change is applied to default stats but not written back; the COM
    // level is still derived from them and the profile saved, and both write results are ignored.
    PlayerStats stats = bytes ? statsFromBytes(*bytes) : PlayerStats{};
    change(stats);
    if (bytes) writeSaveFile(dataDir, kStatsFile, statsValues(stats));
    profile.comLevel = deriveComLevel(stats.learnedCount);
    saveProfile(dataDir, profile);
}

} // namespace

bool createStats(const std::filesystem::path& dataDir, const LocalDateTime& today) {
    PlayerStats stats;
    stats.characterCardsOwned = 7; // the starter deck's characters
    stats.itemCardsOwned = 3;      // and its items
    // Both files are written even when the first write fails; true only when both succeed.
    const bool dateWritten = writeSaveFile(dataDir, kJoinDateFile, joinDateValues(today));
    const bool statsWritten = writeSaveFile(dataDir, kStatsFile, statsValues(stats));
    return dateWritten && statsWritten;
}

void recordBattle(const std::filesystem::path& dataDir, PlayerProfile& profile, const int mode,
                  const int rankIndex, const int points, const int learn) {
    updateStats(dataDir, profile, [&](PlayerStats& stats) {
        // Mode 1 counts a win, mode 2 a loss, any other mode neither; a rank index outside
        // 0..kRankCount-1 is not counted.
        if (mode == 1) addCapped(stats.wins, 1, kCounterCap);
        if (mode == 2) addCapped(stats.losses, 1, kCounterCap);
        if (rankIndex >= 0 && rankIndex < kRankCount) addCapped(stats.rankCounts[rankIndex], 1, kCounterCap);
        if (learn == 1) addCapped(stats.learnedCount, 1, kCounterCap);
        // Points are added to the earned total on every battle; negative points lower it, but not
        // below 0.
        addCapped(stats.pointsEarned, points, kCounterCap);
    });
}

void countNewCharacter(const std::filesystem::path& dataDir, PlayerProfile& profile) {
    updateStats(dataDir, profile,
                [](PlayerStats& stats) { addCapped(stats.characterCardsOwned, 1, kCharacterOwnedCap); });
}

void recordCapsuleDraw(const std::filesystem::path& dataDir, PlayerProfile& profile, const int newCard,
                       const int duplicatePoints) {
    updateStats(dataDir, profile, [&](PlayerStats& stats) {
        addCapped(stats.cardsDrawn, 1, kCounterCap);
        // Only newCard 1 counts a new character; any other value is treated as a duplicate and
        // adds its points.
        if (newCard == 1) {
            addCapped(stats.characterCardsOwned, 1, kCharacterOwnedCap);
        } else {
            addCapped(stats.duplicatePointsReceived, duplicatePoints, kCounterCap);
        }
    });
}

JoinDate loadJoinDate(const std::filesystem::path& dataDir) {
    const auto bytes = readSaveFile(dataDir, kJoinDateFile);
    // A missing file gives the default JoinDate.
    return bytes ? joinDateFromBytes(*bytes) : JoinDate{};
}

std::optional<PlayerStats> loadStats(const std::filesystem::path& dataDir) {
    const auto bytes = readSaveFile(dataDir, kStatsFile);
    // Unlike loadJoinDate, a missing file gives no stats rather than defaults; an existing file
    // always yields stats, since the reader accepts any bytes.
    if (!bytes) return std::nullopt;
    return statsFromBytes(*bytes);
}

} // namespace lcq
