// The drawing primitives, the text renderer and the file writers of the art generator.
//
// Anti-aliased edges go through blend(). A keyed picture starts out magenta; a half-covered edge pixel
// over magenta would become a pink fringe that is neither transparent nor the shape's colour, so over
// magenta an edge pixel is either taken fully (coverage at least one half) or left transparent.
#include "canvas.h"

#include "words.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace assetgen {

namespace {

// The fixed-width face, used whenever drawingTranslation() reports false.
constexpr const char* kFontFile = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
// The words of a translation read naturally in the proportional sister face.
constexpr const char* kTranslationFontFile = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Fonts by (point size, outline width), opened on first use.
class FontCache {
  public:
    // Returns a font handle for this size and outline, opening it on the first request and
    // initialising SDL_ttf if it is not running yet. The outline width is a setting stored on the
    // font handle, so an outlined and a plain rendering of the same size need two separate
    // handles. The key therefore holds the outline as well as the size.
    TTF_Font* get(int size, int outline) {
        if (!TTF_WasInit() && TTF_Init() != 0)
            throw std::runtime_error(std::string("text renderer: ") + TTF_GetError());
        // Which face is chosen depends on drawingTranslation() at the moment of the call. The file
        // pointer is part of the key, so each face gets its own cached handles.
        const char* file = drawingTranslation() ? kTranslationFontFile : kFontFile;
        auto key = std::make_tuple(size, outline, file);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(file, size);
        if (!font) throw std::runtime_error(std::string(file) + ": cannot open font: " + TTF_GetError());
        TTF_SetFontOutline(font, outline);
        fonts_.emplace(key, font);
        return font;
    }
    // Closes every cached handle before shutting SDL_ttf down. A later get() would initialise it
    // again and reopen the fonts.
    void closeAll() {
        for (auto& [key, font] : fonts_)
            TTF_CloseFont(font);
        fonts_.clear();
        if (TTF_WasInit()) TTF_Quit();
    }

  private:
    std::map<std::tuple<int, int, const char*>, TTF_Font*> fonts_;
};

// Built on the first call and shared by text(), textWidth() and shutdownText().
FontCache& fonts() {
    static FontCache cache;
    return cache;
}

// Decodes one UTF-8 sequence starting at i; returns its byte length (1 for a broken byte).
std::size_t utf8Length(std::string_view s, std::size_t i) {
    auto b = static_cast<unsigned char>(s[i]);
    // Classifies the lead byte: below 0x80 is one byte, 110xxxxx two, 1110xxxx three, 11110xxx
    // four. A continuation byte or an invalid byte counts as one, so the scan always advances. For
    // example, a lead byte of 0xE3 gives 0xE3 >> 4 == 14, so the length is 3.
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    // A truncated sequence at the end of the string is cut to the bytes that remain, so the
    // substring never runs past the end.
    return std::min(n, s.size() - i);
}

// Characters that must not begin a line in Japanese (closing marks and small punctuation).
bool isLineStartForbidden(std::string_view ch) {
    static constexpr std::string_view kForbidden[] = {"。", "、", "」", "』", "）", "！", "？", "ー",
                                                      "…",  "っ", "ゃ", "ゅ", "ょ", "ッ", "ャ", "ュ",
                                                      "ョ", ")",  ".",  ",",  "!",  "?"};
    // This compares whole UTF-8 sequences, so ch must be exactly one character as cut by
    // utf8Length.
    return std::find(std::begin(kForbidden), std::end(kForbidden), ch) != std::end(kForbidden);
}

std::vector<std::uint8_t> bitmapBytes(const Canvas& c) {
    const int w = c.width(), h = c.height();
    // BMP rows are padded to a multiple of four bytes. For a width of 5, the row holds 15 bytes,
    // and (15 + 3) & ~3 gives 16.
    const int rowBytes = (w * 3 + 3) & ~3;
    const std::uint32_t imageSize = static_cast<std::uint32_t>(rowBytes) * static_cast<std::uint32_t>(h);
    // The size is the 14-byte file header plus the 40-byte info header plus the pixel rows. The
    // same 54 is written as the pixel-data offset below.
    const std::uint32_t fileSize = 14 + 40 + imageSize;
    std::vector<std::uint8_t> out;
    out.reserve(fileSize);
    // Writes little-endian, as the BMP format requires.
    auto u16 = [&](std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    out.push_back('B');
    out.push_back('M');
    u32(fileSize);
    u32(0);
    u32(14 + 40);
    u32(40);
    u32(static_cast<std::uint32_t>(w));
    u32(static_cast<std::uint32_t>(h)); // positive height: rows stored bottom-up
    u16(1);
    u16(24);
    u32(0); // no compression
    u32(imageSize);
    u32(2835); // 72 dpi
    u32(2835);
    u32(0);
    u32(0);
    // Rows are written from the bottom row up, each pixel in blue, green, red order, followed by
    // the zero padding.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            Rgb p = c.get(x, y);
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
        }
        for (int pad = w * 3; pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return out;
}

void writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error(file.string() + ": cannot create file");
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // This checks the stream after writing, so a short or failed write throws rather than leaving
    // a truncated file unnoticed.
    if (!f) throw std::runtime_error(file.string() + ": write failed");
}

} // namespace

