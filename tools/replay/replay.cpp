// lcq-replay: runs the real game headless with virtual time, a fixed random seed and input from a
// script, and saves screenshots and the game state as JSON. See docs/replay-driver.md for the script
// language.
#include "app/input_recorder.h"
#include "app/main_loop.h"
#include "app/session_files.h"
#include "app/session_player.h"
#include "autoplay.h"
#include "battle/battle.h"
#include "battle_invariants.h"
#include "cards/catalogue.h"
#include "engine/assets.h"
#include "engine/comfort_file.h"
#include "engine/save_startup.h"
#include "engine/scene_machine.h"
#include "engine/sprite.h"
#include "frontend/frontend_screens.h"
#include "kill_switch.h"
#include "platform/game_path.h"
#include "platform/os.h"
#include "platform/pad.h"
#include "platform/sdl_platform.h"
#include "recording_platform.h"
#include "save/save_data.h"
#include "soak.h"
#include "state/game.h"
#include "state_json.h"
#include "state_sections.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

struct Options {
    std::string gameDir;
    std::string assetDir; // the pictures, sounds and texts, when not in the game folder
    std::uint32_t seed = 1;
    long long maxFrames = -1;
    std::string script;
    std::optional<lcq::LocalDateTime> date;
    bool timing = false; // print the wall-clock time of the first presented frame
    std::string record;  // write every command carried out, the bot's clicks included, as a script
    bool drawing = true; // false with --no-render: the game runs, nothing is rasterised or presented
    long long killAtFrame = 0, killAtSaveStep = 0; // SIGKILL there, for the kill tests; 0 never
    int speed = 0;             // --speed: the pace whatever the settings say; 0 follows them
    int language = -1;         // --lang: the language whatever the settings say; -1 follows them
    bool window = false;       // --window: a real window and the real clock (input still from the script)
    std::string recordSession; // record the game's input as the game program records a session
    std::filesystem::path scriptDir; // the script's folder, where `saves` finds its folder
};

struct Command {
    int line = 0;
    std::vector<std::string> words;
};

void usage() {
    std::fprintf(stderr,
                 "usage: lcq-replay [--game-dir DIR] [--assets DIR] [--seed N] [--max-frames N] [--date YYYY-MM-DD] "
                 "[--timing] [--record FILE] [--record-session FILE] [--no-render] [--kill-at-frame N] "
                 "[--kill-at-save-step N] [--speed 1|2|4] [--lang ja|en] [--window] SCRIPT\n");
}

bool parseNumber(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(s.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

std::optional<Options> parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        long long n = 0;
        if (a == "--game-dir") {
            auto v = value();
            if (!v) return std::nullopt;
            o.gameDir = *v;
        } else if (a == "--assets") {
            auto v = value();
            if (!v) return std::nullopt;
            o.assetDir = *v;
        } else if (a == "--seed") {
            auto v = value();
            if (!v || !parseNumber(*v, n) || n < 0 || n > 0xffffffffll) return std::nullopt;
            o.seed = std::uint32_t(n);
        } else if (a == "--max-frames") {
            auto v = value();
            if (!v || !parseNumber(*v, n) || n < 0) return std::nullopt;
            o.maxFrames = n;
        } else if (a == "--record") {
            auto v = value();
            if (!v) return std::nullopt;
            o.record = *v;
        } else if (a == "--record-session") {
            auto v = value();
            if (!v) return std::nullopt;
            o.recordSession = *v;
        } else if (a == "--no-render") {
            o.drawing = false;
        } else if (a == "--kill-at-frame" || a == "--kill-at-save-step") {
            auto v = value();
            if (!v || !parseNumber(*v, n) || n < 1) return std::nullopt;
            (a == "--kill-at-frame" ? o.killAtFrame : o.killAtSaveStep) = n;
        } else if (a == "--speed") {
            auto v = value();
            if (!v || !parseNumber(*v, n) || (n != 1 && n != 2 && n != 4)) return std::nullopt;
            o.speed = int(n);
        } else if (a == "--lang") {
            auto v = value();
            lcq::Language language = lcq::Language::kJapanese;
            if (!v || !lcq::languageOfCode(*v, language)) return std::nullopt;
            o.language = static_cast<int>(language);
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--timing") {
            o.timing = true;
        } else if (a == "--date") {
            auto v = value();
            lcq::LocalDateTime d;
            if (!v || std::sscanf(v->c_str(), "%d-%d-%d", &d.year, &d.month, &d.day) != 3)
                return std::nullopt;
            o.date = d;
        } else if (a.size() > 1 && a[0] == '-') {
            return std::nullopt;
        } else if (o.script.empty()) {
            o.script = a;
        } else {
            return std::nullopt;
        }
    }
    if (o.script.empty()) return std::nullopt;
    if (o.script != "-") o.scriptDir = std::filesystem::absolute(o.script).parent_path();
    return o;
}

