// The desktop and program icons: the Windows icon file's directory names each size it holds and points
// at that size's PNG inside the file (windres and Windows read nothing else), and the window's icon is a
// PNG of its size with a see-through ground.
#include "icons.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace assetgen::testing {
namespace {

namespace fs = std::filesystem;

// A missing file yields an empty vector, which the size checks then catch.
std::vector<std::uint8_t> readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Little-endian value of 1 to 4 bytes, e.g. bytes 0x10 0x00 give 16; at() throws on a short file
// instead of reading past its end.
std::uint32_t le(const std::vector<std::uint8_t>& b, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | b.at(at + i);
    return v;
}

// Big-endian, the byte order PNG uses for its integers.
std::uint32_t be32(const std::vector<std::uint8_t>& b, size_t at) {
    return std::uint32_t(b.at(at)) << 24 | b.at(at + 1) << 16 | b.at(at + 2) << 8 | b.at(at + 3);
}

class IconsTest : public ::testing::Test {
  protected:
    // A per-process folder, cleared first so the writers start from nothing.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lcq-icons-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(IconsTest, TheWindowsIconHoldsEverySizeAsAPng) {
    writeIcons(dir, "game");
    const std::vector<std::uint8_t> ico = readAll(dir / "game.ico");
    ASSERT_GE(ico.size(), 6u);
    // ICO header: a reserved zero, type 1 and then the image count.
    EXPECT_EQ(le(ico, 0, 2), 0u);
    EXPECT_EQ(le(ico, 2, 2), 1u) << "an icon, not a cursor";
    ASSERT_EQ(le(ico, 4, 2), kWindowsIconSizes.size());
    for (size_t i = 0; i < kWindowsIconSizes.size(); ++i) {
        const int size = kWindowsIconSizes[i];
        // Directory entries are 16 bytes each and follow the 6-byte header, so entry i starts at 6
        // + 16i.
        const size_t entry = 6 + 16 * i;
        // Width and height are single bytes, so 256 is stored as 0.
        EXPECT_EQ(ico.at(entry), size == 256 ? 0 : size) << size;
        EXPECT_EQ(ico.at(entry + 1), size == 256 ? 0 : size) << size;
        EXPECT_EQ(le(ico, entry + 6, 2), 32u) << size;
        const std::uint32_t length = le(ico, entry + 8, 4), offset = le(ico, entry + 12, 4);
        // Widened to 64 bits so offset plus length cannot wrap around before the comparison.
        ASSERT_LE(std::uint64_t(offset) + length, ico.size()) << size;
        const std::vector<std::uint8_t> png(ico.begin() + offset, ico.begin() + offset + length);
        const std::string pngName = std::to_string(size) + "x" + std::to_string(size);
        // The embedded image must match, byte for byte, the freedesktop hicolor PNG of the same
        // size.
        EXPECT_EQ(png, readAll(dir / "hicolor" / pngName / "apps" / "game.png")) << size;
        ASSERT_GE(png.size(), 24u);
        EXPECT_EQ(be32(png, 0), 0x89504e47u) << size;
        // Width sits at byte 16 and height at byte 20: the IHDR fields after the 8-byte signature
        // and the chunk's length and type.
        EXPECT_EQ(be32(png, 16), std::uint32_t(size)) << "width " << size;
        EXPECT_EQ(be32(png, 20), std::uint32_t(size)) << "height " << size;
    }
}

TEST_F(IconsTest, TheWindowIconIsAPngWithASeeThroughGround) {
    writeWindowIcon(dir / "icon.png");
    SDL_Surface* loaded = IMG_Load((dir / "icon.png").string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // With RGBA32, alpha is byte 3 of each pixel in memory, whatever the machine's byte order.
    SDL_Surface* icon = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->w, kWindowIconSize);
    EXPECT_EQ(icon->h, kWindowIconSize);
    const auto alphaAt = [icon](int x, int y) {
        return static_cast<const std::uint8_t*>(icon->pixels)[y * icon->pitch + x * 4 + 3];
    };
    EXPECT_EQ(alphaAt(0, 0), 0) << "the corner is see-through";
    EXPECT_EQ(alphaAt(kWindowIconSize * 58 / 100, kWindowIconSize / 2), 255) << "the star is solid";
    SDL_FreeSurface(icon);
}

} // namespace
} // namespace assetgen::testing
