#pragma once
// The names of the save files in the DATA folder.
#include <string>

namespace lcq {

inline constexpr char kLimitsFile[] = "sys0";
inline constexpr char kJoinDateFile[] = "pdata0";
inline constexpr char kStatsFile[] = "pdata1";
inline constexpr char kProfileFile[] = "pdata2";
inline constexpr char kDeckListFile[] = "ddata0";
inline constexpr char kItemCollectionFile[] = "card10";
inline constexpr char kTournamentFile[] = "savet";

// "ddata1".."ddata8" for the deck slots 0..7.
inline std::string deckFileName(const int slot) {
    return "ddata" + std::to_string(slot + 1);
}
// "card0".."card9" for the series 1..10.
inline std::string seriesFileName(const int series) {
    return "card" + std::to_string(series - 1);
}

} // namespace lcq