// One script line as its words, without the comment; no words for a blank line.
Command parseLine(std::string text, int line) {
    const std::size_t hash = text.find('#');
    if (hash != std::string::npos) text.erase(hash);
    std::istringstream words(text);
    Command c{line, {}};
    for (std::string w; words >> w;)
        c.words.push_back(w);
    return c;
}

std::optional<std::vector<Command>> readScript(const std::string& file) {
    std::vector<Command> commands;
    if (file == "-") return commands; // commands come one by one from standard input
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "lcq-replay: cannot read script %s\n", file.c_str());
        return std::nullopt;
    }
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        Command c = parseLine(text, line);
        if (!c.words.empty()) commands.push_back(std::move(c));
    }
    return commands;
}

int keyCodeOf(const std::string& name) {
    if (name == "esc") return lcq::kKeyEsc;
    if (name == "lshift") return lcq::kKeyLeftShift;
    if (name == "f1") return lcq::kKeyF1;
    if (name == "f2") return lcq::kKeyF2;
    if (name == "f4") return lcq::kKeyF4;
    if (name == "delete") return lcq::kKeyDelete;
    if (name == "space") return lcq::kKeySpace;
    return -1;
}

// A value of the state JSON by a dotted path ("sprites.layer4.0.state"), or nothing.
const json* lookUp(const json& root, const std::string& path) {
    const json* at = &root;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '.');) {
        long long index = 0;
        if (at->is_array() && parseNumber(part, index)) {
            if (index < 0 || index >= (long long)at->size()) return nullptr;
            at = &(*at)[std::size_t(index)];
        } else if (at->is_object() && at->contains(part)) {
            at = &(*at)[part];
        } else {
            return nullptr;
        }
    }
    return at;
}

class Replay final : public lcq::replay::SoakHost {
  public:
    Replay(const Options& o, std::filesystem::path outputBase)
        : options_(o), outputBase_(std::move(outputBase)), sdl_(platformOptions(o)),
          game_(std::make_unique<lcq::Game>()), session_(sessionRecorder()), rec_(sessionOr(sdl_)),
          killSwitch_(o.killAtFrame, o.killAtSaveStep), killSwitchInstalled_(killSwitch_) {
        if (o.date) sdl_.setFixedDateTime(*o.date);
        game_->languageOverride = o.language;
        if (!o.record.empty()) recording_.open(outputBase_ / o.record); // beside the shots and states
    }

    int run(const std::vector<Command>& script) {
        if (!lcq::startProgram(*game_, rec_)) {
            std::fprintf(stderr, "lcq-replay: the platform could not start\n");
            return kExitFailed;
        }
        int status = kExitOk;
        if (options_.script == "-") {
            runInteractive();
        } else {
            for (const Command& c : script) {
                status = execute(c);
                if (status != kExitOk) break;
            }
        }
        const bool pictureFailed = game_->shell.pictureFailed != 0;
        lcq::shutdownProgram(*game_, rec_);
        if (session_) session_->finish();
        if (killSwitch_.armed()) killSwitch_.reportNotKilled(frames_);
        if (status == kExitOk && pictureFailed) {
            std::fprintf(stderr, "lcq-replay: the game ended because a picture failed to load\n");
            status = kExitFailed;
        }
        return status;
    }

