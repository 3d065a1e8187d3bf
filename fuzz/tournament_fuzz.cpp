// savet, the tournament record: a known kind, a round the bracket can show, opponents that are
// characters, results 0..2; kept by a round trip.
#include "cards/catalogue.h"
#include "fuzz_check.h"
#include "save/save_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    const lcq::TournamentRecord record = lcq::tournamentFromBytes({data, size});
    FUZZ_CHECK(lcq::isTournamentKind(record.tournamentKind));
    FUZZ_CHECK(record.roundCounter >= 0 && record.roundCounter <= lcq::winningRound(record.tournamentKind));
    for (const int opponent : record.opponents)
        FUZZ_CHECK(opponent == 0 || lcq::isCharacterNumber(opponent));
    for (const int result : record.matchResults)
        FUZZ_CHECK(result >= 0 && result <= 2);
    const lcq::TournamentRecord again =
        lcq::tournamentFromBytes(lcq::encodeSaveValues(lcq::tournamentValues(record)));
    FUZZ_CHECK(again.tournamentKind == record.tournamentKind && again.roundCounter == record.roundCounter);
    FUZZ_CHECK(again.opponents == record.opponents && again.matchResults == record.matchResults);
    return 0;
}
