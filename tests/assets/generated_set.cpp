/*
 * Generates the picture set twice, into two per-process temporary game folders, on the first call
 * of generatedSet. A function-local static owns those folders, and its destructor removes them and
 * calls shutdownText when the program exits. loadPicture picks a DATA folder (the first run, or
 * the one LCQ_PICTURES_FROM names) and reads the file's bytes. decodeBitmap turns those bytes into
 * an ARGB8888 surface, putting back the "BM" signature for every name outside POS/, and pixelAt
 * reads colours from surfaces in that format.
 */
#include "generated_set.h"

#include "generators.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace assetgen::testing {

namespace {

// The pid and tag make the name, e.g. pid 4321 and tag "a" give lcq-assets-4321-a; old contents
// are removed first, so a reused pid still starts from an empty folder.
std::filesystem::path freshFolder(const char* tag) {
    auto dir =
        std::filesystem::temp_directory_path() / ("lcq-assets-" + std::to_string(::getpid()) + "-" + tag);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void generateInto(const std::filesystem::path& gameDir) {
    Output out(gameDir);
    generateCards(out);
    generateBattleArt(out);
    generateScreens(out);
    generatePages(out);
}

// Generates the set on construction; removes the folders and closes the fonts when the test
// program ends.
class OwnedSet {
  public:
    // Two separate folders let tests compare the bytes of two runs; the second run starts only
    // after the first has finished.
    OwnedSet() : gameDirs_{freshFolder("a"), freshFolder("b")} {
        generateInto(gameDirs_[0]);
        generateInto(gameDirs_[1]);
        set_ = {gameDirs_[0] / "DATA", gameDirs_[1] / "DATA"};
    }
    ~OwnedSet() {
        for (const auto& d : gameDirs_)
            std::filesystem::remove_all(d);
        shutdownText();
    }
    // Copying is deleted because two owners would each remove the same folders.
    OwnedSet(const OwnedSet&) = delete;
    OwnedSet& operator=(const OwnedSet&) = delete;
    const GeneratedSet& set() const { return set_; }

  private:
    std::filesystem::path gameDirs_[2];
    GeneratedSet set_;
};

} // namespace

const GeneratedSet& generatedSet() {
    // Built on the first call only, so tests that never ask for pictures generate nothing.
    static const OwnedSet owned;
    return owned.set();
}

std::vector<unsigned char> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Surface decodeBitmap(std::vector<unsigned char> bytes, bool restoreSignature) {
    // Fewer than two bytes cannot hold a signature, so null comes back before the two bytes are
    // written.
    if (bytes.size() < 2) return nullptr;
    // bytes is taken by value, so this edits only the copy and never the caller's data.
    if (restoreSignature) bytes[0] = 'B', bytes[1] = 'M';
    SDL_Surface* raw = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!raw) return nullptr;
    // ARGB8888 is the layout pixelAt expects; if the conversion fails, converted holds null.
    Surface converted(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(raw);
    return converted;
}

// LCQ_PICTURES_FROM names another DATA folder to read the pictures from instead, so that the figures
// of the tests can be taken of an older set.
Surface loadPicture(const std::string& name) {
    const char* other = std::getenv("LCQ_PICTURES_FROM");
    // An empty variable counts as unset.
    const auto file = (other && *other ? std::filesystem::path(other) : generatedSet().first) / name;
    if (!std::filesystem::exists(file)) return nullptr;
    // rfind at position 0 tests the prefix: "POS/p03.bmp" gives 0 and keeps its bytes as they are,
    // while "sys01" gets "BM" back.
    return decodeBitmap(readBytes(file), name.rfind("POS/", 0) != 0);
}

Rgb pixelAt(const SDL_Surface& s, int x, int y) {
    // pitch counts bytes, so the row offset is added before the cast to Uint32; the surface must
    // be 32-bit and x, y must lie inside it.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    const Uint32 p = row[x];
    // Red comes from bits 16 to 23, green from 8 to 15 and blue from 0 to 7; alpha is dropped.
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p)};
}

} // namespace assetgen::testing
