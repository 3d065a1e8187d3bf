#pragma once
// The COM's strength, 0..6, grows with the number of battles the player let it learn.

namespace lcq {

inline constexpr int kMaxComLevel = 6;

// Below 8 learned battles: 0; 8..19: 1; from 20 on: one more level for every 20, at most 6.
int deriveComLevel(int learnedCount);

} // namespace lcq
