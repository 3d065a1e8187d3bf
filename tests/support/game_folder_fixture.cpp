/*
 * Gives each test a fresh mkdtemp folder with DATA/HLP and SE made inside it, and switches into it
 * as the working directory. TearDown restores the earlier directory before deleting the folder.
 * writePicture and signature write and read files under DATA.
 */
#include "game_folder_fixture.h"

#include <unistd.h>

#include <fstream>

namespace lcq::testing {

void GameFolderTest::SetUp() {
    previous_ = std::filesystem::current_path();
    // A memory-backed folder where there is one: every save write syncs, which is slow on a disk.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "lcq-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    std::filesystem::create_directories(folder / "DATA" / "HLP");
    std::filesystem::create_directories(folder / "SE");
    // Relative paths used by the code under test now resolve inside this folder.
    std::filesystem::current_path(folder);
}

void GameFolderTest::TearDown() {
    // The working directory is restored first, so later tests do not run inside a deleted folder;
    // the error_code keeps a failed removal quiet.
    std::filesystem::current_path(previous_);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void GameFolderTest::writePicture(const std::string& name) {
    const std::filesystem::path file = folder / "DATA" / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The content starts with two spaces, so signature of this file returns two spaces.
    out << "  rest of a bitmap";
}

std::string GameFolderTest::signature(const std::string& name) const {
    std::ifstream in(folder / "DATA" / name, std::ios::binary);
    // The buffer is zeroed first, so a short or missing file leaves zero bytes in the unread
    // places; the result always has length 2.
    char two[2] = {0, 0};
    in.read(two, 2);
    return std::string(two, 2);
}

} // namespace lcq::testing