    // The bot's hands: the same scripted mouse, keys and frames as the script's commands.
    void mouse(int x, int y, int buttons) override { sdl_.setScriptedMouse(x, y, buttons); }
    void key(int keyCode, bool down) override { sdl_.setScriptedKey(keyCode, down); }
    bool frame(std::string& broken) override {
        const bool going = frame();
        if (game_->shell.currentScene == lcq::kSceneBattle)
            broken = lcq::replay::brokenBattleInvariant(*game_, sdl_);
        else if (game_->shell.pictureFailed)
            broken = "a picture failed to load";
        return going;
    }
    // What the soak needs besides.
    lcq::Game& game() override { return *game_; }
    lcq::Platform& platform() override { return rec_; }
    long long frameNumber() const override { return frames_; }
    bool running() const override { return running_; }
    const std::vector<lcq::replay::DrawnText>& lastTexts() const override { return rec_.texts(); }
    void record(const std::string& line) override {
        if (recording_) recording_ << line << "\n" << std::flush;
    }

  private:
    // Standard input, one command a line: each is answered on standard output by "ok" or "failed"
    // (after the reason on standard error), so a program can drive the game and look at it as it goes.
    void runInteractive() {
        std::string text;
        for (int line = 1; std::getline(std::cin, text); ++line) {
            const Command c = parseLine(text, line);
            const int status = c.words.empty() ? kExitOk : execute(c);
            std::printf("%s\n", status == kExitOk ? "ok" : "failed");
            std::fflush(stdout);
        }
    }

    // The game's own session recorder between the game and the platform, when asked for: it writes
    // what the game read, frame by frame, with the save files it started from beside it.
    std::unique_ptr<lcq::InputRecorder> sessionRecorder() {
        if (options_.recordSession.empty()) return nullptr;
        const std::filesystem::path script = outputBase_ / options_.recordSession;
        const std::filesystem::path saves = std::filesystem::path(script).replace_extension(".data");
        std::error_code ec;
        std::filesystem::remove_all(saves, ec);
        lcq::recoverSaveFiles(); // the recording starts from the files the game will read
        std::FILE* out = lcq::os::openFile(script, "w");
        if (!out || !lcq::copySaveFiles("DATA", saves)) {
            std::fprintf(stderr, "lcq-replay: cannot record the session to %s\n",
                         lcq::utf8Path(script).c_str());
            if (out) std::fclose(out);
            return nullptr;
        }
        auto recorder = std::make_unique<lcq::InputRecorder>(sdl_, *game_, out);
        recorder->writeHeader(
            {options_.seed, sdl_.GetLocalDateTime(), saves.filename().string(), "(replay driver)", {}});
        return recorder;
    }
    lcq::Platform& sessionOr(lcq::Platform& platform) {
        return session_ ? static_cast<lcq::Platform&>(*session_) : platform;
    }

    static lcq::SdlPlatformOptions platformOptions(const Options& o) {
        lcq::SdlPlatformOptions p;
        p.headless = !o.window;
        p.virtualClock = !o.window;
        p.speed = o.speed;
        p.scriptedInput = true;
        p.seeded = true;
        p.seed = o.seed;
        p.recordSounds = true;
        p.drawing = o.drawing;
        // Only the screenshots are looked at: the frames between them are not drawn.
        p.drawWhenLookedAt = true;
        return p;
    }

    // One pass of the game's loop; false once the game has ended.
    bool frame() {
        if (!running_) return false;
        if (options_.maxFrames >= 0 && frames_ >= options_.maxFrames) {
            overLimit_ = true;
            return false;
        }
        if (rec_.PumpMessages() != 0 || game_->shell.quitRequested != 0) {
            running_ = false;
            return false;
        }
        if (game_->shell.frameSleepMs > 0) rec_.SleepMillis(game_->shell.frameSleepMs);
        const bool booting = game_->shell.currentScene == lcq::kSceneBoot;
        lcq::runFrame(*game_, rec_);
        ++frames_;
        if (booting && pacing_) applyPacing(); // the recorded measurement stands instead of ours
        killSwitch_.frameDone(frames_);
        if (frames_ == 1 && options_.timing) reportFirstFrame();
        collectSounds();
        if (game_->shell.quitRequested != 0 || rec_.PumpMessages() != 0) running_ = false;
        return true;
    }

    // Nanoseconds of the system clock, for timing the start against the moment the program was run.
    static void reportFirstFrame() {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::fprintf(stderr, "lcq-replay: first frame presented at %lld ns\n",
                     (long long)now.tv_sec * 1000000000ll + now.tv_nsec);
    }

