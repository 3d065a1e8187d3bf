#include "icons.h"

#include "canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

constexpr int kSupersample = 4; // each icon pixel is the mean of 4x4 drawn pixels

// The icon drawn on a square canvas of side s over the given ground colour.
Canvas drawIcon(int s, Rgb ground) {
    Canvas c(s, s, ground);
    const float u = static_cast<float>(s);
    auto at = [u](float v) { return v * u; };
    auto rotated = [&](float cx, float cy, float w, float h, float degrees) {
        const float r = degrees * 3.14159265f / 180.0f, cs = std::cos(r), sn = std::sin(r);
        std::vector<std::pair<float, float>> pts;
        for (auto [dx, dy] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
            pts.emplace_back(at(cx + dx * cs - dy * sn), at(cy + dx * sn + dy * cs));
        return pts;
    };

    // The card behind, turned to the left: a gold edge around a crimson face.
    c.fillPolygon(rotated(0.40f, 0.50f, 0.54f, 0.80f, -14.0f), Rgb{236, 196, 92});
    c.fillPolygon(rotated(0.40f, 0.50f, 0.46f, 0.72f, -14.0f), Rgb{150, 34, 58});

    // The front card: a gold frame, a deep blue face darkening downwards.
    const int x = static_cast<int>(at(0.30f)), y = static_cast<int>(at(0.08f));
    const int w = static_cast<int>(at(0.56f)), h = static_cast<int>(at(0.84f));
    c.fillRoundRect(x, y, w, h, static_cast<int>(at(0.07f)), Rgb{246, 210, 100});
    const int inset = std::max(1, static_cast<int>(at(0.045f)));
    Canvas face(w - 2 * inset, h - 2 * inset, Rgb{0, 0, 0});
    face.gradientV(0, 0, face.width(), face.height(), Rgb{40, 70, 170}, Rgb{16, 20, 70});
    c.paste(face, x + inset, y + inset, false);

    // The light on the card: a soft glow and a four-pointed star at its centre.
    const float cx = at(0.58f), cy = at(0.48f);
    const float glow = at(0.26f);
    for (int yy = 0; yy < s; ++yy)
        for (int xx = 0; xx < s; ++xx) {
            if (xx < x + inset || xx >= x + w - inset || yy < y + inset || yy >= y + h - inset) continue;
            const float d = std::hypot(xx + 0.5f - cx, yy + 0.5f - cy) / glow;
            if (d < 1.0f) c.blend(xx, yy, Rgb{140, 200, 255}, 0.75f * (1.0f - d) * (1.0f - d));
        }
    const float arm = at(0.22f), waist = at(0.055f);
    c.fillPolygon({{cx, cy - arm},
                   {cx + waist, cy - waist},
                   {cx + arm, cy},
                   {cx + waist, cy + waist},
                   {cx, cy + arm},
                   {cx - waist, cy + waist},
                   {cx - arm, cy},
                   {cx - waist, cy - waist}},
                  Rgb{255, 246, 200});
    c.fillCircle(cx, cy, at(0.05f), Rgb{255, 255, 255});
    return c;
}

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0; // colour premultiplied by a
};

// The icon of side `size` with a real alpha channel: drawn over black and over white at a larger
// size, where the two grounds differ the picture is see-through; then averaged down.
std::vector<Rgba> renderIcon(int size) {
    const int s = size * kSupersample;
    const Canvas onBlack = drawIcon(s, Rgb{0, 0, 0});
    const Canvas onWhite = drawIcon(s, Rgb{255, 255, 255});
    std::vector<Rgba> out(static_cast<size_t>(size) * size);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const Rgb k = onBlack.get(x, y), w = onWhite.get(x, y);
            // Over black a pixel is alpha * colour; over white it adds (1 - alpha) * 255.
            const float a =
                std::clamp(1.0f - ((w.r - k.r) + (w.g - k.g) + (w.b - k.b)) / (3.0f * 255.0f), 0.0f, 1.0f);
            Rgba& o = out[static_cast<size_t>(y / kSupersample) * size + x / kSupersample];
            o.r += k.r;
            o.g += k.g;
            o.b += k.b;
            o.a += a * 255.0f;
        }
    for (Rgba& o : out) {
        const float n = kSupersample * kSupersample;
        o.r /= n;
        o.g /= n;
        o.b /= n;
        o.a /= n;
    }
    return out;
}

void writeRgbaPng(const std::vector<Rgba>& pixels, int size, const std::filesystem::path& file) {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surf) throw std::runtime_error(file.string() + ": " + SDL_GetError());
    for (int y = 0; y < size; ++y) {
        auto* row = static_cast<std::uint8_t*>(surf->pixels) + static_cast<std::ptrdiff_t>(y) * surf->pitch;
        for (int x = 0; x < size; ++x) {
            const Rgba& p = pixels[static_cast<size_t>(y) * size + x];
            // Back from premultiplied colour to straight colour.
            const float a = p.a / 255.0f;
            auto channel = [a](float v) {
                return static_cast<std::uint8_t>(std::lround(std::clamp(a > 0 ? v / a : 0.0f, 0.0f, 255.0f)));
            };
            row[x * 4] = channel(p.r);
            row[x * 4 + 1] = channel(p.g);
            row[x * 4 + 2] = channel(p.b);
            row[x * 4 + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(p.a, 0.0f, 255.0f)));
        }
    }
    const int rc = IMG_SavePNG(surf, file.string().c_str());
    SDL_FreeSurface(surf);
    if (rc != 0) throw std::runtime_error(file.string() + ": cannot write PNG: " + IMG_GetError());
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8 & 0xff));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// A Windows icon file holding the PNG icons of the given sizes (each image a PNG, which every Windows
// since Vista reads; a side of 256 is written as 0).
void writeIco(const std::filesystem::path& file, const std::vector<std::filesystem::path>& pngs,
              const std::vector<int>& sizes) {
    std::vector<std::uint8_t> out;
    put16(out, 0);
    put16(out, 1); // an icon
    put16(out, static_cast<unsigned>(pngs.size()));
    std::vector<std::vector<std::uint8_t>> images;
    for (const auto& png : pngs)
        images.push_back(readFile(png));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const auto side = static_cast<std::uint8_t>(sizes[i] >= 256 ? 0 : sizes[i]);
        out.push_back(side);
        out.push_back(side);
        out.push_back(0); // no palette
        out.push_back(0);
        put16(out, 1);  // colour planes
        put16(out, 32); // bits per pixel
        put32(out, static_cast<std::uint32_t>(images[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const auto& image : images)
        out.insert(out.end(), image.begin(), image.end());
    std::ofstream o(file, std::ios::binary);
    o.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!o) throw std::runtime_error(file.string() + ": cannot write the icon");
}

} // namespace

void writeWindowIcon(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    writeRgbaPng(renderIcon(kWindowIconSize), kWindowIconSize, file);
}

void writeIcons(const std::filesystem::path& dir, const char* name) {
    for (int size : kIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path file = dir / "hicolor" / folder / "apps" / (std::string(name) + ".png");
        std::filesystem::create_directories(file.parent_path());
        writeRgbaPng(renderIcon(size), size, file);
    }
    std::vector<std::filesystem::path> pngs;
    for (int size : kWindowsIconSizes)
        pngs.push_back(dir / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps" /
                       (std::string(name) + ".png"));
    writeIco(dir / (std::string(name) + ".ico"), pngs, kWindowsIconSizes);
}

} // namespace assetgen
