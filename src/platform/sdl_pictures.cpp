// The SDL platform's pictures: loading the game's bitmaps (from their file or from memory) with the
// colour key, drawing them plain, stretched and rotated, boxes, and the blend mode.
#include "platform/game_path.h"
#include "platform/sdl_platform_impl.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <numbers>

namespace lcq {

namespace {

// Without drawing a picture is only checked: a bitmap's signature and a sane size in its header.
bool readBitmapHeader(SDL_RWops* f, int& width, int& height) {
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

// Decodes a bitmap from `source` (closed here) into a new image handle; -1 when it is not one.
int loadImageFrom(SdlPlatform::Impl& m, std::string_view name, SDL_RWops* source) {
    if (!source) return -1;
    SdlImage img;
    img.live = true;
    img.name = std::string(name);
    if (m.renderer) {
        SDL_Surface* loaded = SDL_LoadBMP_RW(source, 1);
        if (!loaded) return -1;
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
        SDL_FreeSurface(loaded);
        if (!surface) return -1;
        SDL_SetColorKey(surface, SDL_TRUE, SDL_MapRGB(surface->format, m.key.r, m.key.g, m.key.b));
        img.surface = surface;
        img.keyed = SDL_CreateTextureFromSurface(m.renderer, surface);
        img.width = surface->w;
        img.height = surface->h;
        if (!img.keyed) {
            SDL_FreeSurface(surface);
            return -1;
        }
    } else {
        const bool read =
            m.initialised && !m.options.drawing && readBitmapHeader(source, img.width, img.height);
        SDL_RWclose(source);
        if (!read) return -1;
    }
    for (std::size_t i = 0; i < m.images.size(); ++i) {
        if (!m.images[i].live) {
            m.images[i] = std::move(img);
            return int(i);
        }
    }
    m.images.push_back(std::move(img));
    return int(m.images.size() - 1);
}

} // namespace

SdlImage* SdlPlatform::Impl::image(int handle) {
    if (handle < 0 || handle >= int(images.size()) || !images[handle].live) return nullptr;
    return &images[handle];
}

void SdlPlatform::Impl::releaseImage(SdlImage& img) {
    destroyTexture(img.keyed);
    destroyTexture(img.opaque);
    if (img.surface) SDL_FreeSurface(img.surface);
    img = SdlImage{};
}

void SdlPlatform::Impl::releaseImages() {
    for (SdlImage& img : images)
        releaseImage(img);
    images.clear();
}

SDL_Texture* SdlPlatform::Impl::textureFor(SdlImage& img, bool transparent) {
    if (transparent) return img.keyed;
    if (!img.opaque) {
        SDL_SetColorKey(img.surface, SDL_FALSE, 0);
        img.opaque = SDL_CreateTextureFromSurface(renderer, img.surface);
        SDL_SetColorKey(img.surface, SDL_TRUE, SDL_MapRGB(img.surface->format, key.r, key.g, key.b));
    }
    return img.opaque;
}

void SdlPlatform::Impl::prepare(SDL_Texture* t, bool opaque) {
    SDL_SetTextureBlendMode(t, opaque && !blending ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(t, blending ? alpha : 255);
}

void SdlPlatform::SetColorKey(int r, int g, int b) {
    impl_->key = SDL_Color{Uint8(r), Uint8(g), Uint8(b), 255};
}

int SdlPlatform::LoadImage(std::string_view path) {
    return loadImageFrom(*impl_, path, SDL_RWFromFile(utf8Path(resolveAssetPath(path)).c_str(), "rb"));
}

int SdlPlatform::LoadImageFromMemory(std::string_view name, const unsigned char* bytes, std::size_t size) {
    const int length = int(std::min<std::size_t>(size, INT_MAX));
    return loadImageFrom(*impl_, name, SDL_RWFromConstMem(bytes, length));
}

void SdlPlatform::DeleteAllImages() {
    for (SdlImage& img : impl_->images)
        impl_->releaseImage(img);
}

void SdlPlatform::DrawImageRect(int x, int y, int srcX, int srcY, int w, int h, int handle, bool transparent,
                                bool mirror) {
    Impl& m = *impl_;
    if (!m.renderer) return;
    SdlImage* img = m.image(handle);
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
    m.prepare(t);
    const int w = int(img->width * scale), h = int(img->height * scale);
    const SDL_FRect dst{float(cx) - w / 2.0f, float(cy) - h / 2.0f, float(w), float(h)};
    m.copyRotated(t, dst, double(angleRadians) * 180.0 / std::numbers::pi, mirror);
}

void SdlPlatform::DrawBox(int x1, int y1, int x2, int y2, Color colour, bool filled) {
    Impl& m = *impl_;
    if (!m.renderer || x2 <= x1 || y2 <= y1) return;
    const SDL_Color c{Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour), m.blending ? m.alpha : Uint8(255)};
    m.box(SDL_Rect{x1, y1, x2 - x1, y2 - y1}, c, m.blending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE, filled);
}

void SdlPlatform::SetBlendMode(int mode, int alpha) {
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