    // The frame pacing a recorded session's boot frame measured on the player's display.
    void applyPacing() {
        game_->shell.flipTimeSum = std::int32_t(*pacing_);
        game_->shell.frameSleepMs = lcq::frameSleepFor(game_->shell.flipTimeSum / 30);
    }

    void collectSounds() {
        for (auto& s : sdl_.takeStartedSounds())
            sounds_.push_back(std::move(s));
    }

    void frames(long long n) {
        for (long long i = 0; i < n && frame(); ++i) {
        }
    }

    // The scripts' pad: "" when done, "bad" for a command that is not one, else what went wrong.
    std::string pad(const Command& c) {
        const auto& w = c.words;
        long long value = 0;
        if (w.size() == 4 && w[1] == "axis" && parseNumber(w[3], value) && value >= -32768 &&
            value <= 32767) {
            if (!lcq::padAxisNamed(w[2])) return "bad";
            return sdl_.setPadAxis(w[2], int(value)) ? "" : "the pad cannot be used";
        }
        if (w.size() != 3 || (w[1] != "press" && w[1] != "release" && w[1] != "tap") ||
            !lcq::padButtonNamed(w[2]))
            return "bad";
        if (!sdl_.setPadButton(w[2], w[1] != "release")) return "the pad cannot be used";
        if (w[1] == "tap") {
            frame();
            sdl_.setPadButton(w[2], false);
            frame();
        }
        return "";
    }

    // The state, or with a dotted path only the member the path starts in.
    json state(const std::string& path = {}) {
        collectSounds();
        return lcq::replay::gameStateJson(
            *game_, sdl_, rec_, sounds_,
            {frames_, (long long)sdl_.GetMillis(), running_, (long long)sdl_.wallMillis()},
            std::string_view(path).substr(0, path.find('.')));
    }

    int fail(const Command& c, const std::string& why) {
        std::fprintf(stderr, "lcq-replay: %s:%d: %s\n", options_.script.c_str(), c.line, why.c_str());
        return kExitFailed;
    }
    int bad(const Command& c, const std::string& why) {
        std::fprintf(stderr, "lcq-replay: %s:%d: bad command: %s\n", options_.script.c_str(), c.line,
                     why.c_str());
        return kExitUsage;
    }

    int execute(const Command& c) {
        const int status = executeCommand(c);
        // The bot's and the soak's own commands are recorded as they are carried out.
        if (recording_ && c.words[0] != "autoplay" && c.words[0] != "soak") {
            std::string line;
            for (const std::string& word : c.words)
                line += (line.empty() ? "" : " ") + word;
            record(line);
        }
        return status;
    }

