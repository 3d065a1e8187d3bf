#pragma once
// The whole picture set, generated once per test run into two temporary game folders (twice, to
// compare the bytes), and helpers to read the pictures back as the game would.
#include "canvas.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace assetgen::testing {

struct GeneratedSet {
    std::filesystem::path first;  // DATA folder of the first run
    std::filesystem::path second; // DATA folder of the second run
};

// Runs the four picture groups into two fresh folders on first use.
const GeneratedSet& generatedSet();

std::vector<unsigned char> readBytes(const std::filesystem::path& file);

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Decodes bitmap bytes (after putting back "BM" when restoreSignature is set) into a 32-bit surface;
// null when SDL cannot read them.
Surface decodeBitmap(std::vector<unsigned char> bytes, bool restoreSignature);
// A game picture from the first run, decoded; null when missing or unreadable.
Surface loadPicture(const std::string& name);

Rgb pixelAt(const SDL_Surface& s, int x, int y);

} // namespace assetgen::testing
