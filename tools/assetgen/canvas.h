#pragma once
// A plain RGB picture in memory with the drawing primitives the art generator needs, Japanese text
// through SDL_ttf with IPA Gothic, and writers for the game's bitmap files and for PNG review sheets.
// Everything is deterministic: the same calls give the same bytes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

inline constexpr Rgb kMagenta{255, 0, 255}; // transparent colour of every keyed picture
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

inline constexpr float kPi = 3.14159265358979f;

// True for the transparent colour of a keyed picture.
inline bool isKey(Rgb c) {
    return c.r == kMagenta.r && c.g == kMagenta.g && c.b == kMagenta.b;
}

Rgb mix(Rgb a, Rgb b, float t); // t 0 gives a, 1 gives b

// Coverage (0..1) of pixel (px, py) by a rounded rectangle.
float roundRectCoverage(float px, float py, float x, float y, float w, float h, float r);

class Canvas {
  public:
    Canvas(int width, int height, Rgb fill = kMagenta);

    int width() const { return w_; }
    int height() const { return h_; }
    Rgb get(int x, int y) const;
    void set(int x, int y, Rgb c);                // ignores points outside
    void blend(int x, int y, Rgb c, float alpha); // alpha 0..1, ignores points outside
    const std::vector<Rgb>& pixels() const { return px_; }

    void fill(Rgb c);
    void fillRect(int x, int y, int w, int h, Rgb c);
    void frameRect(int x, int y, int w, int h, int thickness, Rgb c);
    void fillRoundRect(int x, int y, int w, int h, int radius, Rgb c);
    void frameRoundRect(int x, int y, int w, int h, int radius, int thickness, Rgb c);
    void gradientV(int x, int y, int w, int h, Rgb top, Rgb bottom);
    void gradientH(int x, int y, int w, int h, Rgb left, Rgb right);
    void fillCircle(float cx, float cy, float radius, Rgb c);            // anti-aliased edge
    void fillEllipse(float cx, float cy, float rx, float ry, Rgb c);     // anti-aliased edge
    void ring(float cx, float cy, float radius, float thickness, Rgb c); // radius is the outer edge
    void line(float x1, float y1, float x2, float y2, float thickness, Rgb c);
    void fillPolygon(const std::vector<std::pair<float, float>>& points, Rgb c);
    // Pastes another canvas; pixels of `key` colour in the source are skipped when keyed is true.
    void paste(const Canvas& src, int x, int y, bool keyed = true);
    void pasteScaled(const Canvas& src, int x, int y, int w, int h, bool keyed = true);
    void pasteRotated(const Canvas& src, float cx, float cy, float degrees, bool keyed = true);
    // Reduces every pixel to grey and darkens it (used faces, disabled buttons); magenta stays.
    void greyOut(int x, int y, int w, int h, float darken = 0.6f);
    // Pastes another canvas at partial opacity (alpha 0..1); magenta source pixels are skipped.
    void pasteBlended(const Canvas& src, int x, int y, float alpha);
    // A copy of a rectangle of this canvas (parts outside come out magenta).
    Canvas cropped(int x, int y, int w, int h) const;
    // A left-right mirrored copy (a figure facing right turned to face left).
    Canvas mirrored() const;

    // Text in IPA Gothic. size is the point size (19 gives a 19-pixel full-width advance).
    // edge > 0 draws a black (or edgeColour) outline of that many pixels under the body.
    void text(int x, int y, std::string_view utf8, int size, Rgb colour, int edge = 0,
              Rgb edgeColour = kBlack);
    void textCentred(int cx, int y, std::string_view utf8, int size, Rgb colour, int edge = 0,
                     Rgb edgeColour = kBlack);
    // Wraps at maxWidth pixels (character-wise, Japanese has no spaces); returns the y below the text.
    int textWrapped(int x, int y, int maxWidth, std::string_view utf8, int size, Rgb colour, int lineGap = 4,
                    int edge = 0);
    static int textWidth(std::string_view utf8, int size);

    // The game's picture file: a 24-bit BMP whose first two bytes are two spaces instead of "BM".
    void writeGameBitmap(const std::filesystem::path& file) const;
    // An ordinary BMP file (the shop posters).
    void writeBitmap(const std::filesystem::path& file) const;
    void writePng(const std::filesystem::path& file) const;

  private:
    int w_, h_;
    std::vector<Rgb> px_;
};

// Fonts are opened once and kept until shutdownText(); the generator calls it before exit.
void shutdownText();

// Deterministic pseudo-random numbers for textures and sparkles (never the C library's rand).
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : s_(seed ? seed : 1) {}
    std::uint32_t next();
    float uniform();           // 0..1
    int range(int lo, int hi); // lo..hi inclusive
  private:
    std::uint32_t s_;
};

} // namespace assetgen