    int executeCommand(const Command& c) {
        const auto& w = c.words;
        const std::string& op = w[0];
        long long a = 0, b = 0;
        auto numbers = [&](std::size_t count) {
            if (w.size() != count + 1) return false;
            if (count >= 1 && !parseNumber(w[1], a)) return false;
            if (count >= 2 && !parseNumber(w[2], b)) return false;
            return true;
        };
        if (op == "frames") {
            if (!numbers(1) || a < 0) return bad(c, "frames N");
            frames(a);
        } else if (op == "move") {
            if (!numbers(2)) return bad(c, "move X Y");
            // The buttons held by `press left` or `press right` stay held.
            mouseX_ = int(a), mouseY_ = int(b);
            sdl_.setScriptedMouse(mouseX_, mouseY_, buttons_);
        } else if (op == "click" || op == "rclick") {
            if (!numbers(2)) return bad(c, op + " X Y");
            mouseX_ = int(a), mouseY_ = int(b);
            sdl_.setScriptedMouse(mouseX_, mouseY_, 0);
            frame();
            sdl_.setScriptedButtons(op == "click" ? lcq::kMouseLeft : lcq::kMouseRight);
            frame();
            buttons_ = 0;
            sdl_.setScriptedButtons(0);
            frame();
        } else if ((op == "press" || op == "release") && w.size() == 2 &&
                   (w[1] == "left" || w[1] == "right")) {
            const int button = w[1] == "left" ? lcq::kMouseLeft : lcq::kMouseRight;
            buttons_ = op == "press" ? (buttons_ | button) : (buttons_ & ~button);
            sdl_.setScriptedButtons(buttons_);
        } else if (op == "pad") {
            if (const std::string broken = pad(c); !broken.empty()) {
                if (broken == "bad") return bad(c, "pad press|release|tap BUTTON, or pad axis AXIS VALUE");
                return fail(c, broken);
            }
        } else if (op == "press" || op == "release" || op == "key") {
            const int code = w.size() == 2 ? keyCodeOf(w[1]) : -1;
            if (code < 0) return bad(c, op + " esc|lshift|f1|f2|f4|delete|space|left|right");
            if (op == "key") {
                sdl_.setScriptedKey(code, true);
                frame();
                sdl_.setScriptedKey(code, false);
                frame();
            } else {
                sdl_.setScriptedKey(code, op == "press");
            }
        } else if (op == "until") {
            const std::string broken = until(c);
            if (broken == "bad") return bad(c, "until scene|step N [MAX], or until PATH VALUE [MAX]");
            if (!broken.empty()) return fail(c, broken);
        } else if (op == "shot") {
            if (w.size() != 2) return bad(c, "shot FILE");
            if (!options_.drawing) return fail(c, "shot: nothing is drawn with --no-render");
            if (!sdl_.saveScreenshot(outputPath(w[1]))) return fail(c, "cannot save screenshot " + w[1]);
        } else if (op == "state") {
            if (w.size() != 2) return bad(c, "state FILE");
            std::ofstream out(outputPath(w[1]));
            out << state().dump(2) << "\n";
            sounds_.clear();
            rec_.clearRandomCalls();
            if (!out) return fail(c, "cannot write " + w[1]);
        } else if (op == "expect") {
            if (w.size() < 3) return bad(c, "expect PATH VALUE");
            std::string text = w[2];
            for (std::size_t i = 3; i < w.size(); ++i)
                text += " " + w[i];
            const json expected = json::accept(text) ? json::parse(text) : json(text);
            const json now = state(w[1]);
            const json* actual = lookUp(now, w[1]);
            if (!actual && expected.is_null()) return kExitOk; // an absent value counts as null
            if (!actual) return fail(c, "expect " + w[1] + ": no such value in the state");
            const bool equal =
                *actual == expected || (actual->is_string() && actual->get<std::string>() == text);
            if (!equal) return fail(c, "expect " + w[1] + " " + text + ": it is " + actual->dump());
        } else if (op == "print") {
            if (w.size() != 2) return bad(c, "print PATH");
            const json now = state(w[1]);
            const json* value = lookUp(now, w[1]);
            std::printf("%s\n", value ? value->dump().c_str() : "null");
        } else if (op == "expect-bytes") {
            if (w.size() < 2) return bad(c, "expect-bytes FILE [BYTE...]");
            std::vector<long long> expected;
            for (std::size_t i = 2; i < w.size(); ++i) {
                if (!parseNumber(w[i], a) || a < 0 || a > 255)
                    return bad(c, "expect-bytes: a byte is 0..255");
                expected.push_back(a);
            }
            std::ifstream in(w[1], std::ios::binary);
            if (!in) return fail(c, "expect-bytes " + w[1] + ": no such file in the game folder");
            std::vector<long long> actual;
            for (char ch; in.get(ch);)
                actual.push_back((unsigned char)ch);
            if (actual != expected) {
                std::string got;
                for (long long v : actual)
                    got += " " + std::to_string(v);
                return fail(c,
                            "expect-bytes " + w[1] + ": the file holds" + (got.empty() ? " nothing" : got));
            }
        } else if (op == "expect-no-file") {
            if (w.size() != 2) return bad(c, "expect-no-file FILE");
            std::error_code ec;
            if (std::filesystem::exists(w[1], ec))
                return fail(c, "expect-no-file " + w[1] + ": the file exists");
        } else if (op == "enter") {
            if (!numbers(1)) return bad(c, "enter N");
            if (frames_ == 0) frame(); // the game always boots first: pacing, profile, title
            lcq::replay::enterSceneForScript(*game_, rec_, int(a));
        } else if (op == "soak") {
            if (!numbers(2) || a < 0 || b < 0) return bad(c, "soak SEED ACTIONS");
            const std::string broken = lcq::replay::runSoak(*this, std::uint32_t(a), b);
            if (!broken.empty()) return fail(c, broken);
        } else if (op == "rand") {
            std::vector<int> values;
            for (std::size_t i = 1; i < w.size(); ++i) {
                if (!parseNumber(w[i], a) || a < 0 || a > 1000000) return bad(c, "rand V1 V2 ...");
                values.push_back(int(a));
            }
            if (values.empty()) return bad(c, "rand V1 V2 ...");
            rec_.forceRandoms(values);
        } else if (op == "set") {
            if (w.size() != 3 || !parseNumber(w[2], a)) return bad(c, "set PATH VALUE");
            const std::string why = set(w[1], a);
            if (!why.empty()) return fail(c, why);
        } else if (op == "autoplay") {
            long long maxFrames = 100000;
            if (w.size() < 2 || w.size() > 3 || !parseNumber(w[1], a) || a < 0 ||
                (w.size() == 3 && (!parseNumber(w[2], maxFrames) || maxFrames < 1)))
                return bad(c, "autoplay SEED [MAX_FRAMES]");
            if (game_->shell.currentScene != lcq::kSceneBattle)
                return fail(c, "autoplay: no battle is shown");
            lcq::replay::BattleBot bot{std::uint32_t(a)};
            if (recording_) bot.recordTo([this](const std::string& line) { record(line); });
            const std::string broken = bot.playBattle(*game_, *this, maxFrames);
            if (!broken.empty())
                return fail(c, "autoplay " + w[1] + ": frame " + std::to_string(frames_) + ": " + broken);
        } else if (op == "place") {
            if (!place(w))
                return bad(
                    c,
                    "place SIDE SLOT CARD [LEVEL] (side 0 player / 1 COM, slot 0..3, card 1..28, level 0/1)");
        } else if (op == "sprite") {
            const std::string why = sprite(w);
            if (why == "bad") return bad(c, "sprite TABLE SLOT FILE X Y WIDTH HEIGHT SRCX SRCY STATE");
            if (!why.empty()) return fail(c, why);
        } else if (op == "deck") {
            if (!deck(w)) return bad(c, "deck C1 .. C7 I1 I2 I3 (characters 1..28, items 1..8)");
        } else if (op == "seed") {
            if (!numbers(1) || a < 0 || a > 0xffffffffll) return bad(c, "seed N");
            sdl_.reseed(std::uint32_t(a));
        } else if (op == "date") {
            const auto d = lcq::parseDateTime(w.size() > 1 ? w[1] : "", w.size() > 2 ? w[2] : "");
            if (!d || w.size() > 3) return bad(c, "date YYYY-MM-DD [HH:MM:SS]");
            sdl_.setFixedDateTime(*d);
        } else if (op == "pacing") {
            if (!numbers(1) || a < 0 || a > 1000000) return bad(c, "pacing FLIP_TIME_SUM");
            pacing_ = a;
            if (frames_ > 0) applyPacing();
        } else if (op == "saves") {
            if (w.size() != 2) return bad(c, "saves FOLDER");
            const std::string why = installSaves(w[1]);
            if (!why.empty()) return fail(c, why);
        } else if (op == "disk") {
            if (w.size() != 2 || (w[1] != "full" && w[1] != "free")) return bad(c, "disk full|free");
            if (frames_ == 0) frame(); // the game boots first, on a disk with room
            killSwitch_.setDiskFull(w[1] == "full");
        } else if (op == "close") {
            if (w.size() != 1) return bad(c, "close");
            sdl_.requestClose();
        } else {
            return bad(c, "unknown command " + op);
        }
        if (overLimit_) return fail(c, "the script ran past --max-frames");
        if (const std::string refused = rec_.takeRefusedRandom(); !refused.empty()) return fail(c, refused);
        return kExitOk;
    }

