// lcq-sim: plays many whole battles through the real game, logic only (nothing drawn), the player's
// side by the bot with random legal clicks, the COM by its own rules at strength 0..6 in turn. After
// every frame it checks the battle's invariants and stops at the first broken one, writing a script
// that makes the replay driver play that battle again. At the end it prints how the battles went.
#include "app/main_loop.h"
#include "autoplay.h"
#include "battle/battle.h"
#include "battle_invariants.h"
#include "editor/deck_rules.h"
#include "engine/scene_machine.h"
#include "platform/sdl_platform.h"
#include "state/game.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace {

// comLevel runs 0..6; each gets its own table row, and battle i uses level i % 7.
constexpr int kLevels = 7;
constexpr int kRanks = 5;
// Exit codes: 0 when every battle kept its invariants, 1 when one broke or the platform failed to
// start, 2 for bad arguments or an unusable game folder.
constexpr int kExitOk = 0, kExitBroken = 1, kExitUsage = 2;

// kEndings is the count of endings and sizes both the name table and LevelStats::endings, so a new
// ending must go before it and also get a name at the same index.
enum Ending { kEndLife, kEndCharacters, kEndBothOut, kEndSurrender, kEndQuit, kEndings };
constexpr const char* kEndingNames[kEndings] = {"life", "chars", "both-out", "surrender", "quit"};

struct Options {
    std::string gameDir;
    std::uint32_t seed = 1;
    long long battles = 100;
    long long maxFrames = 100000; // a battle that runs longer counts as hung
    std::string repro = "sim-repro.replay";
};

// Totals for one comLevel; turns is summed only over battles that reached the result screen.
struct LevelStats {
    long long battles = 0, wins = 0, losses = 0, turns = 0;
    long long ranks[kRanks] = {};
    long long endings[kEndings] = {};
};

// One battle of the run: everything that decides it comes from the run's seed and its number.
struct BattlePlan {
    std::uint32_t platformSeed = 0, botSeed = 0;
    int comLevel = 0, stage = 0;
    lcq::DeckCards deck{};
};

// The output-mixing step of SplitMix64, which spreads nearby inputs far apart, so consecutive
// battle numbers still get unrelated seeds.
std::uint32_t mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return std::uint32_t((x ^ (x >> 31)) & 0xffffffffu);
}

// A legal deck drawn from all of them: seven different characters keeping the cost rule, three
// different items.
lcq::DeckCards drawDeck(std::mt19937& random) {
    // Each try shuffles fresh lists of character numbers 1..28 and item numbers 1..8 and takes the
    // first few of each; the result is used only if the deck rules accept it.
    for (int tries = 0; tries < 1000; ++tries) {
        lcq::DeckCards deck{};
        std::vector<int> characters(28), items(8);
        for (int i = 0; i < 28; ++i)
            characters[i] = i + 1;
        for (int i = 0; i < 8; ++i)
            items[i] = i + 1;
        std::shuffle(characters.begin(), characters.end(), random);
        std::shuffle(items.begin(), items.end(), random);
        // Characters fill the deck's first kDeckCharacters slots and the items fill the slots
        // after them.
        for (int k = 0; k < lcq::kDeckCharacters; ++k)
            deck[k] = characters[k];
        for (int k = 0; k < lcq::kDeckItems; ++k)
            deck[lcq::kDeckCharacters + k] = items[k];
        if (lcq::isRegistrableDeck(deck)) return deck;
    }
    // If no shuffle passes within 1000 tries, this fixed deck is returned instead.
    return lcq::DeckCards{2, 3, 6, 9, 12, 18, 19, 1, 3, 7};
}

