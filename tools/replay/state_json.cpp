/*
 * Builds a JSON object of the game state for the replay tool, with one named member for each part,
 * taken from the Game and from what the platform and the recording layer observed. gameStateJson
 * registers each member as a name plus a lambda. The lambda runs only when `only` is empty or
 * equals that name, so asking for one member skips building all the others, and an unknown name
 * yields an empty object. Sprites, the tournament and colours are converted by local helpers,
 * while the shell, profile, battle, shop, editor and result sections come from state_sections.h.
 * Image and sound handles become file names through the SdlPlatform, and JSON null stands where it
 * gives no name.
 */
#include "state_json.h"

#include "state/game.h"
#include "state_sections.h"

namespace lcq::replay {

namespace {

using nlohmann::json;

// Red is read from bits 16 to 23, green from bits 8 to 15 and blue from bits 0 to 7. For example,
// 0xFF8000 gives [255, 128, 0].
json rgb(Color c) {
    return json::array({int((c >> 16) & 255), int((c >> 8) & 255), int(c & 255)});
}

json spriteJson(const Sprite& s, const SdlPlatform& sdl) {
    // An empty name from imageName becomes null below, so a sprite without an image is told apart
    // from one with a named image.
    const std::string name = sdl.imageName(s.image);
    return json{{"image", name.empty() ? json(nullptr) : json(name)},
                {"x", s.x},
                {"y", s.y},
                {"width", s.width},
                {"height", s.height},
                {"state", s.state},
                {"zoomWidth", s.zoomWidth},
                {"zoomHeight", s.zoomHeight},
                {"srcX", s.srcX},
                {"srcY", s.srcY},
                {"angle", s.angle}};
}

template <std::size_t N> json tableJson(const std::array<Sprite, N>& table, const SdlPlatform& sdl) {
    // Entries keep the table's order, so JSON index k is sprite slot k, the same index the screen
    // checks use for layer4.
    json out = json::array();
    for (const Sprite& s : table)
        out.push_back(spriteJson(s, sdl));
    return out;
}

json spritesJson(const SpriteTables& t, const SdlPlatform& sdl) {
    // The backdrop is a single sprite object, while each layer is an array of its slots.
    return json{{"backdrop", spriteJson(t.backdrop, sdl)}, {"layer1", tableJson(t.layer1, sdl)},
                {"layer2", tableJson(t.layer2, sdl)},      {"layer3", tableJson(t.layer3, sdl)},
                {"layer4", tableJson(t.layer4, sdl)},      {"layer5", tableJson(t.layer5, sdl)},
                {"layer6", tableJson(t.layer6, sdl)}};
}

json tournamentJson(const TournamentRecord& t) {
    return json{{"tournamentKind", t.tournamentKind},
                {"roundCounter", t.roundCounter},
                {"opponents", t.opponents},
                {"matchResults", t.matchResults}};
}

} // namespace

json gameStateJson(const Game& g, const SdlPlatform& sdl, const RecordingPlatform& rec,
                   const std::vector<StartedSound>& sounds, const FrameInfo& info, std::string_view only) {
    json j = json::object();
    // Each member is made only when it is asked for: `until` reads one member every frame.
    auto add = [&](const char* name, auto make) {
        // `only` is compared by content with the name, and `make` is not called at all when the
        // member is skipped.
        if (only.empty() || only == name) j[name] = make();
    };
    // The first four members come from FrameInfo, not from the Game.
    add("frame", [&] { return json(info.frame); });
    add("running", [&] { return json(info.running); });
    add("millis", [&] { return json(info.millis); });
    add("wallMillis", [&] { return json(info.wallMillis); });
    add("settings", [&] {
        return json{{"speed", g.comfort.speed},
                    {"hints", g.comfort.hints},
                    {"language", std::string(lcq::languageCode(g.texts.language()))}};
    });
    add("scene", [&] { return json(g.shell.currentScene); });
    add("step", [&] { return json(g.shell.sceneStep); });
    add("modal", [&] { return json(g.shell.modalState); });
    add("counter", [&] { return json(g.shell.sceneCounter); });
    add("shell", [&] { return shellJson(g); });
    add("pad", [&] {
        json areas = json::array();
        for (const ClickArea& a : sdl.clickAreas())
            areas.push_back({a.x, a.y, a.width, a.height});
        return json{{"connected", sdl.padState().connected}, {"pointer", sdl.padState().pointer}, {"areas", areas}};
    });
    add("message", [&] {
        return json{{"messageNumber", g.message.messageNumber},
                    {"blinkState", g.message.blinkState},
                    {"messageValue", g.message.messageValue},
                    {"blinkCounter", g.message.blinkCounter}};
    });
    add("returnToShop", [&] { return json(g.frontEnd.returnToShop); });
    add("shopVisitor", [&] { return json(g.shopVisitor); });
    add("profile", [&] { return profileJson(g); });
    add("deckLeaders", [&] { return json(g.deckLeaders); });
    add("tournament", [&] { return tournamentJson(g.tournament); });
    add("battle", [&] { return battleJson(g); });
    add("shop", [&] { return shopJson(g); });
    add("editor", [&] { return editorJson(g); });
    add("result", [&] { return resultJson(g); });
    add("randomCalls", [&] {
        json randomCalls = json::array();
        // Each recorded random call becomes an [argument, result] pair, in the order the recording
        // layer holds them.
        for (const auto& [argument, result] : rec.randomCalls())
            randomCalls.push_back({argument, result});
        return randomCalls;
    });
    add("sprites", [&] { return spritesJson(g.sprites, sdl); });
    add("texts", [&] {
        json texts = json::array();
        for (const DrawnText& t : rec.texts())
            texts.push_back({{"x", t.x},
                             {"y", t.y},
                             {"text", t.text},
                             {"colour", rgb(t.colour)},
                             {"edge", rgb(t.edge)},
                             {"fontType", t.fontType}});
        return texts;
    });
    add("boxes", [&] {
        json boxes = json::array();
        for (const DrawnBox& b : rec.boxes())
            boxes.push_back({{"x1", b.x1},
                             {"y1", b.y1},
                             {"x2", b.x2},
                             {"y2", b.y2},
                             {"colour", rgb(b.colour)},
                             {"filled", b.filled}});
        return boxes;
    });
    add("sounds", [&] {
        json played = json::array();
        for (const StartedSound& s : sounds)
            played.push_back({{"file", s.file}, {"playType", s.playType}});
        return played;
    });
    add("music", [&] {
        // The sound name is looked up only while bgmState is above 0. Otherwise the file is empty
        // and is written as null.
        const std::string musicFile = g.audio.bgmState > 0 ? sdl.soundName(g.audio.bgmHandle) : std::string();
        return json{{"state", g.audio.bgmState}, {"file", musicFile.empty() ? json(nullptr) : json(musicFile)}};
    });
    return j;
}

} // namespace lcq::replay