    // Runs frames until the current scene or step, or any value of the state, equals VALUE. Returns
    // "bad" for a malformed command, a failure message, or nothing when the value was reached.
    std::string until(const Command& c) {
        const auto& w = c.words;
        if (w.size() < 3) return "bad";
        long long max = 3000;
        const bool named = w[1] == "scene" || w[1] == "step";
        if (named) {
            long long target = 0;
            if (w.size() > 4 || !parseNumber(w[2], target)) return "bad";
            if (w.size() == 4 && (!parseNumber(w[3], max) || max < 0)) return "bad";
            const bool scene = w[1] == "scene";
            auto now = [&] { return scene ? game_->shell.currentScene : game_->shell.sceneStep; };
            for (long long i = 0; now() != target; ++i)
                if (i >= max || !frame())
                    return "until " + w[1] + " " + w[2] + ": not reached (now " + std::to_string(now()) + ")";
            return {};
        }
        if (w.size() > 4) return "bad";
        if (w.size() == 4 && (!parseNumber(w[3], max) || max < 0)) return "bad";
        const json expected = json::accept(w[2]) ? json::parse(w[2]) : json(w[2]);
        for (long long i = 0;; ++i) {
            const json now = state(w[1]);
            const json* actual = lookUp(now, w[1]);
            if (actual && *actual == expected) return {};
            if (i >= max || !frame())
                return "until " + w[1] + " " + w[2] + ": not reached (now " +
                       (actual ? actual->dump() : "absent") + ")";
        }
    }

