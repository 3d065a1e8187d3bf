#pragma once
// The compiled-in catalogue: 28 character cards in three series and 8 item cards, built into fresh
// records from their numbers, with their rarities and the catalogue limits' rules.
#include "cards/card_types.h"

namespace lcq {

inline constexpr int kCharacterCount = 28; // character cards 1..28
inline constexpr int kItemCount = 8;       // item cards 1..8 have names, texts and pictures
inline constexpr int kItemKindCount = 12;  // item numbers 1..12 have a kind

// The rarity classes; kNone for a number outside the catalogue.
enum class Rarity { kS, kA, kB, kC, kNone };

bool isCharacterNumber(int number);
bool isItemNumber(int number);

// The card as it leaves the deck: LV1, not in play. A number outside 1..28 gives the stand-in card
// (series 1, cost 1, BP 500/600, no ability) carrying the number asked for.
CharacterCard makeCharacterCard(int number);

// kind 0 (MA), 1 (M) or 2 (A); 0 for a number outside 1..12.
ItemCard makeItemCard(int number);

Rarity rarityOf(int number);

// What an already-owned character drawn again pays back: S 10, A 5, B 2, C 1; 0 outside the catalogue.
int duplicatePoints(int number);

// Catalogue limits: indices of the thirteen values.
inline constexpr int kLimitSeriesCount = 0;
inline constexpr int kLimitFirstSeriesSize = 1; // series s has its size at index s
inline constexpr int kLimitCharacterTotal = 11;
inline constexpr int kLimitItemTotal = 12;
inline constexpr int kMaxSeries = 10;
inline constexpr int kCollectionFlags = 12; // owned flags per collection file

// Replaces every value the game could not work with by its standard value: a series count outside
// 1..10, a series size above 12 (a collection file holds twelve flags), totals beyond the catalogue;
// and when the counted series together hold more cards than the catalogue, the whole series layout.
CatalogueLimits sanitiseLimits(const CatalogueLimits& raw);

int seriesCount(const CatalogueLimits& limits);
// Cards in series 1..10; 0 for any other series.
int seriesSize(const CatalogueLimits& limits, int series);
// The number of the first card of the series: 1 + the sizes of the series before it.
int seriesFirstCard(const CatalogueLimits& limits, int series);
// The place (from 0) of a card in its series' collection file, or -1 when the card is not in that series.
int collectionPosition(const CatalogueLimits& limits, int series, int number);
// The series (1..seriesCount) that holds the card, or 0.
int seriesOfCard(const CatalogueLimits& limits, int number);

} // namespace lcq
