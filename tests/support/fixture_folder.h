#pragma once
// Save files that replay scripts and kill tests start from are kept in folders beside them and made
// by the save layer's own functions. A fixture test makes them afresh and compares them with the
// checked-in files; LCQ_REFRESH_FIXTURES=1 writes the checked-in folder instead, after a change on
// purpose.
#include <filesystem>
#include <functional>

namespace lcq::testing {

using FixtureWriter = std::function<void(const std::filesystem::path&)>;

// Adds a test failure for every file that is missing, extra or different in `checkedIn`.
void expectFixtureFolder(const std::filesystem::path& checkedIn, const FixtureWriter& write);

} // namespace lcq::testing