    // Changes one integer of the battle, the profile or the shell variables; a message when it cannot.
    // The game boots first, as for `enter`, so that loading the profile at start-up cannot undo it.
    std::string set(const std::string& path, long long value) {
        if (frames_ == 0) frame();
        const std::size_t dot = path.find('.');
        const std::string section = path.substr(0, dot);
        if (dot == std::string::npos) return "set " + path + ": name a value inside battle, profile or shell";
        if (section == "settings") return setComfort(path.substr(dot + 1), value);
        json j;
        if (section == "battle")
            j = lcq::replay::battleJson(*game_);
        else if (section == "profile")
            j = lcq::replay::profileJson(*game_);
        else if (section == "shell")
            j = lcq::replay::shellJson(*game_);
        else
            return "set " + path + ": only battle, profile and shell values can be set";
        json* at = const_cast<json*>(lookUp(j, path.substr(dot + 1)));
        if (!at || !at->is_number_integer()) return "set " + path + ": no such integer";
        *at = value;
        if (section == "battle")
            lcq::replay::battleFromJson(*game_, j);
        else if (section == "profile")
            lcq::replay::profileFromJson(*game_, j);
        else
            lcq::replay::shellFromJson(*game_, j);
        return {};
    }

    // A comfort setting, as the settings screen would change it (the file is not written).
    std::string setComfort(const std::string& name, long long value) {
        lcq::ComfortSettings wanted = game_->comfort;
        std::int32_t* field = name == "speed"      ? &wanted.speed
                              : name == "hints"    ? &wanted.hints
                              : name == "language" ? &wanted.language
                                                   : nullptr;
        if (!field) return "set settings." + name + ": only speed, hints and language";
        if (name == "language" && value != 0 && value != 1) return "set settings.language: 0 or 1";
        *field = std::int32_t(value);
        if (!lcq::parseComfortSettings(lcq::comfortSettingsText(wanted)))
            return "set settings." + name + ": " + std::to_string(value) + " is out of range";
        game_->comfort = wanted;
        lcq::applyComfortSettings(*game_, rec_);
        return {};
    }

    // A card on a field slot as a finished summon.
    bool place(const std::vector<std::string>& w) {
        if (w.size() != 4 && w.size() != 5) return false;
        long long v[4] = {0, 0, 0, 0};
        for (std::size_t i = 1; i < w.size(); ++i)
            if (!parseNumber(w[i], v[i - 1])) return false;
        if (frames_ == 0) frame();
        return lcq::placeFieldCard(*game_, rec_, int(v[0]), int(v[1]), int(v[2]), int(v[3]));
    }

    // The slots of a sprite table by its name in the JSON state, or nothing.
    std::span<lcq::Sprite> spriteTable(const std::string& name) {
        lcq::SpriteTables& t = game_->sprites;
        if (name == "backdrop") return {&t.backdrop, 1};
        const std::pair<const char*, std::span<lcq::Sprite>> tables[] = {
            {"layer1", t.layer1}, {"layer2", t.layer2}, {"layer3", t.layer3},
            {"layer4", t.layer4}, {"layer5", t.layer5}, {"layer6", t.layer6}};
        for (const auto& [tableName, slots] : tables)
            if (name == tableName) return slots;
        return {};
    }