// Coverage (0..1) of the pixel centred at (px, py) by a rounded rectangle; corners use the distance to
// the corner circle, straight edges the distance to the edge.
float roundRectCoverage(float px, float py, float x, float y, float w, float h, float r) {
    // The radius is limited to half the shorter side and made non-negative, so the corner circles
    // never overlap.
    r = std::max(0.0f, std::min(r, std::min(w, h) / 2));
    // Clamps the point into the rectangle shrunk by r. A nonzero offset on both axes means the
    // point lies in a corner region, beyond a corner circle's centre.
    float cx = std::clamp(px, x + r, x + w - r);
    float cy = std::clamp(py, y + r, y + h - r);
    float dx = px - cx, dy = py - cy;
    if (r > 0 && (dx != 0 || dy != 0) && (std::fabs(dx) > 0 && std::fabs(dy) > 0)) {
        // d is the signed distance outside the corner arc. Coverage 0.5 - d gives exactly one half
        // when the pixel centre lies on the arc. For r = 4 over the rectangle 0..20, the pixel
        // centre (0.5, 0.5) is about 4.95 from the corner centre (4, 4), so d ≈ 0.95 and the
        // coverage clamps to 0.
        float d = std::sqrt(dx * dx + dy * dy) - r;
        return clamp01(0.5f - d);
    }
    float left = px - x, right = x + w - px, top = py - y, bottom = y + h - py;
    // Along the straight edges, coverage is the distance to the nearest edge plus one half. A
    // centre 0.5 inside gives 1, and a centre 0.5 outside gives 0.
    float inside = std::min(std::min(left, right), std::min(top, bottom));
    return clamp01(inside + 0.5f);
}

Rgb mix(Rgb a, Rgb b, float t) {
    t = clamp01(t);
    auto ch = [t](std::uint8_t x, std::uint8_t y) {
        // Rounds to the nearest value. For example, mixing 0 and 255 at t = 0.5 gives 127.5, which
        // becomes 128.
        return static_cast<std::uint8_t>(std::lround(x + (static_cast<float>(y) - x) * t));
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b)};
}

// Negative sizes become zero, which gives an empty picture whose every get() returns magenta.
Canvas::Canvas(int width, int height, Rgb fill)
    : w_(std::max(0, width)), h_(std::max(0, height)), px_(static_cast<std::size_t>(w_) * h_, fill) {}

Rgb Canvas::get(int x, int y) const {
    // Reads outside the picture return magenta. cropped(), pasteScaled() and the writers rely on
    // this to treat the area outside as transparent.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return kMagenta;
    return px_[static_cast<std::size_t>(y) * w_ + x];
}

void Canvas::set(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<std::size_t>(y) * w_ + x] = c;
}

