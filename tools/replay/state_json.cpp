#include "state_json.h"

#include "state/game.h"
#include "state_sections.h"

namespace lcq::replay {

namespace {

using nlohmann::json;

json rgb(Color c) {
    return json::array({int((c >> 16) & 255), int((c >> 8) & 255), int(c & 255)});
}

json spriteJson(const Sprite& s, const SdlPlatform& sdl) {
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
    json out = json::array();
    for (const Sprite& s : table)
        out.push_back(spriteJson(s, sdl));
    return out;
}

json spritesJson(const SpriteTables& t, const SdlPlatform& sdl) {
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
                   const std::vector<StartedSound>& sounds, const FrameInfo& info) {
    json texts = json::array();
    for (const DrawnText& t : rec.texts())
        texts.push_back({{"x", t.x},
                         {"y", t.y},
                         {"text", t.text},
                         {"colour", rgb(t.colour)},
                         {"edge", rgb(t.edge)},
                         {"fontType", t.fontType}});
    json boxes = json::array();
    for (const DrawnBox& b : rec.boxes())
        boxes.push_back({{"x1", b.x1},
                         {"y1", b.y1},
                         {"x2", b.x2},
                         {"y2", b.y2},
                         {"colour", rgb(b.colour)},
                         {"filled", b.filled}});
    json played = json::array();
    for (const StartedSound& s : sounds)
        played.push_back({{"file", s.file}, {"playType", s.playType}});
    json randomCalls = json::array();
    for (const auto& [argument, result] : rec.randomCalls())
        randomCalls.push_back({argument, result});
    const std::string musicFile = g.audio.bgmState > 0 ? sdl.soundName(g.audio.bgmHandle) : std::string();
    json areas = json::array();
    for (const ClickArea& a : sdl.clickAreas())
        areas.push_back({a.x, a.y, a.width, a.height});

    return json{
        {"frame", info.frame},
        {"running", info.running},
        {"millis", info.millis},
        {"wallMillis", info.wallMillis},
        {"settings",
         {{"speed", g.comfort.speed},
          {"hints", g.comfort.hints},
          {"language", std::string(lcq::languageCode(g.texts.language()))}}},
        {"scene", g.shell.currentScene},
        {"step", g.shell.sceneStep},
        {"modal", g.shell.modalState},
        {"counter", g.shell.sceneCounter},
        {"shell", shellJson(g)},
        {"pad",
         {{"connected", sdl.padState().connected}, {"pointer", sdl.padState().pointer}, {"areas", areas}}},
        {"message",
         {{"messageNumber", g.message.messageNumber},
          {"blinkState", g.message.blinkState},
          {"messageValue", g.message.messageValue},
          {"blinkCounter", g.message.blinkCounter}}},
        {"returnToShop", g.frontEnd.returnToShop},
        {"shopVisitor", g.shopVisitor},
        {"profile", profileJson(g)},
        {"deckLeaders", g.deckLeaders},
        {"tournament", tournamentJson(g.tournament)},
        {"battle", battleJson(g)},
        {"shop", shopJson(g)},
        {"editor", editorJson(g)},
        {"result", resultJson(g)},
        {"randomCalls", randomCalls},
        {"sprites", spritesJson(g.sprites, sdl)},
        {"texts", texts},
        {"boxes", boxes},
        {"sounds", played},
        {"music",
         {{"state", g.audio.bgmState}, {"file", musicFile.empty() ? json(nullptr) : json(musicFile)}}},
    };
}

} // namespace lcq::replay
