#pragma once
// A fresh DATA folder per test, and plain byte access to its files.
#include "save/save_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace lcq::testing {

using Bytes = std::vector<std::uint8_t>;

class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A memory-backed folder where there is one: every save write syncs, which is slow on a disk.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "lcq-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    void writeBytes(const std::string& name, const Bytes& bytes) const {
        std::ofstream out(dataDir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The file's bytes, or nothing when it does not exist.
    std::optional<Bytes> readBytes(const std::string& name) const {
        std::ifstream in(dataDir / name, std::ios::binary);
        if (!in) return std::nullopt;
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(dataDir / name); }

    std::filesystem::path dataDir;
};

// n copies of a byte.
// Registration's statistics: seven characters and three items owned, nothing else yet.
inline Bytes memberStats() {
    Bytes bytes(50, 0);
    bytes[29] = 7;
    bytes[30] = 3;
    return bytes;
}

inline Bytes repeated(const std::size_t n, const std::uint8_t byte) {
    return Bytes(n, byte);
}

} // namespace lcq::testing

namespace lcq::testing {

// Lets every save write run while it lives, noting the file each one was for.
class RecordedWrites : public WriteFaults {
  public:
    int failure(const WriteStep step, const std::filesystem::path& target) override {
        if (step == WriteStep::kCreate) targets_.push_back(target.filename().string());
        return 0;
    }
    const std::vector<std::string>& targets() const { return targets_; }

  private:
    std::vector<std::string> targets_;
    ScopedWriteFaults scope_{*this};
};

} // namespace lcq::testing
