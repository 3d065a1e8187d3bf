#include "soak.h"

#include "battle/battle.h"
#include "cards/catalogue.h"
#include "cards/cp932.h"
#include "engine/scene_machine.h"
#include "frontend/frontend_screens.h"
#include "platform/platform.h"
#include "recording_platform.h"
#include "save/playable_deck.h"
#include "soak_saves.h"
#include "soak_screens.h"
#include "state/game.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <random>
#include <span>

namespace lcq::replay {

namespace {

constexpr int kScreenWidth = 768, kScreenHeight = 480;
// A battle the bot and the random clicks have not ended in this many frames (half an hour of play)
// hangs.
constexpr long long kBattleFrameLimit = 108000;
constexpr int kShopManager = 99;
constexpr int kFreeMatch = 1, kTournamentMatch = 10;

struct Rect {
    int x, y, width, height;
};

struct NamedKey {
    int code;
    const char* name;
};
constexpr NamedKey kKeys[] = {{kKeyEsc, "esc"}, {kKeyF1, "f1"}, {kKeyDelete, "delete"}};

// The screens a jump may lead to, each only in a state a player could have reached it in (see
// Soak::mayJumpTo and Soak::prepareJump).
constexpr int kJumpScenes[] = {kSceneTitle,        kSceneOptions,     kSceneEndScreen,    kSceneFirstVisit,
                               kSceneShopHub,      kSceneManual,      kSceneSpecialPacks, kSceneSingleCards,
                               kSceneSeriesChoice, kSceneStampCard,   kSceneMembersCard,  kSceneDeckList,
                               kSceneMatchLeadIn,  kSceneStageChoice, kSceneBracket,      kSceneVictory};

class Soak {
  public:
    Soak(SoakHost& host, std::uint32_t seed)
        : host_(host), g_(host.game()), seed_(seed), random_(seed), bot_(seed) {
        bot_.recordTo([this](const std::string& line) { host_.record(line); });
    }

    std::string run(long long actions);

  private:
    int pick(int n) { return int(random_() % std::uint32_t(n)); }
    std::string failure(long long action, const std::string& what) const;

    // One random action; what broke in a battle's frames, or nothing.
    std::string act();
    void randomAction(bool jumpsAllowed);
    bool pickEditorCard();
    bool frame();
    void note(const std::string& line);
    void point(int& x, int& y, int targetedPercent);
    bool onSomething(int& x, int& y);
    void move(int x, int y);
    void click(int x, int y, int button);
    void key(const NamedKey& k);
    void pause(int frames);
    bool jump();
    bool mayJumpTo(int scene) const;
    void prepareJump(int scene);
    std::string battleTooLong();
    // The screen, its step and its pop-up, to tell whether an action moved the screen on.
    std::array<int, 3> screen() const {
        return {g_.shell.currentScene, g_.shell.sceneStep, g_.shell.modalState};
    }
    void count(int sceneBefore);
    std::string summary(long long actions) const;

