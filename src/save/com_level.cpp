/*
 * Turns a count of learned battles into the COM level; for example, 45 learned gives 45/20+1 = 3.
 */
#include "save/com_level.h"

#include <algorithm>

namespace lcq {

int deriveComLevel(const int learnedCount) {
    if (learnedCount < 8) return 0;
    if (learnedCount < 20) return 1;
    return std::min(learnedCount / 20 + 1, kMaxComLevel);
}

} // namespace lcq