void Canvas::blend(int x, int y, Rgb c, float alpha) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || alpha <= 0) return;
    Rgb& p = px_[static_cast<std::size_t>(y) * w_ + x];
    // Over the key colour no mixing takes place, so no pink fringe can appear. For example, alpha
    // 0.49 leaves the pixel transparent, while alpha 0.5 writes c unchanged.
    if (isKey(p)) {
        if (alpha >= 0.5f) p = c;
        return;
    }
    // Full coverage copies c directly, which avoids the rounding in mix.
    p = alpha >= 1 ? c : mix(p, c, alpha);
}

void Canvas::fill(Rgb c) {
    std::fill(px_.begin(), px_.end(), c);
}

void Canvas::fillRect(int x, int y, int w, int h, Rgb c) {
    // Loops are clipped to the canvas. A zero or negative w or h draws nothing.
    for (int yy = std::max(0, y); yy < std::min(h_, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(w_, x + w); ++xx)
            set(xx, yy, c);
}

void Canvas::frameRect(int x, int y, int w, int h, int thickness, Rgb c) {
    // The top and bottom bands span the full width, and the side bands fill only the height
    // between them. If h is less than twice the thickness, the side heights are negative and no
    // sides are drawn.
    fillRect(x, y, w, thickness, c);
    fillRect(x, y + h - thickness, w, thickness, c);
    fillRect(x, y + thickness, thickness, h - 2 * thickness, c);
    fillRect(x + w - thickness, y + thickness, thickness, h - 2 * thickness, c);
}

void Canvas::fillRoundRect(int x, int y, int w, int h, int radius, Rgb c) {
    for (int yy = std::max(0, y); yy < std::min(h_, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(w_, x + w); ++xx) {
            // Coverage is sampled at the pixel centre, so edge pixels blend partially. Over
            // magenta, the half-coverage rule of blend applies.
            float a =
                roundRectCoverage(xx + 0.5f, yy + 0.5f, static_cast<float>(x), static_cast<float>(y),
                                  static_cast<float>(w), static_cast<float>(h), static_cast<float>(radius));
            blend(xx, yy, c, a);
        }
}

void Canvas::frameRoundRect(int x, int y, int w, int h, int radius, int thickness, Rgb c) {
    const float t = static_cast<float>(thickness);
    for (int yy = std::max(0, y); yy < std::min(h_, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(w_, x + w); ++xx) {
            float px = xx + 0.5f, py = yy + 0.5f;
            float outer =
                roundRectCoverage(px, py, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                                  static_cast<float>(h), static_cast<float>(radius));
            // The inner rectangle is shrunk by the thickness on every side and its radius reduced
            // by the same amount, which keeps the curves concentric. Outer minus inner is 1 inside
            // the band and 0 in the hollow, with fractional values along both borders.
            float inner =
                roundRectCoverage(px, py, x + t, y + t, w - 2 * t, h - 2 * t, std::max(0.0f, radius - t));
            blend(xx, yy, c, outer - inner);
        }
}

void Canvas::gradientV(int x, int y, int w, int h, Rgb top, Rgb bottom) {
    for (int yy = 0; yy < h; ++yy) {
        // Dividing by h - 1 makes the first row exactly top and the last row exactly bottom. With
        // h = 5, the rows use t = 0, 0.25, 0.5, 0.75 and 1. A single row uses top.
        Rgb c = mix(top, bottom, h > 1 ? static_cast<float>(yy) / (h - 1) : 0.0f);
        fillRect(x, y + yy, w, 1, c);
    }
}

void Canvas::gradientH(int x, int y, int w, int h, Rgb left, Rgb right) {
    for (int xx = 0; xx < w; ++xx) {
        Rgb c = mix(left, right, w > 1 ? static_cast<float>(xx) / (w - 1) : 0.0f);
        fillRect(x + xx, y, 1, h, c);
    }
}

void Canvas::fillCircle(float cx, float cy, float radius, Rgb c) {
    fillEllipse(cx, cy, radius, radius, c);
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Rgb c) {
    if (rx <= 0 || ry <= 0) return;
    const float rMin = std::min(rx, ry);
    // Scans the bounding box widened by one pixel, so the anti-aliased rim is included.
    for (int yy = static_cast<int>(std::floor(cy - ry - 1)); yy <= static_cast<int>(std::ceil(cy + ry + 1));
         ++yy)
        for (int xx = static_cast<int>(std::floor(cx - rx - 1));
             xx <= static_cast<int>(std::ceil(cx + rx + 1)); ++xx) {
            float dx = (xx + 0.5f - cx) / rx, dy = (yy + 0.5f - cy) / ry;
            // This is the normalised radial distance beyond the unit circle, scaled by the smaller
            // radius to approximate a distance in pixels. It is exact for a circle.
            float d = (std::sqrt(dx * dx + dy * dy) - 1) * rMin;
            blend(xx, yy, c, clamp01(0.5f - d));
        }
}

void Canvas::ring(float cx, float cy, float radius, float thickness, Rgb c) {
    const float inner = radius - thickness;
    for (int yy = static_cast<int>(std::floor(cy - radius - 1));
         yy <= static_cast<int>(std::ceil(cy + radius + 1)); ++yy)
        for (int xx = static_cast<int>(std::floor(cx - radius - 1));
             xx <= static_cast<int>(std::ceil(cx + radius + 1)); ++xx) {
            float dx = xx + 0.5f - cx, dy = yy + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy);
            // This is disc coverage at the outer radius minus disc coverage at the inner radius.
            // For radius 10 and thickness 2, a centre at distance 9 gets 1 - 0 = 1, and one at
            // distance 7 gets 1 - 1 = 0.
            float a = clamp01(0.5f - (d - radius)) - clamp01(0.5f - (d - inner));
            blend(xx, yy, c, a);
        }
}

void Canvas::line(float x1, float y1, float x2, float y2, float thickness, Rgb c) {
    const float dx = x2 - x1, dy = y2 - y1;
    const float len = std::sqrt(dx * dx + dy * dy);
    const float half = thickness / 2;
    if (len > 0) {
        // This is the unit normal of the segment scaled to half the thickness. The four corners
        // form the quad of the stroke.
        const float nx = -dy / len * half, ny = dx / len * half;
        fillPolygon({{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}}, c);
    }
    // Round caps are added only from a thickness of 2 up, so thinner lines keep flat ends. A
    // zero-length line with thickness 2 or more is drawn as a single dot.
    if (thickness >= 2) {
        fillCircle(x1, y1, half, c);
        fillCircle(x2, y2, half, c);
    }
}

// Scanline fill with the even-odd rule: four sub-rows per pixel row, exact horizontal coverage.
void Canvas::fillPolygon(const std::vector<std::pair<float, float>>& points, Rgb c) {
    if (points.size() < 3) return;
    float minY = points[0].second, maxY = minY, minX = points[0].first, maxX = minX;
    for (auto [px, py] : points) {
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
    }
    // The horizontal range is clipped to the canvas. The coverage buffer holds one accumulator per
    // column in this range.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(maxX)));
    if (x1 < x0) return;
    constexpr int kSub = 4;
    std::vector<float> coverage(static_cast<std::size_t>(x1 - x0 + 1));
    std::vector<float> crossings;
    for (int yy = std::max(0, static_cast<int>(std::floor(minY)));
         yy <= std::min(h_ - 1, static_cast<int>(maxY)); ++yy) {
        std::fill(coverage.begin(), coverage.end(), 0.0f);
        for (int s = 0; s < kSub; ++s) {
            // Each pixel row is sampled on four sub-rows at fractions 1/8, 3/8, 5/8 and 7/8.
            const float sy = yy + (s + 0.5f) / kSub;
            crossings.clear();
            for (std::size_t i = 0; i < points.size(); ++i) {
                auto [ax, ay] = points[i];
                auto [bx, by] = points[(i + 1) % points.size()];
                // The half-open test counts a vertex shared by two edges only once and skips
                // horizontal edges, so crossings pair up correctly.
                if ((ay <= sy && by > sy) || (by <= sy && ay > sy))
                    crossings.push_back(ax + (sy - ay) / (by - ay) * (bx - ax));
            }
            std::sort(crossings.begin(), crossings.end());
            // Sorted crossings taken in pairs give the filled spans of the even-odd rule.
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                const float a = std::max(crossings[i], static_cast<float>(x0));
                const float b = std::min(crossings[i + 1], static_cast<float>(x1 + 1));
                for (int xx = static_cast<int>(std::floor(a)); xx < b && xx <= x1; ++xx) {
                    // Each pixel gains its horizontal overlap with the span, divided by four. For
                    // a span from 2.3 to 4.5, pixel 2 gains 0.175, pixel 3 gains 0.25 and pixel 4
                    // gains 0.125.
                    const float overlap = std::min(b, xx + 1.0f) - std::max(a, static_cast<float>(xx));
                    if (overlap > 0) coverage[static_cast<std::size_t>(xx - x0)] += overlap / kSub;
                }
            }
        }
        for (int xx = x0; xx <= x1; ++xx)
            blend(xx, yy, c, clamp01(coverage[static_cast<std::size_t>(xx - x0)]));
    }
}

void Canvas::paste(const Canvas& src, int x, int y, bool keyed) {
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx) {
            Rgb p = src.get(sx, sy);
            // Keyed pastes leave the destination showing through wherever the source is magenta.
            // Clipping is left to set().
            if (keyed && isKey(p)) continue;
            set(x + sx, y + sy, p);
        }
}