    SoakHost& host_;
    Game& g_;
    std::uint32_t seed_;
    std::mt19937 random_;
    BattleBot bot_;
    SaveWatch saves_;
    std::string action_;       // the action being taken, as the script commands that do the same
    std::string brokenBattle_; // a battle invariant broken in one of the soak's own frames
    long long battleStart_ = -1;
    bool movedOn_ = false;                     // the last action changed the screen, its step or its pop-up
    std::map<int, long long> actionsOnScreen_; // actions taken on each screen
    int wins_ = 0, losses_ = 0;                // battle results left
};

std::string Soak::failure(long long action, const std::string& what) const {
    return "soak " + std::to_string(seed_) + ": after action " + std::to_string(action) + " (" + action_ +
           ", frame " + std::to_string(host_.frameNumber()) + "): " + what;
}

void Soak::note(const std::string& line) {
    action_ += (action_.empty() ? "" : "; ") + line;
    host_.record(line);
}

bool Soak::frame() {
    std::string broken;
    const bool going = host_.frame(broken);
    if (brokenBattle_.empty()) brokenBattle_ = broken;
    return going;
}

// A point anywhere, or (targetedPercent times in a hundred) on something the screen shows.
void Soak::point(int& x, int& y, int targetedPercent) {
    if (pick(100) < targetedPercent && onSomething(x, y)) return;
    x = pick(kScreenWidth);
    y = pick(kScreenHeight);
}

// On a text the last frame drew or inside a shown sprite smaller than the screen: the menu rows,
// buttons, cards and hot spots a player aims at. Texts and the upper layers, where a screen keeps its
// buttons and dialogs, come first; the lower layers stay shown beneath (the battle under its result).
bool Soak::onSomething(int& x, int& y) {
    std::vector<Rect> groups[3]; // texts, upper layers, lower layers
    for (const DrawnText& text : host_.lastTexts())
        groups[0].push_back({text.x, text.y, std::max(3, cp932Length(text.text) * 19 / 2), 19});
    const SpriteTables& t = g_.sprites;
    const auto add = [](std::vector<Rect>& to, std::span<const Sprite> table) {
        for (const Sprite& s : table)
            if (s.state > 0 && s.width > 2 && s.height > 2 &&
                s.width * s.height < kScreenWidth * kScreenHeight)
                to.push_back({s.x, s.y, s.width, s.height});
    };
    add(groups[1], t.layer4);
    add(groups[1], t.layer5);
    add(groups[1], t.layer6);
    add(groups[2], t.layer1);
    add(groups[2], t.layer2);
    add(groups[2], t.layer3);
    const int roll = pick(100);
    int group = roll < 40 ? 0 : roll < 75 ? 1 : 2;
    for (int tries = 0; tries < 3 && groups[group].empty(); ++tries)
        group = (group + 1) % 3;
    const std::vector<Rect>& targets = groups[group];
    if (targets.empty()) return false;
    const Rect& r = targets[std::size_t(pick(int(targets.size())))];
    x = std::clamp(r.x + 1 + pick(std::max(1, r.width - 2)), 0, kScreenWidth - 1);
    y = std::clamp(r.y + 1 + pick(std::max(1, r.height - 2)), 0, kScreenHeight - 1);
    return true;
}

void Soak::move(int x, int y) {
    note("move " + std::to_string(x) + " " + std::to_string(y));
    note("frames 1");
    host_.mouse(x, y, 0);
    frame();
}

// As the script's click: move there, press, release, a frame each.
void Soak::click(int x, int y, int button) {
    note((button == kMouseLeft ? "click " : "rclick ") + std::to_string(x) + " " + std::to_string(y));
    for (int buttons : {0, button, 0}) {
        host_.mouse(x, y, buttons);
        if (!frame()) return;
    }
}

void Soak::key(const NamedKey& k) {
    note(std::string("key ") + k.name);
    for (bool down : {true, false}) {
        host_.key(k.code, down);
        if (!frame()) return;
    }
}

void Soak::pause(int frames) {
    note("frames " + std::to_string(frames));
    for (int i = 0; i < frames && frame(); ++i) {
    }
}

bool Soak::mayJumpTo(int scene) const {
    const bool member = g_.profile.tournamentLevel >= 1;
    const SaveSnapshot& saves = saves_.latest();
    const TournamentRecord& t = saves.tournament;
    const bool tournament = member && isTournamentKind(t.tournamentKind) && isCharacterNumber(t.opponents[0]);
    switch (scene) {
    case kSceneTitle:
    case kSceneOptions:
        return true;
    case kSceneEndScreen: // it leads back to the shop only for a member
        return g_.frontEnd.returnToShop == 0 || member;
    case kSceneFirstVisit:
        return !member;
    case kSceneStageChoice: // after the deck choice took a playable deck
        return member && std::any_of(saves.decks.begin(), saves.decks.end(), isPlayableDeck);
    case kSceneBracket:
        return tournament;
    case kSceneVictory:
        return tournament && t.roundCounter == winningRound(t.tournamentKind);
    default: // the shop's screens and a practice match
        return member;
    }
}

// What the screens before the jump's target would have left: the match's mode and opponent, the
// battle cards of the chosen deck. Each is also written as the script command that does the same.
void Soak::prepareJump(int scene) {
    const auto setMode = [this](int mode) {
        g_.shell.battleMode = mode;
        note("set shell.battleMode " + std::to_string(mode));
    };
    switch (scene) {
    case kSceneFirstVisit:
        setMode(kFreeMatch);
        break;
    case kSceneMatchLeadIn:
    case kSceneStageChoice: {
        setMode(kFreeMatch);
        g_.match.opponentCode = kShopManager;
        note("set battle.opponentCode " + std::to_string(kShopManager));
        if (scene == kSceneMatchLeadIn) break;
        std::vector<DeckCards> playable;
        for (const DeckCards& deck : saves_.latest().decks)
            if (isPlayableDeck(deck)) playable.push_back(deck);
        const DeckCards& deck = playable[std::size_t(pick(int(playable.size())))];
        setPlayerBattleCards(g_.battle, deck);
        std::string line = "deck";
        for (int card : deck)
            line += " " + std::to_string(card);
        note(line);
        break;
    }
    case kSceneBracket:
    case kSceneVictory:
        setMode(kTournamentMatch);
        break;
    default:
        break;
    }
}

// A jump to another screen, never out of a battle or its result (they end by play).
bool Soak::jump() {
    const int scene = g_.shell.currentScene;
    if (scene == kSceneBattle || scene == kSceneBattleResult) return false;
    std::vector<int> allowed;
    for (int target : kJumpScenes)
        if (mayJumpTo(target)) allowed.push_back(target);
    const int target = allowed[std::size_t(pick(int(allowed.size())))];
    prepareJump(target);
    note("enter " + std::to_string(target));
    enterSceneForScript(g_, host_.platform(), target);
    return true;
}

// After an action that moved the screen on (a new screen, step or pop-up), a player mostly clicks
// on what came up, so that dialogs and menus are followed through as well as abandoned.
void Soak::randomAction(bool jumpsAllowed) {
    const int roll = pick(100);
    int x = 0, y = 0;
    if (movedOn_ && pick(100) < 70) {
        point(x, y, 100);
        click(x, y, kMouseLeft);
    } else if (roll < 35) {
        point(x, y, 50);
        move(x, y);
    } else if (roll < 75) {
        point(x, y, 65);
        click(x, y, kMouseLeft);
    } else if (roll < 88) {
        point(x, y, 50);
        click(x, y, kMouseRight);
    } else if (roll < 94) {
        key(kKeys[pick(int(std::size(kKeys)))]);
    } else if (roll < 97 || !jumpsAllowed || !jump()) {
        pause(60);
    }
}

// On the deck editor's character and item choices a player mostly picks cards: a click on the card
// grid, on the confirmation's yes or on the next page, so that new decks are chosen through to their
// registration as well as abandoned.
bool Soak::pickEditorCard() {
    const int scene = g_.shell.currentScene;
    if ((scene != kSceneEditorCharacters && scene != kSceneEditorItems) || pick(100) >= 60) return false;
    constexpr int kColumns[] = {69, 195, 321, 447, 573, 699}, kRows[] = {145, 320};
    const int roll = pick(10);
    if (roll < 2)
        click(234, 445, kMouseLeft); // the confirmation's yes; nothing lies there otherwise
    else if (roll < 3)
        click(748, 38, kMouseLeft); // the next page
    else
        click(kColumns[pick(int(std::size(kColumns)))], kRows[pick(int(std::size(kRows)))], kMouseLeft);
    return true;
}

// In a battle the bot decides most of the time, so that battles go on and end; on the editor's card
// choices cards are picked; elsewhere, and now and then there too, a random action.
std::string Soak::act() {
    action_.clear();
    brokenBattle_.clear();
    if (g_.shell.currentScene == kSceneBattle && pick(100) < 75) {
        action_ = "the bot's decision";
        return bot_.decideOnce(g_, host_);
    }
    if (pickEditorCard()) return brokenBattle_;
    randomAction(g_.shell.currentScene != kSceneBattle);
    return brokenBattle_;
}

std::string Soak::battleTooLong() {
    if (g_.shell.currentScene != kSceneBattle) {
        battleStart_ = -1;
        return {};
    }
    if (battleStart_ < 0) battleStart_ = host_.frameNumber();
    if (host_.frameNumber() - battleStart_ <= kBattleFrameLimit) return {};
    return "the battle did not end within " + std::to_string(kBattleFrameLimit) + " frames";
}

std::string Soak::run(long long actions) {
    if (host_.frameNumber() == 0) { // the game boots first: pacing, profile, title
        host_.record("frames 1");
        frame();
    }
    saves_.begin("DATA");
    for (long long i = 0; i < actions; ++i) {
        const int sceneBefore = g_.shell.currentScene;
        const std::array<int, 3> before = screen();
        std::string broken = act();
        movedOn_ = screen() != before;
        if (!host_.running()) return failure(i, "the game ended");
        if (broken.empty()) broken = brokenScreenInvariant(g_);
        if (broken.empty()) broken = battleTooLong();
        // Only the data initialisation and a new member's registration start the saves over.
        if (broken.empty())
            broken = saves_.check(g_, sceneBefore == kSceneOptions || sceneBefore == kSceneFirstVisit);
        if (!broken.empty()) return failure(i, broken);
        count(sceneBefore);
    }
    std::fprintf(stderr, "%s\n", summary(actions).c_str());
    return {};
}

// Where the actions went and how the battles ended, for the soak's summary line.
void Soak::count(int sceneBefore) {
    ++actionsOnScreen_[sceneBefore];
    if (sceneBefore == kSceneBattleResult && g_.shell.currentScene != kSceneBattleResult)
        ++(g_.result.rating.won ? wins_ : losses_);
}

std::string Soak::summary(long long actions) const {
    std::string s = "soak " + std::to_string(seed_) + ": " + std::to_string(actions) + " actions, " +
                    std::to_string(host_.frameNumber()) + " frames; battle results " + std::to_string(wins_) +
                    " won, " + std::to_string(losses_) + " lost; actions by scene:";
    for (const auto& [scene, n] : actionsOnScreen_)
        s += " " + std::to_string(scene) + ":" + std::to_string(n);
    return s;
}

} // namespace

std::string runSoak(SoakHost& host, std::uint32_t seed, long long actions) {
    return Soak(host, seed).run(actions);
}

void enterSceneForScript(Game& g, Platform& p, int scene) {
    if (scene == kSceneTitle)
        returnToTitle(g, p);
    else
        changeScene(g, p, scene);
}

} // namespace lcq::replay
