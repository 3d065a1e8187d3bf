#pragma once
// A game folder with the shop's pictures (the hub, the manager, the capsule machine, every card face and
// the wall posters) and a fresh game on the test platform, driven frame by frame and by clicks as a
// player would.
#include "app/main_loop.h"
#include "game_folder_fixture.h"
#include "platform/fake_platform.h"
#include "state/game.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

namespace lcq::testing {

class ShopFixture : public GameFolderTest {
  public:
    void SetUp() override {
        GameFolderTest::SetUp();
        for (const char* name :
             {"bg00", "bg04", "bg11", "bg12", "sys01", "sys10", "sys12", "sys13", "sys14", "sys15", "sys16",
              "sys17", "bg90", "SH01", "SH02", "SH99", "no", "CC00", "CC00r"})
            writePicture(name);
        for (int n = 1; n <= 28; ++n) {
            char name[32]; // room for any int the format could print
            std::snprintf(name, sizeof name, "CC%02d", n);
            writePicture(name);
        }
        // The wall pictures are ordinary bitmaps.
        std::filesystem::create_directories(folder / "DATA" / "POS");
        for (const char* name : {"p01.bmp", "p02.bmp", "p03.bmp"})
            std::ofstream(folder / "DATA" / "POS" / name, std::ios::binary) << "BM a bitmap";
        g = std::make_unique<Game>();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            runFrame(*g, p);
    }
    void runUntilStep(int step) {
        for (int i = 0; i < 3000 && g->shell.sceneStep != step; ++i)
            runFrame(*g, p);
        ASSERT_EQ(g->shell.sceneStep, step);
    }
    // Moves the mouse there for a frame, then presses and releases the left button.
    void click(int x, int y) {
        p.mouseX = x;
        p.mouseY = y;
        frames(1);
        p.buttons = kMouseLeft;
        frames(1);
        p.buttons = 0;
        frames(1);
    }

    FakePlatform p;
    std::unique_ptr<Game> g;
};

} // namespace lcq::testing
