#include "app/session_app.h"

#include "app/crash_report.h"
#include "app/input_recorder.h"
#include "app/main_loop.h"
#include "app/session_files.h"
#include "app/session_player.h"
#include "engine/comfort_file.h"
#include "engine/save_startup.h"
#include "lcq_version.h"
#include "platform/game_folder.h"
#include "platform/game_path.h"
#include "platform/os.h"
#include "platform/sdl_platform.h"
#include "save/save_file.h"
#include "state/game.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>

namespace lcq {

namespace fs = std::filesystem;

namespace {

// The game speed the session starts at: it changes only how fast the frames pass, never what happens in
// them, and is written so that a watched session keeps the player's pace.
std::vector<std::string> timingSettings() {
    const ComfortSettings comfort = readComfortSettings(".");
    if (comfort.speed == 1) return {};
    return {"set settings.speed " + std::to_string(comfort.speed)};
}

constexpr int kExitNoStart = -1;

int exitStatus(int result) {
    if (result == kExitNoStart) std::fprintf(stderr, "lcq: the game could not start (no display?)\n");
    return result == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::uint32_t newSeed() {
    std::random_device device;
    return device();
}

// A scratch game folder for a watch: its DATA/ holds the save files of the session, beside a copy of
// the player's comfort settings. The pictures and sounds are read where they always are (the asset
// folder).
struct ScratchFolder {
    fs::path path;
    ~ScratchFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

bool makeScratchFolder(ScratchFolder& scratch, const fs::path& gameDir, const fs::path& saves) {
    std::error_code ec;
    // A new folder of a random name in the temporary folder, made by this call alone.
    std::random_device random;
    for (int attempt = 0; attempt < 100 && scratch.path.empty(); ++attempt) {
        const fs::path candidate = fs::temp_directory_path() / ("lcq-watch-" + std::to_string(random()));
        if (fs::create_directory(candidate, ec)) scratch.path = candidate;
    }
    if (scratch.path.empty() || !fs::create_directory(scratch.path / "DATA", ec)) return false;
    // The player's comfort settings: the watch plays at the player's game speed.
    if (fs::exists(gameDir / kComfortFileName))
        fs::copy_file(gameDir / kComfortFileName, scratch.path / kComfortFileName, ec);
    if (ec) return false;
    return saves.empty() || installSaveFiles(saves, scratch.path / "DATA");
}

SdlPlatformOptions platformOptionsFor(const PlayOptions& options) {
    SdlPlatformOptions platformOptions;
    if (!options.noDisplayMessage.empty()) platformOptions.noDisplayMessage = options.noDisplayMessage;
    platformOptions.windowIcon = utf8Path(resolveAssetPath(kWindowIconFile));
    return platformOptions;
}

} // namespace

const char* programVersion() {
    return kGameVersion;
}

int playGame(const PlayOptions& options) {
    auto game = std::make_unique<Game>();
    game->languageOverride = options.language;
    SdlPlatformOptions platformOptions = platformOptionsFor(options);
    platformOptions.seeded = true; // a seed of our own choosing, so the recording can name it
    platformOptions.seed = newSeed();
    SdlPlatform platform(platformOptions);
    if (!options.record) return exitStatus(runProgram(*game, platform));

    // A save a kill interrupted is finished before the session's copy of the save files is taken, so that
    // the recording starts from the files the game reads.
    recoverSaveFiles();
    const fs::path replays = fs::current_path() / "replays";
    std::error_code ec;
    fs::create_directories(replays, ec);
    const LocalDateTime now = platform.GetLocalDateTime();
    const std::optional<SessionFiles> named = ec ? std::nullopt : newSessionFiles(replays, now);
    std::FILE* out = named ? os::createNewFile(named->script) : nullptr;
    if (!out || !copySaveFiles("DATA", named->saves)) {
        std::fprintf(stderr, "lcq: cannot record this session in %s; playing without a recording\n",
                     utf8Path(replays).c_str());
        if (out) std::fclose(out);
        return exitStatus(runProgram(*game, platform));
    }
    const SessionFiles& files = *named;
    pruneSessions(replays, kKeptSessions, files.name);
    startMessageLog(files.messages);
    InputRecorder recorder(platform, *game, out);
    installCrashReport({game.get(), recorder.framesPointer(), programVersion(), files.crashReport,
                        files.messages,
                        "replays/" + files.name + ".replay and the folder replays/" + files.name + ".data"});
    recorder.writeHeader(
        {platformOptions.seed, now, files.name + ".data", programVersion(), timingSettings()});
    const int result = runProgram(*game, recorder);
    recorder.finish();
    if (game->shell.pictureFailed) writeFailureReport("a picture failed to load, and the game ended");
    removeCrashReport();
    stopMessageLog();
    if (result == kExitNoStart) {
        // Nothing was played: no session to keep.
        fs::remove(files.script, ec);
        fs::remove(files.messages, ec);
        fs::remove_all(files.saves, ec);
    }
    return exitStatus(result);
}

int watchSession(const fs::path& scriptPath, const PlayOptions& options) {
    std::string error;
    const std::optional<SessionScript> script = readRecording(scriptPath, error);
    if (!script) {
        std::fprintf(stderr, "lcq: cannot watch %s: %s\n", utf8Path(scriptPath).c_str(), error.c_str());
        return EXIT_FAILURE;
    }
    if (!script->cutShort.empty())
        std::fprintf(stderr, "lcq: %s was cut short as it was written (%s); it is shown without that line\n",
                     utf8Path(scriptPath).c_str(), script->cutShort.c_str());
    const fs::path saves =
        script->saves.empty() ? fs::path() : fs::absolute(scriptPath).parent_path() / script->saves;
    const fs::path gameDir = fs::current_path();
    ScratchFolder scratch;
    if (!makeScratchFolder(scratch, gameDir, saves)) {
        std::fprintf(stderr, "lcq: cannot prepare a folder to watch %s in\n", utf8Path(scriptPath).c_str());
        return EXIT_FAILURE;
    }
    std::error_code ec;
    fs::current_path(scratch.path, ec);
    int result = kExitNoStart;
    {
        auto game = std::make_unique<Game>();
        SdlPlatformOptions platformOptions = platformOptionsFor(options);
        platformOptions.scriptedInput = true;
        platformOptions.seeded = true;
        platformOptions.seed = script->seed;
        platformOptions.screenshotDir = (gameDir / "screenshots").string();
        platformOptions.speed = options.speed;
        SdlPlatform platform(platformOptions);
        if (script->date) platform.setFixedDateTime(*script->date);
        SessionPlayer player(platform, *script);
        result = runProgram(*game, player);
        // A session that ends elsewhere than it was recorded did not play the same: say so.
        const int scene = game->shell.currentScene, step = game->shell.sceneStep;
        if (result == 0 && (!script->endScene || !script->endStep)) {
            std::fprintf(
                stderr,
                "lcq: the session was shown to its end (%lld frames), scene %d step %d; the recording "
                "does not say where it ended (the game did not close normally), so that is not checked\n",
                player.framesPlayed(), scene, step);
        } else if (result == 0 && (*script->endScene != scene || *script->endStep != step)) {
            std::fprintf(
                stderr,
                "lcq: the watched session ended on scene %d step %d, the recording on scene %d step %d\n",
                scene, step, *script->endScene, *script->endStep);
            result = 1;
        } else if (result == 0) {
            std::fprintf(
                stderr, "lcq: the session was shown to its end (%lld frames), scene %d step %d as recorded\n",
                player.framesPlayed(), scene, step);
        }
    }
    fs::current_path(gameDir, ec);
    return exitStatus(result);
}

} // namespace lcq
