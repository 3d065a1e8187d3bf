#pragma once
// The game state's sections as JSON, one file per subsystem, named after the game's own records and
// fields. The sections the `set` command may change can also be read back from JSON.
#include <nlohmann/json.hpp>

namespace lcq {
struct Game;
}

namespace lcq::replay {

// The battle: every BattleState field by its name, plus comLevel and opponentCode.
nlohmann::json battleJson(const Game& g);
void battleFromJson(Game& g, const nlohmann::json& j);

nlohmann::json shellJson(const Game& g);
void shellFromJson(Game& g, const nlohmann::json& j);

nlohmann::json profileJson(const Game& g);
void profileFromJson(Game& g, const nlohmann::json& j);

// What the shop's screens keep.
nlohmann::json shopJson(const Game& g);
// What the deck editor keeps.
nlohmann::json editorJson(const Game& g);
// The match being prepared and the battle result screen.
nlohmann::json resultJson(const Game& g);

} // namespace lcq::replay
