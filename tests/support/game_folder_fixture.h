#pragma once
// A fresh, empty game folder (in /dev/shm where there is one, else /tmp) that becomes the working directory
// for one test, as the game runs from its own folder. Pictures written here start with two spaces, as the
// game keeps them.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace lcq::testing {

class GameFolderTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes DATA/<name> (slashes) as a picture file in the game's format.
    void writePicture(const std::string& name);
    // The first two bytes of a file.
    std::string signature(const std::string& name) const;

    std::filesystem::path folder;

  private:
    std::filesystem::path previous_;
};

} // namespace lcq::testing