BattlePlan planBattle(std::uint32_t runSeed, long long index) {
    BattlePlan plan;
    // The run seed fills the high 32 bits and the battle number the low bits. The offsets 1, 2 and
    // 3 then give the platform, the bot and the deck draw three different seeds from the same
    // base.
    const std::uint64_t base = (std::uint64_t(runSeed) << 32) ^ std::uint64_t(index);
    plan.platformSeed = mix(base * 3 + 1);
    plan.botSeed = mix(base * 3 + 2);
    std::mt19937 random(mix(base * 3 + 3));
    // Example: battle 10 gets comLevel 3 and stage 1.
    plan.comLevel = int(index % kLevels);
    plan.stage = int(index % 3);
    plan.deck = drawDeck(random);
    return plan;
}

// Every flag needs a following value. An unknown flag or a missing value gives nullopt, which main
// turns into the usage message.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        char* end = nullptr;
        if (a == "--game-dir" && hasValue) {
            o.gameDir = argv[++i];
        } else if (a == "--seed" && hasValue) {
            o.seed = std::uint32_t(std::strtoul(argv[++i], &end, 10));
        } else if (a == "--battles" && hasValue) {
            o.battles = std::strtoll(argv[++i], &end, 10);
        } else if (a == "--max-frames" && hasValue) {
            o.maxFrames = std::strtoll(argv[++i], &end, 10);
        } else if (a == "--repro" && hasValue) {
            o.repro = argv[++i];
        } else {
            return std::nullopt;
        }
        // end is set only by the numeric flags; any characters left after the number reject the
        // arguments, so "--battles 10x" fails.
        if (end && *end != '\0') return std::nullopt;
    }
    // At least one battle and one frame are needed.
    if (o.battles < 1 || o.maxFrames < 1) return std::nullopt;
    return o;
}

// Drives battles through the BattleBot: the bot calls back through mouse, key and frame. One
// platform lives for the whole run, and a new Game is made for each battle.
class Simulator final : public lcq::replay::BotHands {
  public:
    explicit Simulator(const Options& o) : options_(o), sdl_(platformOptions()) {}

    // Battles run in order until the first broken one, and the loop stops there. The table is
    // still printed for the battles that finished.
    int run() {
        if (sdl_.InitPlatform() != 0) {
            std::fprintf(stderr, "lcq-sim: the platform could not start\n");
            return kExitBroken;
        }
        const auto start = std::chrono::steady_clock::now();
        int status = kExitOk;
        for (long long i = 0; i < options_.battles; ++i) {
            const BattlePlan plan = planBattle(options_.seed, i);
            const std::string broken = playBattle(plan);
            if (!broken.empty()) {
                report(i, plan, broken);
                status = kExitBroken;
                break;
            }
            // Progress goes to stderr every 100 battles and after the last one.
            if ((i + 1) % 100 == 0 || i + 1 == options_.battles) {
                const double seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                std::fprintf(stderr, "lcq-sim: %lld/%lld battles, %.0f s\n", i + 1, options_.battles,
                             seconds);
            }
        }
        printTable();
        sdl_.ShutdownPlatform();
        return status;
    }

    // The bot's hands: the platform's scripted mouse and keys, and one pass of the game's loop.
    void mouse(int x, int y, int buttons) override { sdl_.setScriptedMouse(x, y, buttons); }
    void key(int keyCode, bool down) override { sdl_.setScriptedKey(keyCode, down); }
    // Returns false when the platform's message pump reports nonzero or the game asked to quit,
    // which ends the bot's battle. Invariants are checked only on battle-scene frames.
    bool frame(std::string& broken) override {
        if (sdl_.PumpMessages() != 0 || game_->shell.quitRequested != 0) return false;
        if (game_->shell.frameSleepMs > 0) sdl_.SleepMillis(game_->shell.frameSleepMs);
        lcq::runFrame(*game_, sdl_);
        ++frames_;
        if (game_->shell.currentScene == lcq::kSceneBattle) {
            broken = lcq::replay::brokenBattleInvariant(*game_, sdl_);
        } else if (game_->shell.currentScene == lcq::kSceneBattleResult && endStep_ == 0) {
            endStep_ = game_->shell.sceneStep; // -1 after a win or loss, -2 after a surrender
        }
        // A picture failure replaces any invariant message for this frame.
        if (game_->shell.pictureFailed) broken = "a picture failed to load";
        return true;
    }