// Box filter: each target pixel averages the source pixels it covers (nearest pixel when enlarging).
// When keyed, a target pixel whose source area is mostly magenta stays untouched.
void Canvas::pasteScaled(const Canvas& src, int x, int y, int w, int h, bool keyed) {
    if (w <= 0 || h <= 0 || src.width() == 0 || src.height() == 0) return;
    for (int ty = 0; ty < h; ++ty) {
        // Target row ty takes source rows from ty*sh/h up to (ty+1)*sh/h, and always at least one
        // row. When shrinking 100 rows to 50, row 0 averages source rows 0 and 1. When enlarging
        // 10 rows to 20, rows 0 and 1 both read source row 0.
        const int sy0 = ty * src.height() / h;
        const int sy1 = std::max(sy0 + 1, (ty + 1) * src.height() / h);
        for (int tx = 0; tx < w; ++tx) {
            const int sx0 = tx * src.width() / w;
            const int sx1 = std::max(sx0 + 1, (tx + 1) * src.width() / w);
            long r = 0, g = 0, b = 0, n = 0, keys = 0;
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx) {
                    Rgb p = src.get(sx, sy);
                    // Key pixels are counted but kept out of the average, so magenta is never
                    // mixed into a colour.
                    if (keyed && isKey(p)) {
                        ++keys;
                        continue;
                    }
                    r += p.r;
                    g += p.g;
                    b += p.b;
                    ++n;
                }
            // The target pixel is skipped when the whole area is key or when key pixels outnumber
            // the others. On a tie, the average of the coloured pixels is written.
            if (n == 0 || keys > n) continue;
            set(x + tx, y + ty,
                {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                 static_cast<std::uint8_t>(b / n)});
        }
    }
}

