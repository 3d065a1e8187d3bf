// The save files beside the editor's replay scripts are the ones the save layer writes for the
// fixtures of editor_fixture.h. Run with LCQ_REFRESH_FIXTURES=1 to rewrite them after a change.
#include "build_paths.h"
#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace lcq::testing {
namespace {

namespace fs = std::filesystem;

struct FixtureCase {
    const char* folder; // beside the scripts, named like the script that starts from it
    void (*write)(const fs::path&);
};

const FixtureCase kFixtures[] = {
    {"new_deck.data", writeCollectionFixture},
    {"cost_rule.data", writeCollectionFixture},
    {"deck_list.data", writeTwoDecksFixture},
    {"new_deck_practice.data", writeMemberTwoDecksFixture},
};

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ReplayFixtureTest : public GameFolderTest, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(ReplayFixtureTest, KeptFilesAreTheSaveLayersOwn) {
    const fs::path made = folder / "made";
    fs::create_directories(made);
    GetParam().write(made);
    const fs::path kept = lcq::testing::checkoutPath("tests/editor") / GetParam().folder;
    if (std::getenv("LCQ_REFRESH_FIXTURES")) {
        fs::remove_all(kept);
        fs::create_directories(kept);
        for (const auto& file : fs::directory_iterator(made))
            fs::copy_file(file.path(), kept / file.path().filename());
    }
    int files = 0;
    for (const auto& file : fs::directory_iterator(made)) {
        ++files;
        const fs::path copy = kept / file.path().filename();
        ASSERT_TRUE(fs::exists(copy)) << copy;
        EXPECT_EQ(contents(copy), contents(file.path())) << copy;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(kept), fs::directory_iterator()), files)
        << kept << " holds files the fixture does not make";
}

INSTANTIATE_TEST_SUITE_P(Folders, ReplayFixtureTest, ::testing::ValuesIn(kFixtures), [](const auto& info) {
    std::string name = info.param.folder;
    return name.substr(0, name.find('.'));
});

} // namespace
} // namespace lcq::testing