  private:
    // No window, sound or drawing. A virtual clock, scripted input and a seeded platform make each
    // battle depend only on its plan.
    static lcq::SdlPlatformOptions platformOptions() {
        lcq::SdlPlatformOptions p;
        p.headless = true;
        p.virtualClock = true;
        p.scriptedInput = true;
        p.seeded = true;
        p.sound = false;
        p.drawing = false;
        return p;
    }

    // For frames whose invariant result is not wanted, such as the result screen clicks in tally.
    bool frame() {
        std::string ignored;
        return frame(ignored);
    }

    // The same steps as the replay script the simulator writes for a broken battle.
    std::string playBattle(const BattlePlan& plan) {
        // A fresh Game and a reseeded platform for every battle, so one battle's state cannot leak
        // into the next.
        game_ = std::make_unique<lcq::Game>();
        sdl_.reseed(plan.platformSeed);
        frames_ = 0;
        endStep_ = 0;
        // The program must start and survive one frame before the plan's settings are written over
        // the fresh state.
        if (!lcq::startProgram(*game_, sdl_) || !frame()) return "the game did not start";
        game_->profile.comLevel = plan.comLevel;
        game_->shell.stageIndex = plan.stage;
        lcq::setPlayerBattleCards(game_->battle, plan.deck);
        lcq::changeScene(*game_, sdl_, lcq::kSceneBattle);
        lcq::replay::BattleBot bot(plan.botSeed);
        // An empty string means the battle finished without a broken invariant; only then is it
        // counted.
        const std::string broken = bot.playBattle(*game_, *this, options_.maxFrames);
        if (!broken.empty()) return broken;
        tally(plan);
        return {};
    }

    // How the battle ended and, through the result screen's first click, its rank.
    void tally(const BattlePlan& plan) {
        // A battle that never reached the result screen counts under quit, with no win, loss or
        // turns.
        LevelStats& s = stats_[plan.comLevel];
        ++s.battles;
        const lcq::Game& g = *game_;
        const lcq::BattleState& b = g.battle;
        if (g.shell.currentScene != lcq::kSceneBattleResult) {
            ++s.endings[kEndQuit];
            return;
        }
        // Sprite 18 of layer 4 decides it: srcY 0 counts as a win, anything else as a loss.
        const bool won = g.sprites.layer4[18].srcY == 0;
        ++(won ? s.wins : s.losses);
        s.turns += b.turnCount;
        // The checks run in this order, so a surrender wins over all others, both sides out of
        // characters wins over a zero life, and characters is whatever remains.
        if (endStep_ == -2)
            ++s.endings[kEndSurrender];
        else if (b.charactersLeft[0] == 0 && b.charactersLeft[1] == 0)
            ++s.endings[kEndBothOut];
        else if (b.life[0] == 0 || b.life[1] == 0)
            ++s.endings[kEndLife];
        else
            ++s.endings[kEndCharacters];
        // Waits up to 1000 frames for the screen's step to return to 0. Then it moves the mouse to
        // 384,240, presses and releases the left button, one frame each, so the screen computes
        // the rank.
        for (int i = 0; i < 1000 && game_->shell.sceneStep != 0; ++i)
            frame();
        for (int buttons : {0, int(lcq::kMouseLeft), 0}) {
            sdl_.setScriptedMouse(384, 240, buttons);
            frame();
        }
        const int rank = game_->result.rating.rankIndex;
        // Ranks outside 0..4 are not counted; indices 0..4 fill the table's S to D columns in that
        // order.
        if (rank >= 0 && rank < kRanks) ++s.ranks[rank];
    }