// Nearest-pixel rotation about the source's centre, placed with that centre at (cx, cy).
void Canvas::pasteRotated(const Canvas& src, float cx, float cy, float degrees, bool keyed) {
    const float rad = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // Half the source diagonal bounds every rotated pixel, so the scan covers a square of that
    // half-width around (cx, cy).
    const float half =
        std::sqrt(static_cast<float>(src.width() * src.width() + src.height() * src.height())) / 2;
    const float scx = src.width() / 2.0f, scy = src.height() / 2.0f;
    for (int yy = static_cast<int>(std::floor(cy - half)); yy <= static_cast<int>(std::ceil(cy + half)); ++yy)
        for (int xx = static_cast<int>(std::floor(cx - half)); xx <= static_cast<int>(std::ceil(cx + half));
             ++xx) {
            const float dx = xx + 0.5f - cx, dy = yy + 0.5f - cy;
            // Each target pixel centre is rotated backwards into source coordinates, which leaves
            // no holes in the result. Since y grows downward, positive degrees turn the picture
            // clockwise on screen.
            const float sx = cs * dx + sn * dy + scx, sy = -sn * dx + cs * dy + scy;
            if (sx < 0 || sy < 0 || sx >= src.width() || sy >= src.height()) continue;
            Rgb p = src.get(static_cast<int>(sx), static_cast<int>(sy));
            if (keyed && isKey(p)) continue;
            set(xx, yy, p);
        }
}

