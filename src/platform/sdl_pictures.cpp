// The SDL platform's pictures: loading the game's bitmaps (from their file or from memory) with the
// colour key, drawing them plain, stretched and rotated, boxes, and the blend mode.
#include "platform/game_path.h"
#include "platform/sdl_platform_impl.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>

namespace lcq {

namespace {

// Without drawing a picture is only checked: a bitmap's signature and a sane size in its header.
bool readBitmapHeader(SDL_RWops* f, int& width, int& height) {
    // Checks the 'BM' signature, then reads width at byte 18 and height at byte 22 as
    // little-endian 32-bit values. A negative height is a top-down bitmap, hence abs. For example,
    // bytes 00 03 00 00 at 18 give a width of 768.
    unsigned char h[26] = {};
    const bool read = SDL_RWread(f, h, 1, sizeof h) == sizeof h;
    if (!read || h[0] != 'B' || h[1] != 'M') return false;
    auto le32 = [&h](int at) {
        return std::int32_t(h[at] | h[at + 1] << 8 | h[at + 2] << 16 | h[at + 3] << 24);
    };
    width = le32(18);
    height = std::abs(le32(22));
    return width > 0 && width <= 16384 && height > 0 && height <= 16384;
}

// Decoded pictures kept after their last handle goes, least recently used first out: about a scene's
// worth, so that going back and forth between scenes decodes nothing again.
constexpr std::size_t kPictureCacheBytes = 48u << 20;

// A new image handle for `img`, in the first free slot.
int addImage(SdlPlatform::Impl& m, SdlImage img) {
    // The lowest slot that is not live is reused, so handles stay small indices. If handles 0, 1
    // and 2 exist and 1 is released, the next load gets 1.
    img.live = true;
    for (std::size_t i = 0; i < m.images.size(); ++i) {
        if (!m.images[i].live) {
            m.images[i] = std::move(img);
            return int(i);
        }
    }
    m.images.push_back(std::move(img));
    return int(m.images.size() - 1);
}

// Without drawing a picture is only checked, from `source` (closed here): -1 when it is not a bitmap.
int addCheckedImage(SdlPlatform::Impl& m, std::string_view name, SDL_RWops* source) {
    // The header is read only after init with drawing off; otherwise even a good bitmap gives -1.
    // The source is closed on every path except null.
    if (!source) return -1;
    SdlImage img;
    img.name = std::string(name);
    const bool read = m.initialised && !m.options.drawing && readBitmapHeader(source, img.width, img.height);
    SDL_RWclose(source);
    return read ? addImage(m, std::move(img)) : -1;
}

// Expects a non-null picture with a surface, as decodePicture only returns.
int addDecodedImage(SdlPlatform::Impl& m, std::string_view name, std::shared_ptr<SdlPicture> picture) {
    SdlImage img;
    img.name = std::string(name);
    img.width = picture->surface->w;
    img.height = picture->surface->h;
    img.picture = std::move(picture);
    return addImage(m, std::move(img));
}

} // namespace

// Decodes a bitmap from `source` (closed here), cut out with the colour key set now; none when it is
// not one.
std::shared_ptr<SdlPicture> SdlPlatform::Impl::decodePicture(SDL_RWops* source) {
    if (!source) return nullptr;
    // The 1 makes SDL close the source, whatever the result.
    SDL_Surface* loaded = SDL_LoadBMP_RW(source, 1);
    if (!loaded) return nullptr;
    // Converting to RGB888 makes the colour key map to a single pixel value.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return nullptr;
    SDL_SetColorKey(surface, SDL_TRUE, SDL_MapRGB(surface->format, key.r, key.g, key.b));
    SDL_Texture* keyed = SDL_CreateTextureFromSurface(renderer, surface);
    if (!keyed) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The deleter frees the textures and surface when the last image handle and cache entry let
    // go. It captures this, so every picture must be gone before the Impl is.
    return std::shared_ptr<SdlPicture>(new SdlPicture{surface, keyed, nullptr}, [this](SdlPicture* picture) {
        releasePicture(*picture);
        delete picture;
    });
}

void SdlPlatform::Impl::releasePicture(SdlPicture& picture) {
    destroyTexture(picture.keyed);
    destroyTexture(picture.opaque);
    if (picture.surface) SDL_FreeSurface(picture.surface);
    // Leaves the picture empty, so a second release finds only null members.
    picture = SdlPicture{};
}

std::shared_ptr<SdlPicture> SdlPlatform::Impl::cachedPicture(std::string_view name, std::size_t size,
                                                             std::size_t hash) {
    for (CachedPicture& c : pictureCache) {
        // A match needs the hash, byte size, name and the colour key in effect now, so the same
        // bytes under another key are decoded again. A hit makes the entry the most recently used.
        if (c.hash == hash && c.size == size && c.name == name && c.key.r == key.r && c.key.g == key.g &&
            c.key.b == key.b) {
            c.lastUse = ++pictureUses;
            return c.picture;
        }
    }
    return nullptr;
}

void SdlPlatform::Impl::keepPicture(std::string_view name, std::size_t size, std::size_t hash,
                                    const std::shared_ptr<SdlPicture>& picture) {
    // A 768x480 RGB888 surface with a pitch of 3072 is charged 3072 × 480 × 2 = 2,949,120 bytes,
    // so 17 such pictures fit in the budget.
    const std::size_t bytes = std::size_t(picture->surface->pitch) * std::size_t(picture->surface->h) * 2;
    // A picture larger than the whole budget is not kept, but it still loads.
    if (bytes > kPictureCacheBytes) return;
    // Evicts the least recently used entries until the new one fits. An evicted picture lives on
    // while any image handle still holds it.
    while (pictureCacheBytes + bytes > kPictureCacheBytes) {
        auto oldest = std::min_element(pictureCache.begin(), pictureCache.end(),
                                       [](const CachedPicture& a, const CachedPicture& b) {
                                           return a.lastUse < b.lastUse;
                                       });
        pictureCacheBytes -= oldest->bytes;
        pictureCache.erase(oldest);
    }
    pictureCache.push_back(CachedPicture{std::string(name), size, hash, key, picture, bytes, ++pictureUses});
    pictureCacheBytes += bytes;
}

SdlImage* SdlPlatform::Impl::image(int handle) {
    if (handle < 0 || handle >= int(images.size()) || !images[handle].live) return nullptr;
    return &images[handle];
}

void SdlPlatform::Impl::releaseImage(SdlImage& img) {
    // Empties the slot and marks it free; the shared picture goes only when no other handle or
    // cache entry holds it.
    img = SdlImage{}; // the picture goes with its last handle, unless it is kept
}

void SdlPlatform::Impl::releaseImages() {
    images.clear();
    // Clearing the cache frees every picture that only the cache held. DeleteAllImages does not
    // clear it.
    pictureCache.clear();
    pictureCacheBytes = 0;
}

SDL_Texture* SdlPlatform::Impl::textureFor(SdlImage& img, bool transparent) {
    // No picture in check-only mode, so nothing is drawn.
    if (!img.picture) return nullptr;
    SdlPicture& p = *img.picture;
    if (transparent) return p.keyed;
    // The opaque texture is made on the first opaque draw: the key is turned off, the texture
    // built, and the current key set back on the surface.
    if (!p.opaque) {
        SDL_SetColorKey(p.surface, SDL_FALSE, 0);
        p.opaque = SDL_CreateTextureFromSurface(renderer, p.surface);
        SDL_SetColorKey(p.surface, SDL_TRUE, SDL_MapRGB(p.surface->format, key.r, key.g, key.b));
    }
    return p.opaque;
}

void SdlPlatform::Impl::prepare(SDL_Texture* t, bool opaque) {
    // An opaque picture skips blending only while no alpha is set.
    SDL_SetTextureBlendMode(t, opaque && !blending ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(t, blending ? alpha : 255);
}

void SdlPlatform::SetColorKey(int r, int g, int b) {
    // Affects only pictures decoded later and cache lookups.
    impl_->key = SDL_Color{Uint8(r), Uint8(g), Uint8(b), 255};
}

int SdlPlatform::LoadImage(std::string_view path) {
    Impl& m = *impl_;
    SDL_RWops* source = SDL_RWFromFile(utf8Path(resolveAssetPath(path)).c_str(), "rb");
    // Without a renderer the file is only checked, not decoded.
    if (!m.renderer) return addCheckedImage(m, path, source);
    std::shared_ptr<SdlPicture> picture = m.decodePicture(source);
    return picture ? addDecodedImage(m, path, std::move(picture)) : -1;
}

// The same bytes under the same name give the picture decoded before, while the platform keeps it.
int SdlPlatform::LoadImageFromMemory(std::string_view name, const unsigned char* bytes, std::size_t size) {
    Impl& m = *impl_;
    // SDL_RWFromConstMem takes an int, so size is capped at INT_MAX. The hash and the cache key
    // cover only those bytes.
    const int length = int(std::min<std::size_t>(size, INT_MAX));
    if (!m.renderer) return addCheckedImage(m, name, SDL_RWFromConstMem(bytes, length));
    const std::string_view content(reinterpret_cast<const char*>(bytes), std::size_t(length));
    const std::size_t hash = std::hash<std::string_view>{}(content);
    std::shared_ptr<SdlPicture> picture = m.cachedPicture(name, content.size(), hash);
    if (!picture) {
        picture = m.decodePicture(SDL_RWFromConstMem(bytes, length));
        if (!picture) return -1;
        // Only memory loads are cached; LoadImage decodes its file every time.
        m.keepPicture(name, content.size(), hash, picture);
    }
    return addDecodedImage(m, name, std::move(picture));
}

void SdlPlatform::DeleteAllImages() {
    // Handles are released but the cache stays, so reloading the same bytes skips decoding.
    for (SdlImage& img : impl_->images)
        impl_->releaseImage(img);
}

void SdlPlatform::DrawImageRect(int x, int y, int srcX, int srcY, int w, int h, int handle, bool transparent,
                                bool mirror) {
    Impl& m = *impl_;
    if (!m.renderer) return;
    SdlImage* img = m.image(handle);
    // A width or height of zero or less draws nothing.
    if (!img || w <= 0 || h <= 0) return;
    SDL_Texture* t = m.textureFor(*img, transparent);
    if (!t) return;
    m.prepare(t, !transparent);
    const SDL_Rect src{srcX, srcY, w, h}, dst{x, y, w, h};
    m.copy(t, &src, dst, mirror);
}

void SdlPlatform::DrawImageStretched(int x1, int y1, int x2, int y2, int handle, bool transparent) {
    Impl& m = *impl_;
    if (!m.renderer) return;
    SdlImage* img = m.image(handle);
    // An empty or inverted rectangle draws nothing; otherwise the whole picture is stretched into
    // it.
    if (!img || x2 <= x1 || y2 <= y1) return;
    SDL_Texture* t = m.textureFor(*img, transparent);
    if (!t) return;
    m.prepare(t, !transparent);
    const SDL_Rect dst{x1, y1, x2 - x1, y2 - y1};
    m.copy(t, nullptr, dst, false);
}

void SdlPlatform::DrawImageRotated(int cx, int cy, double scale, float angleRadians, int handle,
                                   bool transparent, bool mirror) {
    Impl& m = *impl_;
    if (!m.renderer) return;
    SdlImage* img = m.image(handle);
    if (!img) return;
    SDL_Texture* t = m.textureFor(*img, transparent);
    if (!t) return;
    // Uses the default opaque = false, so rotated pictures always blend.
    m.prepare(t);
    // The size is truncated toward zero and centred on (cx, cy). A 100-pixel-wide picture at scale
    // 1.5 becomes 150 wide, starting at cx − 75. The angle goes from radians to SDL's degrees.
    const int w = int(img->width * scale), h = int(img->height * scale);
    const SDL_FRect dst{float(cx) - w / 2.0f, float(cy) - h / 2.0f, float(w), float(h)};
    m.copyRotated(t, dst, double(angleRadians) * 180.0 / std::numbers::pi, mirror);
}

void SdlPlatform::DrawBox(int x1, int y1, int x2, int y2, Color colour, bool filled) {
    Impl& m = *impl_;
    if (!m.renderer || x2 <= x1 || y2 <= y1) return;
    // Colour is 0xRRGGBB; 0x336699 gives r 0x33, g 0x66, b 0x99. The set alpha is used only while
    // blending.
    const SDL_Color c{Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour), m.blending ? m.alpha : Uint8(255)};
    m.box(SDL_Rect{x1, y1, x2 - x1, y2 - y1}, c, m.blending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE, filled);
}

void SdlPlatform::SetBlendMode(int mode, int alpha) {
    // Any mode other than kBlendAlpha turns blending off. The alpha is clamped (300 becomes 255)
    // and kept even while blending is off.
    impl_->blending = mode == kBlendAlpha;
    impl_->alpha = Uint8(std::clamp(alpha, 0, 255));
}

std::string SdlPlatform::imageName(int handle) const {
    SdlImage* img = impl_->image(handle);
    return img ? img->name : std::string();
}

bool SdlPlatform::hasImage(int handle) const {
    return impl_->image(handle) != nullptr;
}

} // namespace lcq
