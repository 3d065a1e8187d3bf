// pdata2, the profile: every value in the range the game uses, and a round trip keeps it.
#include "fuzz_check.h"
#include "save/save_formats.h"

namespace {

// Compares field by field the eight values this target bounds; a field left out here goes
// unchecked by the round trip below.
bool sameProfile(const lcq::PlayerProfile& a, const lcq::PlayerProfile& b) {
    return a.tournamentLevel == b.tournamentLevel && a.points == b.points && a.wpBalance == b.wpBalance &&
           a.stampCount == b.stampCount && a.comLevel == b.comLevel && a.bgmEnabled == b.bgmEnabled &&
           a.voiceEnabled == b.voiceEnabled && a.patCount == b.patCount;
}

} // namespace

// Whatever bytes arrive, readProfileBytes must leave each value in its range; the first check that
// fails aborts the run with the failed condition.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    lcq::PlayerProfile profile;
    lcq::readProfileBytes({data, size}, profile);
    FUZZ_CHECK(profile.tournamentLevel >= 0 && profile.tournamentLevel <= 6);
    FUZZ_CHECK(profile.points >= 0 && profile.points <= 999);
    FUZZ_CHECK(profile.wpBalance >= 0 && profile.wpBalance <= 999);
    FUZZ_CHECK(profile.stampCount >= 0 && profile.stampCount <= lcq::kMaxStampCount);
    FUZZ_CHECK(profile.comLevel >= 0 && profile.comLevel <= 6);
    FUZZ_CHECK(profile.bgmEnabled == 0 || profile.bgmEnabled == 1);
    FUZZ_CHECK(profile.voiceEnabled == 0 || profile.voiceEnabled == 1);
    FUZZ_CHECK(profile.patCount >= 0 && profile.patCount <= 99);
    // A profile read in range must come back the same when written with profileValues and
    // encodeSaveValues and read again, so writing keeps every value byte for byte.
    lcq::PlayerProfile again;
    lcq::readProfileBytes(lcq::encodeSaveValues(lcq::profileValues(profile)), again);
    FUZZ_CHECK(sameProfile(again, profile));
    return 0;
}
