// Every picture of the built game folder loads through the game's loader, keeps its two-space
// header afterwards, and every sound loads through the sound service.
#include "build_paths.h"
#include "engine/assets.h"
#include "platform/sdl_platform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace lcq {
namespace {

namespace fs = std::filesystem;

// Each test gets its own copy of the game folder template in a mkdtemp folder and works inside it,
// with a headless platform on a virtual clock; TearDown undoes these steps in reverse order.
class GameFolderLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saved before the working folder changes, so TearDown can step out before the copy is
        // deleted.
        previous_ = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "lcq-folder-XXXXXX").string();
        // mkdtemp fills in the XXXXXX of pattern's own buffer, so afterwards pattern names the
        // folder it created.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        fs::copy(lcq::testing::gameFolderTemplate(), folder_, fs::copy_options::recursive);
        // Game names are relative, so they only resolve while the copy is the working folder.
        fs::current_path(folder_);
        SdlPlatformOptions o;
        o.headless = true;
        o.virtualClock = true;
        platform_ = std::make_unique<SdlPlatform>(o);
        // InitPlatform must return 0, or no load below means anything.
        ASSERT_EQ(platform_->InitPlatform(), 0);
    }
    void TearDown() override {
        // The platform goes first, then the working folder is restored, and only then is the copy
        // removed.
        platform_.reset();
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }
    // Files below a folder of the game folder, as the game names them ("DATA\HLP\h01").
    std::vector<std::string> gameNames(const std::string& top) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            // Skips folders and hidden files whose names start with a dot.
            if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') continue;
            std::string name = entry.path().string();
            // "DATA/HLP/h01" becomes "DATA\HLP\h01", the form the game uses.
            for (char& c : name)
                if (c == '/') c = '\\';
            names.push_back(name);
        }
        return names;
    }
    // Turns a game name back into a path; a file shorter than two bytes leaves the rest of the
    // result as zero bytes.
    static std::string firstTwoBytes(const std::string& gameName) {
        std::string path = gameName;
        for (char& c : path)
            if (c == '\\') c = '/';
        std::ifstream in(path, std::ios::binary);
        char two[2] = {0, 0};
        in.read(two, 2);
        return std::string(two, 2);
    }

    fs::path previous_, folder_;
    std::unique_ptr<SdlPlatform> platform_;
};

TEST_F(GameFolderLoadTest, EveryPictureLoadsThroughTheGamesLoader) {
    const std::vector<std::string> pictures = gameNames("DATA");
    // The lower bound stops an empty or partial copy from passing with nothing checked.
    ASSERT_GT(pictures.size(), 150u);
    for (const std::string& name : pictures) {
        const bool poster = name.ends_with(".bmp");
        // The posters are ordinary bitmaps; every other picture hides its signature between loads.
        const int handle = poster ? platform_->LoadImage(name) : loadImageFile(*platform_, name);
        EXPECT_GE(handle, 0) << name;
        if (!poster) {
            // After loading, the file on disk must start with two spaces again.
            EXPECT_EQ(firstTwoBytes(name), "  ") << name;
        }
        platform_->DeleteAllImages();
    }
}

TEST_F(GameFolderLoadTest, EverySoundLoads) {
    // Without sound, every LoadSound check below would fail for the wrong reason.
    ASSERT_TRUE(platform_->soundAvailable());
    const std::vector<std::string> sounds = gameNames("SE");
    ASSERT_EQ(sounds.size(), 63u);
    for (const std::string& name : sounds) {
        const int handle = platform_->LoadSound(name, 3, -1);
        // Sound handles start at kFirstSoundHandle, so a plain check for zero or above would not
        // be enough.
        EXPECT_GE(handle, kFirstSoundHandle) << name;
        platform_->DeleteHandle(handle);
    }
}

} // namespace
} // namespace lcq
