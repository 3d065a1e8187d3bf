// The main of every test program that plays the game's screens: the game's scene table is handed to
// the scene machine before the first case, as the programs do at start.
#include "app/scene_table.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    lcq::useGameScenes();
    return RUN_ALL_TESTS();
}