    // Loads a picture into a sprite slot through the game's loader and lays the slot out, as a scene
    // would: what a screen that cannot be reached by play yet left on screen. "bad", a failure, or
    // nothing.
    std::string sprite(const std::vector<std::string>& w) {
        if (w.size() != 11) return "bad";
        long long slot = 0, v[7] = {};
        if (!parseNumber(w[2], slot)) return "bad";
        for (int i = 0; i < 7; ++i)
            if (!parseNumber(w[4 + i], v[i])) return "bad";
        const std::span<lcq::Sprite> table = spriteTable(w[1]);
        if (slot < 0 || slot >= (long long)table.size()) return "bad";
        if (frames_ == 0) frame(); // the game always boots first
        lcq::Sprite& s = table[std::size_t(slot)];
        if (!lcq::loadSprite(*game_, rec_, s, w[3])) return "sprite: cannot load picture " + w[3];
        lcq::layOutSprite(s, int(v[0]), int(v[1]), int(v[2]), int(v[3]), int(v[4]), int(v[5]), int(v[6]));
        return {};
    }

    // The player's battle cards, as the deck choice builds them.
    bool deck(const std::vector<std::string>& w) {
        if (w.size() != 11) return false;
        lcq::DeckCards cards{};
        for (std::size_t i = 0; i < cards.size(); ++i) {
            long long n = 0;
            const bool character = i < std::size_t(lcq::kDeckCharacters);
            if (!parseNumber(w[i + 1], n) || n < 1 || n > (character ? 28 : 8)) return false;
            cards[i] = int(n);
        }
        lcq::setPlayerBattleCards(game_->battle, cards);
        return true;
    }

    // A recorded session's save files, from the folder beside the script, become the game folder's.
    // Refused after the first frame, and in the game folder the recording was made in: the player's
    // own saves are never overwritten by a replay.
    std::string installSaves(const std::string& folder) {
        if (frames_ > 0) return "saves: the save files must be in place before the first frame";
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path saves = options_.scriptDir / folder;
        const fs::path here = fs::weakly_canonical(fs::current_path(), ec);
        const fs::path scriptHome = fs::weakly_canonical(options_.scriptDir, ec);
        if (scriptHome == here / "replays")
            return "saves: this is the game folder the session was recorded in; replay it in a copy "
                   "(--game-dir)";
        if (!lcq::installSaveFiles(saves, "DATA"))
            return "saves: cannot install the save files of " + saves.string();
        return {};
    }

    std::string outputPath(const std::string& file) const { return (outputBase_ / file).string(); }

    Options options_;
    std::filesystem::path outputBase_;
    lcq::SdlPlatform sdl_;
    std::unique_ptr<lcq::Game> game_;
    std::unique_ptr<lcq::InputRecorder> session_; // with --record-session
    lcq::replay::RecordingPlatform rec_;
    std::vector<lcq::StartedSound> sounds_;
    long long frames_ = 0;
    bool running_ = true;
    bool overLimit_ = false;
    int mouseX_ = 0, mouseY_ = 0, buttons_ = 0;
    std::optional<long long> pacing_; // a recorded session's measured frame pacing
    std::ofstream recording_;
    lcq::replay::KillSwitch killSwitch_;
    lcq::ScopedWriteFaults killSwitchInstalled_; // every save write passes the kill switch
};

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        usage();
        return kExitUsage;
    }
    const std::optional<std::vector<Command>> script = readScript(options->script);
    if (!script) return kExitUsage;
    // Screenshots and state files are named relative to where the driver was started.
    const std::filesystem::path outputBase = std::filesystem::current_path();
    // As the installed game does: pictures, sounds and texts from their folder, the saves in the game
    // folder, which then needs no copy of them.
    if (!options->assetDir.empty()) lcq::setAssetFolder(std::filesystem::absolute(options->assetDir));
    if (!options->gameDir.empty()) {
        std::error_code ec;
        std::filesystem::current_path(options->gameDir, ec);
        if (ec) {
            std::fprintf(stderr, "lcq-replay: cannot use game folder %s: %s\n", options->gameDir.c_str(),
                         ec.message().c_str());
            return kExitUsage;
        }
    }
    return Replay(*options, outputBase).run(*script);
}
