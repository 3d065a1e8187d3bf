// The SDL platform's texts: the font (IPA Gothic, a full-width character 19 pixels wide), outlined
// texts drawn as an edge pass and a body pass, and the cache that keeps each rendered text as a
// texture while it is drawn.
#include "platform/sdl_platform_impl.h"
#include "platform/startup_checks.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace lcq {

namespace {

constexpr int kFontPixels = 19; // a full-width character advances 19 pixels
// The outline's thickness: the edge surface is larger by this on each side, so the body is blitted
// in at this offset and DrawText moves outlined text back by it.
constexpr int kEdgePixels = 1;
// Past this many entries renderText drops stale textures and TextWidth empties its width cache
// outright.
constexpr std::size_t kTextCacheLimit = 1024;

// Mixes each text byte, then colour, edge and type, by XOR then multiply (FNV-1a); edge and type
// are altered first so equal values in different fields mix differently. Equal hashes do not prove
// equal keys, so callers compare the stored fields too.
std::uint64_t hashText(std::string_view text, Color colour, Color edge, int type) {
    std::uint64_t h = 1469598103934665603ull;
    auto mixIn = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (unsigned char c : text)
        mixIn(c);
    mixIn(colour);
    mixIn(std::uint64_t(edge) << 1);
    mixIn(std::uint64_t(type) + 7);
    return h;
}

// Color is packed 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0; alpha is always opaque.
SDL_Color sdlColour(Color c) {
    return SDL_Color{Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 255};
}

} // namespace

// Edge and body use two font objects: switching one font's outline empties SDL_ttf's glyph cache.
bool SdlPlatform::Impl::openFonts() {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "lcq: cannot start font rendering: %s\n", TTF_GetError());
        return false;
    }
    bodyFont = TTF_OpenFont(options.fontPath.c_str(), kFontPixels);
    edgeFont = TTF_OpenFont(options.fontPath.c_str(), kFontPixels);
    if (!bodyFont || !edgeFont) {
        std::fprintf(stderr, "lcq: %s\n", fontProblem(options.fontPath).c_str());
        return false;
    }
    // Only the edge font is outlined, so its glyphs are the body's grown by kEdgePixels.
    TTF_SetFontOutline(edgeFont, kEdgePixels);
    TTF_SetFontHinting(bodyFont, TTF_HINTING_LIGHT);
    TTF_SetFontHinting(edgeFont, TTF_HINTING_LIGHT);
    return true;
}

void SdlPlatform::Impl::closeFonts() {
    // Cached textures hold text drawn with these fonts, so they go before the fonts; widths
    // measured with them are cleared too.
    for (auto& [h, t] : texts)
        destroyTexture(t.texture);
    texts.clear();
    for (TTF_Font* f : {bodyFont, edgeFont, proportionalBody, proportionalEdge})
        if (f) TTF_CloseFont(f);
    bodyFont = edgeFont = proportionalBody = proportionalEdge = nullptr;
    widths.clear();
    if (TTF_WasInit()) TTF_Quit();
}

// IPA P Gothic lies beside IPA Gothic, in Debian's package as beside lcq.exe.
bool SdlPlatform::Impl::openProportionalFonts() {
    // Opened once; a half-opened pair is closed below, so both pointers are set or both null, and
    // SetFontFace then falls back to face 0.
    if (proportionalBody) return true;
    if (!TTF_WasInit() && TTF_Init() != 0) return false;
    const std::string file = std::filesystem::path(options.fontPath).replace_filename("ipagp.ttf").string();
    proportionalBody = TTF_OpenFont(file.c_str(), kFontPixels);
    proportionalEdge = TTF_OpenFont(file.c_str(), kFontPixels);
    if (!proportionalBody || !proportionalEdge) {
        std::fprintf(stderr, "lcq: %s; texts stay in IPA Gothic\n", fontProblem(file).c_str());
        if (proportionalBody) TTF_CloseFont(proportionalBody);
        if (proportionalEdge) TTF_CloseFont(proportionalEdge);
        proportionalBody = proportionalEdge = nullptr;
        return false;
    }
    TTF_SetFontOutline(proportionalEdge, kEdgePixels);
    TTF_SetFontHinting(proportionalBody, TTF_HINTING_LIGHT);
    TTF_SetFontHinting(proportionalEdge, TTF_HINTING_LIGHT);
    return true;
}

