// Kill tests: the game plays a scenario script through the replay driver and is killed (SIGKILL) after
// a random frame or at a random step of a save write, then started again on the save files the kill
// left, round after round. After every kill the save files are read as the next start reads them (a
// save the kill interrupted after its commit finished, one before it left out): each decodes whole and
// exactly as the game writes it (soak_saves.h: decks legal or empty and listed with their leaders,
// statistics never down, the collection never smaller, the tournament never backwards), and the
// scenario's own rule holds exactly: every action is kept whole or not at all, so nothing paid for is
// lost and nothing earned goes uncounted. At the end the game still plays the whole script.
// LCQ_KILL_SEED repeats a run's kill points; LCQ_KILL_ROUNDS sets the kills per scenario.
#include "kill_harness.h"

#include "build_paths.h"
#include "cards/catalogue.h"
#include "fixture_folder.h"
#include "save/save_data.h"
#include "save/save_formats.h"
#include "save/save_names.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdio>

namespace lcq::testing {
namespace {

namespace fs = std::filesystem;
using replay::SaveSnapshot;

constexpr int kRounds = 3;           // kills per scenario in a normal test run
constexpr int kTurnsPerRun = 20;     // capsule_turns.replay
constexpr int kTurnPrice = 2;        // points
constexpr int kPacksPerRun = 6;      // pack_purchases.replay
constexpr int kSilverPackPrice = 30; // wp
constexpr int kMaxStamps = 48;
constexpr int kMaxWp = 999;

// What a round of a scenario has: the save files as the scenario began (or began again), before this
// run and after it.
struct Round {
    const SaveSnapshot& start;
    const SaveSnapshot& before;
    const SaveSnapshot& now;
};

PlayerProfile profileOf(const SaveSnapshot& s) {
    return s.profile.value_or(PlayerProfile{});
}

PlayerStats statsOf(const SaveSnapshot& s) {
    return s.stats.value_or(PlayerStats{});
}

int ownedCharacters(const SaveSnapshot& s) {
    int n = 0;
    for (int f = 0; f < 3; ++f)
        n += int(std::count(s.collection[f].begin(), s.collection[f].end(), 1));
    return n;
}

std::string noMoreThanTheWatch(const Round&) {
    return {};
}

// Every two points paid bought a draw, and the statistics count each one. wp come only from
// duplicates, paid with the turn.
std::string capsuleTurnsKept(const Round& r) {
    const int start = profileOf(r.start).points, before = profileOf(r.before).points,
              now = profileOf(r.now).points;
    if (now > before || (start - now) % kTurnPrice != 0)
        return "points went from " + std::to_string(before) + " to " + std::to_string(now);
    const int paid = (start - now) / kTurnPrice;
    const int drawn = statsOf(r.now).cardsDrawn - statsOf(r.start).cardsDrawn;
    if (drawn != paid)
        return std::to_string(paid) + " turns paid but " + std::to_string(drawn) + " draws counted";
    const int duplicates = statsOf(r.now).duplicatePointsReceived - statsOf(r.start).duplicatePointsReceived;
    const int wp = profileOf(r.now).wpBalance,
              wpPaid = std::min(kMaxWp, profileOf(r.start).wpBalance + duplicates);
    if (wp != wpPaid)
        return std::to_string(duplicates) + " duplicate points counted but the wp are " + std::to_string(wp);
    return {};
}

// wp go only to Silver packs, whole; a new character kept is counted with it.
std::string packsKept(const Round& r) {
    const int start = profileOf(r.start).wpBalance, before = profileOf(r.before).wpBalance,
              now = profileOf(r.now).wpBalance;
    if (now > before || (start - now) % kSilverPackPrice != 0)
        return "wp went from " + std::to_string(before) + " to " + std::to_string(now);
    const int kept = ownedCharacters(r.now) - ownedCharacters(r.start);
    const int counted = statsOf(r.now).characterCardsOwned - statsOf(r.start).characterCardsOwned;
    if (counted != kept)
        return std::to_string(kept) + " new characters kept but " + std::to_string(counted) + " counted";
    return {};
}

// A learned battle comes with its stamp. The title empties the stamp card at each start, and this
// script goes from result to result without the shop, so the stamps of one run add up.
std::string stampsKept(const Round& r) {
    const int learned = statsOf(r.now).learnedCount - statsOf(r.before).learnedCount;
    const int stamps = profileOf(r.now).stampCount;
    if (stamps < std::min(learned, kMaxStamps))
        return std::to_string(learned) + " battles learned in this run but " + std::to_string(stamps) +
               " stamps";
    if (profileOf(r.now).points < profileOf(r.before).points) return "points earned in battles went down";
    return {};
}

bool capsuleUsedUp(const SaveSnapshot& s) {
    return profileOf(s).points < kTurnPrice * kTurnsPerRun;
}

bool packsUsedUp(const SaveSnapshot& s) {
    return profileOf(s).wpBalance < kSilverPackPrice * kPacksPerRun;
}

// --- The save files each scenario starts from ---

void writeMember(const fs::path& dir, int points, int wp) {
    createStats(dir, LocalDateTime{2013, 10, 5});
    DeckLeaders leaders{};
    writeStarterData(dir, leaders);
    PlayerProfile profile;
    profile.tournamentLevel = 1;
    profile.points = points;
    profile.wpBalance = wp;
    saveProfile(dir, profile);
}

void writeCardCollector(const fs::path& dir) {
    writeMember(dir, 10, 0);
    const CatalogueLimits limits;
    for (int card : {1, 7, 12, 13, 17, 22, 28})
        addToCollection(dir, seriesOfCard(limits, card), card);
    CollectionFlags items = loadItemFlags(dir);
    for (int item : {2, 7})
        items[item - 1] = 1;
    writeSaveFile(dir, kItemCollectionFile, collectionValues(items));
}

struct Scenario {
    const char* name; // tests/kill/NAME.replay, started from NAME.data
    void (*writeFixture)(const fs::path&);
    std::string (*check)(const Round&);
    bool (*usedUp)(const SaveSnapshot&); // what the script spends has run out: start from the fixture again
};

// Test names in ctest's list show the case's name, not its bytes.
void PrintTo(const Scenario& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const Scenario kScenarios[] = {
    {"capsule_turns",  [](const fs::path& d) { writeMember(d, 999, 0); }, capsuleTurnsKept,   capsuleUsedUp},
    {"pack_purchases", [](const fs::path& d) { writeMember(d, 10, 999); }, packsKept,         packsUsedUp},
    {"deck_editing",   writeCardCollector,                                noMoreThanTheWatch, nullptr},
    {"battle_results", [](const fs::path& d) { writeMember(d, 10, 0); },  stampsKept,         nullptr},
    {"tournaments",    [](const fs::path& d) { writeMember(d, 10, 0); },  noMoreThanTheWatch, nullptr},
};
// clang-format on

fs::path scriptOf(const Scenario& s) {
    return lcq::testing::checkoutPath("tests/kill") / (std::string(s.name) + ".replay");
}

class KillTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(KillTest, SavesSurviveEveryKill) {
    const Scenario& scenario = GetParam();
    const std::uint32_t seed = killSeed();
    std::printf("kill seed %u (LCQ_KILL_SEED=%u repeats it)\n", seed, seed);
    KillHarness harness(scriptOf(scenario), seed);
    replay::SaveWatch watch;
    watch.begin(harness.dataDir());
    SaveSnapshot start = watch.latest();
    long long frames = 0, saveSteps = 0;
    ASSERT_TRUE(harness.measure(frames, saveSteps)) << "the script does not play through";
    // Once the script's spending has used up what the fixture gave, the next run starts from it again.
    const auto refillWhenUsedUp = [&] {
        if (!scenario.usedUp || !scenario.usedUp(watch.latest())) return;
        harness.startAgain();
        watch.begin(harness.dataDir());
        start = watch.latest();
    };
    for (int round = 1; round <= killRounds(kRounds); ++round) {
        refillWhenUsedUp();
        const KillPoint kill = harness.choose(frames, saveSteps);
        const DriverRun run = harness.run(kill, std::uint32_t(round));
        ASSERT_TRUE(run.killed || run.exitStatus == 0)
            << "round " << round << ", " << kill.describe() << ":\n"
            << run.errors;
        // The next start's first work: what the kill interrupted is finished or left out.
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(recoverSaveFolder(harness.dataDir()));
        ::testing::internal::GetCapturedStderr();
        const SaveSnapshot before = watch.latest();
        std::string broken = watch.checkAfterKill();
        if (broken.empty()) broken = scenario.check({start, before, watch.latest()});
        std::printf("round %d: %s of %lld frames, %lld save steps\n", round,
                    (run.killed ? kill.describe() : std::string("not killed")).c_str(), frames, saveSteps);
        ASSERT_EQ(broken, "") << "round " << round << ", " << kill.describe() << " (kill seed " << seed
                              << ")";
    }
    // The game still plays the whole script on the save files the kills left.
    refillWhenUsedUp();
    const DriverRun last = harness.run({}, 99);
    ASSERT_EQ(last.exitStatus, 0) << last.errors;
    const SaveSnapshot before = watch.latest();
    std::string broken = watch.checkAfterKill();
    if (broken.empty()) broken = scenario.check({start, before, watch.latest()});
    EXPECT_EQ(broken, "") << "after the last, whole run";
}

INSTANTIATE_TEST_SUITE_P(Scenarios, KillTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// A registration after the music was switched off, the biggest action but the data initialisation:
// the driver is killed (SIGKILL) at save steps through it and the game started again on what the kill
// left; then the save files are all as before the registration or all as after it. Every step of its
// last part (the commit record, the renames, the record's removal) is a kill point, and every eighth
// before it (the new files written beside the old ones, which change nothing).
void writeMusicSwitchedOff(const fs::path& dir) {
    PlayerProfile profile;
    profile.bgmEnabled = 0;
    saveProfile(dir, profile);
}

fs::path registrationScript() {
    return lcq::testing::checkoutPath("tests/kill") / "registration.replay";
}

TEST(KillEveryStepTest, ARegistrationIsKeptWholeOrNotAtAll) {
    KillHarness harness(registrationScript(), 1);
    const SaveSnapshot before = replay::readSaves(harness.dataDir());
    const DriverRun whole = harness.run({999999999, 0}, 1, false);
    ASSERT_EQ(whole.exitStatus, 0) << whole.errors;
    long long frames = 0, steps = 0;
    ASSERT_EQ(std::sscanf(whole.errors.c_str() + whole.errors.find("not killed: "),
                          "not killed: %lld frames, %lld save steps", &frames, &steps),
              2);
    const SaveSnapshot after = replay::readSaves(harness.dataDir());
    ASSERT_NE(after.bytes, before.bytes);
    constexpr long long kEveryStepAtTheEnd = 28;
    int leftOut = 0, finished = 0;
    for (long long step = 1; step <= steps; ++step) {
        if (step < steps - kEveryStepAtTheEnd && step % 8 != 1) continue;
        harness.startAgain();
        const DriverRun killed = harness.run({0, step}, 1, false);
        ASSERT_TRUE(killed.killed) << "step " << step << ": " << killed.errors;
        const DriverRun started = harness.restart();
        ASSERT_EQ(started.exitStatus, 0) << "step " << step << ": " << started.errors;
        const SaveSnapshot now = replay::readSaves(harness.dataDir());
        if (now.bytes == before.bytes)
            ++leftOut;
        else if (now.bytes == after.bytes)
            ++finished;
        else
            ADD_FAILURE() << "killed at save step " << step << " of " << steps
                          << ": the save files are neither as before nor as after the registration";
        for (const auto& entry : fs::directory_iterator(harness.dataDir())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name != kCommitRecordName && entry.path().extension() != ".tmp")
                << "killed at save step " << step << ": " << name << " is left";
        }
    }
    EXPECT_GT(leftOut, 0);
    EXPECT_GT(finished, 0);
}

TEST(KillEveryStepTest, TheRegistrationsFixtureIsTheSaveLayersOwnFiles) {
    fs::path folder = registrationScript();
    folder.replace_extension(".data");
    expectFixtureFolder(folder, writeMusicSwitchedOff);
}

// The save files each scenario starts from are the save layer's own.
class KillFixtureTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(KillFixtureTest, AreTheSaveLayersOwnFiles) {
    fs::path folder = scriptOf(GetParam());
    folder.replace_extension(".data");
    expectFixtureFolder(folder, GetParam().writeFixture);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, KillFixtureTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lcq::testing