void Canvas::greyOut(int x, int y, int w, int h, float darken) {
    for (int yy = std::max(0, y); yy < std::min(h_, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(w_, x + w); ++xx) {
            Rgb p = get(xx, yy);
            if (isKey(p)) continue;
            // These are the standard luma weights, scaled by darken. The result is rounded and
            // clamped, so a darken above 1 saturates at white.
            const float lum = (0.299f * p.r + 0.587f * p.g + 0.114f * p.b) * darken;
            const auto v = static_cast<std::uint8_t>(std::clamp(std::lround(lum), 0L, 255L));
            set(xx, yy, {v, v, v});
        }
}

void Canvas::pasteBlended(const Canvas& src, int x, int y, float alpha) {
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx) {
            Rgb p = src.get(sx, sy);
            // This goes through blend, so over a magenta destination an alpha below one half
            // leaves the pixel transparent, and an alpha of one half or more copies it fully.
            if (!isKey(p)) blend(x + sx, y + sy, p, alpha);
        }
}

Canvas Canvas::cropped(int x, int y, int w, int h) const {
    // out starts magenta, and get() returns magenta outside this canvas, so any part of the
    // rectangle lying outside comes out transparent.
    Canvas out(w, h);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
            out.set(xx, yy, get(x + xx, y + yy));
    return out;
}

Canvas Canvas::mirrored() const {
    Canvas out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            out.set(w_ - 1 - x, y, get(x, y));
    return out;
}

namespace {

// Renders one run of text with a font and blends it onto the canvas with its top-left at (x, y).
void drawRun(Canvas& canvas, TTF_Font* font, int x, int y, std::string_view utf8, Rgb colour) {
    std::string s(utf8);
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
    if (!raw) throw std::runtime_error(std::string("text \"") + s + "\": " + TTF_GetError());
    // Converting to ARGB8888 puts the glyph coverage in the top byte of each 32-bit pixel. Only
    // that coverage is read, and the colour passed in is blended with it.
    SDL_Surface* surf = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!surf) throw std::runtime_error(std::string("text \"") + s + "\": " + SDL_GetError());
    SDL_LockSurface(surf);
    for (int yy = 0; yy < surf->h; ++yy) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surf->pixels) + static_cast<std::ptrdiff_t>(yy) * surf->pitch);
        for (int xx = 0; xx < surf->w; ++xx) {
            const std::uint32_t p = row[xx];
            const float a = static_cast<float>(p >> 24) / 255.0f;
            canvas.blend(x + xx, y + yy, colour, a);
        }
    }
    SDL_UnlockSurface(surf);
    SDL_FreeSurface(surf);
}

} // namespace

void Canvas::text(int x, int y, std::string_view utf8, int size, Rgb colour, int edge, Rgb edgeColour) {
    if (utf8.empty()) return;
    // The outline is drawn first so the body covers it. It is shifted up and left by edge because
    // the outlined glyphs are larger by that much on each side.
    if (edge > 0) drawRun(*this, fonts().get(size, edge), x - edge, y - edge, utf8, edgeColour);
    drawRun(*this, fonts().get(size, 0), x, y, utf8, colour);
}