CachedText* SdlPlatform::Impl::renderText(std::string_view text, Color colour, Color edge, int type) {
    const std::uint64_t h = hashText(text, colour, edge, type);
    auto it = texts.find(h);
    if (it != texts.end() && it->second.text == text && it->second.colour == colour &&
        it->second.edge == edge && it->second.type == type) {
        it->second.lastFrame = frames;
        return &it->second;
    }
    // Only when full, and only entries last drawn before the previous frame go: with frames at 10,
    // one stamped 7 goes (9 < 10), one stamped 8 stays. If all are that recent the cache grows
    // past the limit.
    if (texts.size() >= kTextCacheLimit) {
        for (auto i = texts.begin(); i != texts.end();) {
            if (i->second.lastFrame + 2 < frames) {
                destroyTexture(i->second.texture);
                i = texts.erase(i);
            } else {
                ++i;
            }
        }
    }
    const std::string s(text);
    // The type's bit 0 is the outline, bit 1 the face.
    const int face = type >> 1;
    SDL_Surface* body = TTF_RenderUTF8_Blended(this->body(face), s.c_str(), sdlColour(colour));
    if (!body) return nullptr;
    SDL_Surface* composed = body;
    // Outlined: the body is blended onto the larger edge surface at (1, 1) and that surface is
    // kept; if the edge render fails the plain body is used.
    if ((type & 1) == 1) {
        SDL_Surface* outline =
            TTF_RenderUTF8_Blended(face == 1 ? proportionalEdge : edgeFont, s.c_str(), sdlColour(edge));
        if (outline) {
            SDL_Rect at{kEdgePixels, kEdgePixels, body->w, body->h};
            SDL_SetSurfaceBlendMode(body, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(body, nullptr, outline, &at);
            SDL_FreeSurface(body);
            composed = outline;
        }
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, composed);
    CachedText entry;
    entry.texture = tex;
    entry.width = composed->w;
    entry.height = composed->h;
    entry.text = s;
    entry.colour = colour;
    entry.edge = edge;
    entry.type = type;
    entry.lastFrame = frames;
    SDL_FreeSurface(composed);
    if (!tex) return nullptr;
    // Same hash, different key: the old entry is replaced, so colliding texts take turns in one
    // slot.
    if (it != texts.end()) {
        destroyTexture(it->second.texture);
        it->second = std::move(entry);
        return &it->second;
    }
    return &texts.emplace(h, std::move(entry)).first->second;
}

void SdlPlatform::SetFontType(int type) {
    impl_->fontType = type == 1 ? 1 : 0;
}

void SdlPlatform::SetFontFace(int face) {
    Impl& m = *impl_;
    // Face 1 only if its fonts open; otherwise face 0.
    m.fontFace = face == 1 && m.openProportionalFonts() ? 1 : 0;
}

int SdlPlatform::TextWidth(std::string_view utf8) {
    Impl& m = *impl_;
    if (!m.body(m.fontFace)) return 0;
    // Widths depend only on text and face, so colour and edge hash as 0; a failed measurement is
    // cached as width 0.
    const std::uint64_t h = hashText(utf8, 0, 0, m.fontFace);
    const auto it = m.widths.find(h);
    if (it != m.widths.end() && it->second.first == utf8) return it->second.second;
    int w = 0, height = 0;
    const std::string s(utf8);
    if (TTF_SizeUTF8(m.body(m.fontFace), s.c_str(), &w, &height) != 0) w = 0;
    if (m.widths.size() >= kTextCacheLimit) m.widths.clear();
    m.widths[h] = {s, w};
    return w;
}

void SdlPlatform::DrawText(int x, int y, std::string_view utf8, Color colour, Color edge) {
    Impl& m = *impl_;
    if (!m.renderer || utf8.empty()) return;
    // Outline in bit 0, face in bit 1: outlined proportional text is type 3.
    CachedText* t = m.renderText(utf8, colour, edge, m.fontType | (m.fontFace << 1));
    if (!t) return;
    m.prepare(t->texture);
    const int shift = m.fontType == 1 ? kEdgePixels : 0;
    m.copy(t->texture, nullptr, SDL_Rect{x - shift, y - shift, t->width, t->height}, false);
}

std::size_t SdlPlatform::cachedTexts() const {
    return impl_->texts.size();
}

} // namespace lcq
