#pragma once
// What the battle benchmarks share: a scratch copy of the generated game folder, a headless platform
// driven by scripted input, and a whole battle played once by the bot whose input each frame is kept,
// so that a benchmark can play it back frame by frame through the game's own frame routine.
#include "platform/sdl_platform.h"
#include "state/game.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace lcq::bench {

// A copy of the game folder's DATA (and SE when asked), removed at the end, and the working folder.
struct GameFolder {
    std::filesystem::path dir;
    explicit GameFolder(bool withSounds = false);
    ~GameFolder();
};

// The input of one frame, as the bot left the mouse and keys.
struct FrameInput {
    int x = 0, y = 0, buttons = 0;
    bool esc = false, del = false, help = false;
};

// The seed of the benchmarks' battles.
inline constexpr std::uint32_t kBattleSeed = 5;

// Headless, virtual clock, scripted input, seeded, silent; `drawing` false for the logic only.
SdlPlatformOptions headlessOptions(bool drawing);

// A fresh game through the boot frame and into a battle of the benchmark's deck, on `sdl` reseeded,
// with the game's calls going to `p` (the platform itself, or a layer over it).
void startBattle(Game& g, SdlPlatform& sdl, Platform& p);

// The input of each frame of one whole battle that the bot plays from startBattle.
std::vector<FrameInput> botBattleInput(Game& g, SdlPlatform& p);

// Sets the scripted mouse and keys to one frame's input.
void applyInput(SdlPlatform& p, const FrameInput& in);

} // namespace lcq::bench
