/*
 * A bot that drives the battle through a BotHands, choosing at random, and can write a replay
 * script of what it does. act reads the pop-up state and the scene step and picks one mouse or key
 * action. Every action runs its frames through hands_ and stops early when frame reports that the
 * game has ended or that an invariant is broken, which it stores in broken_. note writes each
 * action as a script command and gathers idle frames into a single move and frames pair.
 * playBattle and decideOnce set hands_ and clear broken_ before anything acts.
 */
#include "autoplay.h"

#include "platform/platform.h"
#include "state/battle_state.h"
#include "state/game.h"

#include <vector>

namespace lcq::replay {

namespace {

// Slot offsets in layer4: hand cards start at 0, item cards at 7, and field plates at 10, with the
// player's plates first and the COM's after kFieldSlots of them.
constexpr int kHandSlot = 0, kItemCardSlot = 7, kPlateSlot = 10;
constexpr int kEmptySpotX = 384, kEmptySpotY = 125; // nothing to click there in any step
constexpr int kLongestWait = 120;                   // frames decideOnce waits for a decision to take

int centreX(const Sprite& s) {
    return s.x + s.width / 2;
}

// Steps that act answers only with a yes-or-no click.
bool isDialogStep(int step) {
    for (int s : {2, 9, 11, 13, 15, 19, 29, 43, 46, 70})
        if (s == step) return true;
    return false;
}

} // namespace

// Idle frames are written together, as one move and one frames command.
void BattleBot::note(const std::string& line) {
    if (!record_) return;
    // Pending idle frames are written before the new line so the replay keeps the same order. For
    // example, three idle(1) calls and then a click give "move 384 125", "frames 3", "click …".
    if (idleFrames_ > 0) {
        record_("move " + std::to_string(kEmptySpotX) + " " + std::to_string(kEmptySpotY));
        record_("frames " + std::to_string(idleFrames_));
        idleFrames_ = 0;
    }
    // An empty line only writes out the pending idle frames.
    if (!line.empty()) record_(line);
}

bool BattleBot::idle(int frames) {
    // Frames are counted before they run, so they reach the record even if a frame fails.
    idleFrames_ += frames;
    hands_->mouse(kEmptySpotX, kEmptySpotY, 0);
    for (int i = 0; i < frames; ++i) {
        ++frames_;
        if (!hands_->frame(broken_) || !broken_.empty()) return false;
    }
    return true;
}

// Like a person: move there, press, release.
bool BattleBot::click(int x, int y, bool right) {
    note((right ? "rclick " : "click ") + std::to_string(x) + " " + std::to_string(y));
    const int button = right ? kMouseRight : kMouseLeft;
    // One frame each with the button up, held down and up again, so the press and the release fall
    // in separate frames.
    for (int buttons : {0, button, 0}) {
        hands_->mouse(x, y, buttons);
        ++frames_;
        if (!hands_->frame(broken_) || !broken_.empty()) return false;
    }
    return true;
}

// Cards rise under the mouse first; the click then lands on the raised card.
bool BattleBot::hoverThenClick(int x, int y, bool right) {
    // Recorded as a move plus one frame to match the single hover frame below. click then adds its
    // own command.
    note("move " + std::to_string(x) + " " + std::to_string(y));
    note("frames 1");
    hands_->mouse(x, y, 0);
    ++frames_;
    if (!hands_->frame(broken_) || !broken_.empty()) return false;
    return click(x, y, right);
}

bool BattleBot::tapKey(int keyCode) {
    // Any key other than Esc or Delete is written as f1, and F1 is the only other key that callers
    // here tap.
    note(std::string("key ") + (keyCode == kKeyEsc ? "esc" : keyCode == kKeyDelete ? "delete" : "f1"));
    for (bool down : {true, false}) {
        hands_->key(keyCode, down);
        ++frames_;
        if (!hands_->frame(broken_) || !broken_.empty()) return false;
    }
    return true;
}

bool BattleBot::answer(bool yes) {
    // Yes is at x 234 and no at x 534, both at y 240.
    return click(yes ? 234 : 534, 240);
}

bool BattleBot::clickHandCard(Game& g, bool affordableOnly, int costFactor) {
    const BattleState& b = g.battle;
    std::vector<int> cards;
    for (int k = 0; k < kHandCards; ++k) {
        const Sprite& s = g.sprites.layer4[kHandSlot + k];
        // Skips hidden sprites and hand cards whose cardState is not 0. If only affordable cards
        // count, the cost times costFactor must not exceed the player's AP. For example, cost 2
        // with factor 3 against 5 AP gives 6 > 5, so the card is skipped.
        if (s.state == 0 || b.hand[kPlayerSide][k].cardState != 0) continue;
        if (affordableOnly && costFactor * b.hand[kPlayerSide][k].cost > b.ap[kPlayerSide]) continue;
        cards.push_back(k);
    }
    if (cards.empty()) return false;
    const Sprite& s = g.sprites.layer4[kHandSlot + cards[pick(int(cards.size()))]];
    // Aims at y 450, shifted sideways from the sprite's centre by -20..+19 pixels.
    return hoverThenClick(centreX(s) + pick(40) - 20, 450);
}

bool BattleBot::clickItemCard(Game& g) {
    // Tries one random item slot. If that sprite is hidden, the method returns false without
    // trying another slot.
    const Sprite& s = g.sprites.layer4[kItemCardSlot + pick(kBattleItems)];
    if (s.state == 0) return false;
    return hoverThenClick(centreX(s), 450);
}

bool BattleBot::clickOwnPlate(Game& g, bool readyOnly) {
    std::vector<int> slots;
    for (int s = 0; s < kFieldSlots; ++s) {
        const CharacterCard& c = g.battle.field[kPlayerSide][s];
        const Sprite& plate = g.sprites.layer4[kPlateSlot + s];
        if (plate.state != 0 && c.cardState != 0 && (!readyOnly || c.cardState == kCardReady))
            slots.push_back(s);
    }
    if (slots.empty()) return false;
    const Sprite& plate = g.sprites.layer4[kPlateSlot + slots[pick(int(slots.size()))]];
    return click(centreX(plate), plate.y + plate.height / 2);
}

// Panels, help pages and the two dialogs, now and then.
bool BattleBot::sometimesLookAround(Game& g) {
    // The roll is out of 1000: 0–14 taps F1, 15–24 taps Esc, 25–29 taps Delete, and 30–44
    // right-clicks the first shown plate of a random side. Every other roll returns false.
    const int roll = pick(1000);
    if (roll < 15) return tapKey(kKeyF1);
    if (roll < 25) return tapKey(kKeyEsc);
    if (roll < 30) return tapKey(kKeyDelete);
    if (roll < 45) {
        const int side = pick(2);
        for (int s = 0; s < kFieldSlots; ++s) {
            const Sprite& plate = g.sprites.layer4[kPlateSlot + side * kFieldSlots + s];
            if (plate.state != 0) return click(centreX(plate), plate.y + 8, true);
        }
    }
    return false;
}

bool BattleBot::mainStep(Game& g) {
    const BattleState& b = g.battle;
    if (b.itemView == 1) {
        if (chance(70) && clickItemCard(g)) return true;
        return click(kEmptySpotX, 300); // beside the items: the view closes
    }
    // When an option fails, control falls through to the next one. For example, roll 20 with a
    // full field tries a ready plate, and if none is ready it clicks the item button.
    const int roll = pick(100);
    if (roll < 35 && b.fieldCount[kPlayerSide] < kFieldSlots && clickHandCard(g, true, 1)) return true;
    if (roll < 50 && clickOwnPlate(g, true)) return true;
    if (roll < 62) return hoverThenClick(723, 458); // the item button
    if (roll < 92) return click(384, 70);           // the turn-end button
    return sometimesLookAround(g);
}

bool BattleBot::attackStep(Game& g) {
    const BattleState& b = g.battle;
    if (b.itemView == 1) return click(kEmptySpotX, 300);
    // The bot attacks only while it has AP left.
    if (b.ap[kPlayerSide] > 0 && chance(65) && clickOwnPlate(g, true)) return true;
    if (chance(90)) return click(384, 70);
    return sometimesLookAround(g);
}

bool BattleBot::blockChoice(Game& g) {
    const int roll = pick(100);
    if (roll < 45 && clickOwnPlate(g, true)) return true;
    if (roll < 60 && clickHandCard(g, true, 3)) return true;
    if (roll < 70) return click(200, 18); // the life icons
    if (roll < 97) return click(kEmptySpotX, kEmptySpotY, true);
    return sometimesLookAround(g);
}

bool BattleBot::popup(Game& g) {
    // In the pop-up states, 1 and 90 (return-to-title and surrender) are answered yes only 2% of
    // the time. For 52 and 56 the bot clicks the layer5 item card whose srcX is 120 or 0, 85
    // pixels below its top.
    switch (g.shell.modalState) {
    case -1:
        return chance(50) ? tapKey(kKeyF1) : click(kEmptySpotX, kEmptySpotY);
    case 1:
    case 90:
        return answer(chance(2));
    case 2:
    case 3:
    case 50:
        return click(kEmptySpotX, kEmptySpotY, true);
    case 9:
        return click(400, 240);
    case 52:
    case 56: {
        const int wanted = g.shell.modalState == 52 ? 120 : 0;
        for (int k = 0; k < kBattleItems; ++k) {
            const Sprite& card = g.sprites.layer5[k];
            if (card.state != 0 && card.srcX == wanted) return click(centreX(card), card.y + 85);
        }
        return false;
    }
    default:
        return false;
    }
}

bool BattleBot::act(Game& g) {
    // Any pop-up comes before the scene step.
    if (g.shell.modalState != 0) return popup(g);
    const BattleState& b = g.battle;
    const int step = g.shell.sceneStep;
    // The answer is yes 90% of the time at step 2 and 85% at the other dialog steps.
    if (isDialogStep(step)) return answer(!chance(step == 2 ? 10 : 15));
    switch (step) {
    case 1:
        // With room on the field, there is a 75% chance to place an affordable card. Once a card
        // is placed the bot right-clicks; with none placed it must try a card.
        if (b.fieldCount[kPlayerSide] < kFieldSlots && chance(75) && clickHandCard(g, true, 1)) return true;
        if (b.fieldCount[kPlayerSide] > 0) return click(kEmptySpotX, kEmptySpotY, true);
        return clickHandCard(g, true, 1) || sometimesLookAround(g);
    case 8:
        return mainStep(g);
    case 14:
        return attackStep(g);
    case 18:
    case 45:
        if (chance(35) && clickItemCard(g)) return true;
        return click(kEmptySpotX, kEmptySpotY, true);
    case 42:
        return blockChoice(g);
    case 81:
        // Step 81 picks any hand card, whatever its cost.
        return clickHandCard(g, false, 1);
    case 91:
        return click(384, 240);
    default:
        return false;
    }
}

std::string BattleBot::decideOnce(Game& g, BotHands& hands) {
    hands_ = &hands;
    // frames_ is not reset here, so it keeps counting across calls.
    broken_.clear();
    // While the COM plays or an animation runs there is nothing to decide: wait for the next decision.
    for (int waited = 0; waited < kLongestWait && !act(g) && broken_.empty(); ++waited)
        if (!idle(1)) break;
    note(""); // idle frames go to the record before the caller's next command
    return broken_;
}

std::string BattleBot::playBattle(Game& g, BotHands& hands, long long maxFrames) {
    hands_ = &hands;
    broken_.clear();
    frames_ = 0;
    while (g.shell.currentScene == kSceneBattle) {
        // frames_ is checked only between actions, so a multi-frame action can pass maxFrames by a
        // few frames.
        if (frames_ >= maxFrames) {
            note("");
            return "the battle did not end within " + std::to_string(maxFrames) + " frames";
        }
        // Idles one frame only when act had nothing to do. If both fail, the game has ended.
        const bool going = act(g) || idle(1);
        if (!broken_.empty()) {
            note("");
            return broken_;
        }
        if (!going) break;
    }
    note("");
    return {};
}

} // namespace lcq::replay