    void report(long long index, const BattlePlan& plan, const std::string& broken) {
        std::fprintf(stderr, "lcq-sim: battle %lld (run seed %u, comLevel %d) broke at frame %lld: %s\n",
                     index, options_.seed, plan.comLevel, frames_, broken.c_str());
        // The script repeats playBattle's steps: one frame, the same comLevel, stage and deck,
        // then the bot with the same seed and frame limit. The platform seed is passed on the
        // replay command line.
        std::ofstream out(options_.repro);
        out << "# lcq-sim battle " << index << " of run seed " << options_.seed << ": " << broken << "\n";
        out << "# play it again: lcq-replay --no-render --seed " << plan.platformSeed
            << " --game-dir GAMEDIR " << options_.repro << "\n";
        out << "frames 1\nset profile.comLevel " << plan.comLevel << "\nset shell.stageIndex " << plan.stage
            << "\ndeck";
        for (int card : plan.deck)
            out << " " << card;
        out << "\nenter 10\nautoplay " << plan.botSeed << " " << options_.maxFrames << "\n";
        // The printed command names the game folder, or "." when none was given.
        std::fprintf(stderr, "lcq-sim: wrote %s; run lcq-replay --no-render --seed %u --game-dir %s %s\n",
                     options_.repro.c_str(), plan.platformSeed,
                     options_.gameDir.empty() ? "." : options_.gameDir.c_str(), options_.repro.c_str());
    }

    void printTable() const {
        std::printf(
            "comLevel battles  wins losses meanTurns     S     A     B     C     D  life chars both-out "
            "surrender  quit\n");
        LevelStats total;
        // Runs one pass past the last level. The extra row, printed as "all", reads the totals
        // built from the rows before it.
        for (int level = 0; level <= kLevels; ++level) {
            const LevelStats& s = level < kLevels ? stats_[level] : total;
            // The mean counts only won and lost battles. Example: 30 turns over 3 finished battles
            // prints 10.00, and a level with none prints 0.00.
            const long long finished = s.wins + s.losses;
            std::printf("%8s %7lld %5lld %6lld %9.2f",
                        level < kLevels ? std::to_string(level).c_str() : "all", s.battles, s.wins, s.losses,
                        finished ? double(s.turns) / double(finished) : 0.0);
            for (long long r : s.ranks)
                std::printf(" %5lld", r);
            std::printf(" %5lld %5lld %8lld %9lld %5lld\n", s.endings[kEndLife], s.endings[kEndCharacters],
                        s.endings[kEndBothOut], s.endings[kEndSurrender], s.endings[kEndQuit]);
            if (level < kLevels) {
                total.battles += s.battles;
                total.wins += s.wins;
                total.losses += s.losses;
                total.turns += s.turns;
                for (int r = 0; r < kRanks; ++r)
                    total.ranks[r] += s.ranks[r];
                for (int e = 0; e < kEndings; ++e)
                    total.endings[e] += s.endings[e];
            }
        }
    }

    Options options_;
    lcq::SdlPlatform sdl_;
    std::unique_ptr<lcq::Game> game_;
    LevelStats stats_[kLevels];
    // Frames of the current battle, for the report; reset by playBattle.
    long long frames_ = 0;
    // 0 until the result scene is first seen in the current battle.
    int endStep_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: lcq-sim [--game-dir DIR] [--seed N] [--battles N] [--max-frames N] "
                             "[--repro FILE]\n");
        return kExitUsage;
    }
    Options o = *options;
    // The script for a broken battle goes where the simulator was started.
    o.repro = (std::filesystem::current_path() / o.repro).string();
    if (!o.gameDir.empty()) {
        std::error_code ec;
        // The game folder becomes the working folder, so the game's files are found relative to
        // it.
        std::filesystem::current_path(options->gameDir, ec);
        if (ec) {
            std::fprintf(stderr, "lcq-sim: cannot use game folder %s\n", options->gameDir.c_str());
            return kExitUsage;
        }
    }
    return Simulator(o).run();
}
