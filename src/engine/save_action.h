#pragma once
// One action of the player that writes save files (a capsule turn, a purchase, a deck, a result...):
// its writes reach the disk together or not at all, and when they cannot, the values the game keeps
// in memory go back to what they were before the action, so that memory and disk never drift apart.
// The player then hears SE\43 and reads a notice that the game could not save; the action can be
// tried again once the disk has room.
#include "cards/texts.h"
#include "save/profile.h"
#include "save/save_file.h"
#include "save/tournament_record.h"
#include "state/shop_state.h"

#include <cstdint>
#include <string_view>

namespace lcq {

class Platform;
struct Game;

// The notice a failed save shows over every screen, and how many frames it stays: the disk had no
// room, or the save folder refused the write (no permission, a read-only disk, a folder standing where
// a save file belongs).
inline constexpr Msg kSaveFailedMsg =
    Msg("notice:save-failed", "保存できませんでした。空き容量を確認して下さい");
inline constexpr Msg kSaveRefusedMsg =
    Msg("notice:save-refused", "保存できませんでした。保存先を確認して下さい");
inline constexpr std::string_view kSaveFailedText = kSaveFailedMsg.ja;
inline constexpr std::string_view kSaveRefusedText = kSaveRefusedMsg.ja;
inline constexpr int kSaveFailedNoticeFrames = 180;

class SaveAction {
  public:
    // Notes the values the action may change and gathers its writes from here on.
    explicit SaveAction(const Game& g);
    // Writes what the action wrote. True when it is on the disk; otherwise the noted values are put
    // back, the player is told, and false.
    bool finish(Game& g, Platform& p);

  private:
    PlayerProfile profile_;
    DeckLeaders deckLeaders_;
    TournamentRecord tournament_;
    DrawnCard drawnCard_;
    std::int32_t rareFlag_;
    SaveTransaction transaction_;
};

// Runs `action` as one save action; false when its writes could not be kept.
template <typename Action> bool runSaveAction(Game& g, Platform& p, Action action) {
    SaveAction save(g);
    action();
    return save.finish(g, p);
}

// Tells the player a save failed: SE\43 and the notice of the latest failed write's reason.
void tellSaveFailed(Game& g, Platform& p);
// Draws the notice while it stays; counts its frames down.
void drawSaveFailedNotice(Game& g, Platform& p);

} // namespace lcq