void Canvas::textCentred(int cx, int y, std::string_view utf8, int size, Rgb colour, int edge,
                         Rgb edgeColour) {
    // Half the measured width is taken with integer division, so odd widths sit one pixel to the
    // left.
    text(cx - textWidth(utf8, size) / 2, y, utf8, size, colour, edge, edgeColour);
}

int Canvas::textWrapped(int x, int y, int maxWidth, std::string_view utf8, int size, Rgb colour, int lineGap,
                        int edge) {
    const int lineHeight = size + lineGap;
    std::string line;
    // Draws the pending line, which may be empty, and moves y down one line height. This is why a
    // "\n" always advances by a line, even on a blank line.
    auto flush = [&] {
        text(x, y, line, size, colour, edge);
        line.clear();
        y += lineHeight;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = utf8Length(utf8, i);
        std::string_view ch = utf8.substr(i, n);
        i += n;
        if (ch == "\n") {
            flush();
            continue;
        }
        // A line breaks before a character that would overflow maxWidth, unless that character may
        // not begin a line. Such a character stays and lets the line overflow. A first character
        // is always taken even if it alone is too wide.
        if (!line.empty() && textWidth(line + std::string(ch), size) > maxWidth && !isLineStartForbidden(ch))
            flush();
        line += ch;
    }
    if (!line.empty()) flush();
    // This is the y below the last drawn line. Empty input returns y unchanged.
    return y;
}

int Canvas::textWidth(std::string_view utf8, int size) {
    if (utf8.empty()) return 0;
    int w = 0, h = 0;
    std::string s(utf8);
    // Width is measured with the plain face for the current translation setting and no outline, so
    // it ignores the extra width of an outline.
    if (TTF_SizeUTF8(fonts().get(size, 0), s.c_str(), &w, &h) != 0)
        throw std::runtime_error(std::string("text \"") + s + "\": " + TTF_GetError());
    return w;
}

void Canvas::writeGameBitmap(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> bytes = bitmapBytes(*this);
    // Only the two-byte signature changes. The rest of the file is identical to writeBitmap's
    // output.
    bytes[0] = 0x20;
    bytes[1] = 0x20;
    writeFile(file, bytes);
}

void Canvas::writeBitmap(const std::filesystem::path& file) const {
    writeFile(file, bitmapBytes(*this));
}

void Canvas::writePng(const std::filesystem::path& file) const {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 24, SDL_PIXELFORMAT_RGB24);
    if (!surf) throw std::runtime_error(file.string() + ": " + SDL_GetError());
    for (int y = 0; y < h_; ++y) {
        // The surface pitch may include padding beyond three bytes per pixel, so each row is
        // addressed through the pitch.
        auto* row = static_cast<std::uint8_t*>(surf->pixels) + static_cast<std::ptrdiff_t>(y) * surf->pitch;
        for (int x = 0; x < w_; ++x) {
            Rgb p = get(x, y);
            row[x * 3] = p.r;
            row[x * 3 + 1] = p.g;
            row[x * 3 + 2] = p.b;
        }
    }
    const int rc = IMG_SavePNG(surf, file.string().c_str());
    // The surface is freed before the result is checked, so a failed save does not leak it.
    SDL_FreeSurface(surf);
    if (rc != 0) throw std::runtime_error(file.string() + ": cannot write PNG: " + IMG_GetError());
}

void shutdownText() {
    fonts().closeAll();
}

// xorshift32: small, fast and the same on every platform.
std::uint32_t Rng::next() {
    // The xorshift steps use shifts of 13, 17 and 5. A nonzero state never becomes zero, which is
    // why the constructor maps a zero seed to 1.
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
}

float Rng::uniform() {
    // The top 24 bits divided by 2^24 give a value in [0, 1). 24 bits fit a float's mantissa
    // exactly.
    return static_cast<float>(next() >> 8) / 16777216.0f;
}

int Rng::range(int lo, int hi) {
    // An empty or reversed range returns lo. Otherwise the modulo picks one of the hi - lo + 1
    // values.
    if (hi <= lo) return lo;
    return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1));
}

} // namespace assetgen
