/*
 * Compares a checked-in fixture folder with one freshly written into a mkdtemp folder: first the
 * sorted file lists, then each file's bytes. With LCQ_REFRESH_FIXTURES=1 the checked-in folder is
 * rewritten first. The comparison that follows then fails only if the writer gives different
 * output on two runs.
 */
#include "fixture_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace lcq::testing {

namespace {

namespace fs = std::filesystem;

std::vector<char> contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> fileNames(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing folder sets ec and yields no names, so it shows up as a list mismatch rather than
    // an exception.
    for (const auto& entry : fs::directory_iterator(dir, ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

void expectFixtureFolder(const fs::path& checkedIn, const FixtureWriter& write) {
    const char* refresh = std::getenv("LCQ_REFRESH_FIXTURES");
    if (refresh && std::string(refresh) == "1") {
        fs::remove_all(checkedIn);
        fs::create_directories(checkedIn);
        write(checkedIn);
    }
    std::string pattern = (fs::temp_directory_path() / "lcq-fixture-XXXXXX").string();
    // ASSERT returns from this function on failure, so the writer never runs into a folder that
    // was not made.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path made = pattern;
    write(made);
    const std::vector<std::string> names = fileNames(made);
    EXPECT_EQ(fileNames(checkedIn), names) << checkedIn;
    // Contents are compared only for the names the writer made; extra checked-in files are already
    // reported by the list comparison.
    for (const std::string& name : names)
        EXPECT_EQ(contents(checkedIn / name), contents(made / name)) << checkedIn / name;
    fs::remove_all(made);
}

} // namespace lcq::testing
