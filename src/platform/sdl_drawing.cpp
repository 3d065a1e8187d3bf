// The SDL platform's drawing steps: every copy, box and clear goes to the renderer through here. With
// SdlPlatformOptions::drawWhenLookedAt (headless only) a step is kept instead of drawn, and the kept
// steps are drawn when the picture is read (a screenshot) or a texture they use is about to go: a
// replay of thousands of frames draws only the frames someone looks at, and each picture read is the
// one the same calls would have drawn frame by frame. A clear drops the steps before it, which it
// would paint over.
#include "platform/sdl_platform_impl.h"

namespace lcq {

namespace {

// Steps kept beyond this are drawn at once, so that a game that never clears cannot hoard memory.
constexpr std::size_t kKeptStepsLimit = 65536;

// A copy of `t` as its blend mode and alpha stand now: a kept step draws as the texture was then.
DrawStep textureStep(DrawStep::Kind kind, SDL_Texture* t, bool mirror) {
    DrawStep step{kind};
    step.texture = t;
    step.mirror = mirror;
    SDL_GetTextureBlendMode(t, &step.blend);
    SDL_GetTextureAlphaMod(t, &step.colour.a);
    return step;
}

} // namespace

bool SdlPlatform::Impl::keepsSteps() const {
    return options.drawWhenLookedAt && offscreen;
}

void SdlPlatform::Impl::take(const DrawStep& step) {
    if (!keepsSteps()) return draw(step);
    if (step.kind == DrawStep::kClear) keptSteps.clear();
    if (keptSteps.size() >= kKeptStepsLimit) drawKeptSteps();
    keptSteps.push_back(step);
}

void SdlPlatform::Impl::copy(SDL_Texture* t, const SDL_Rect* src, const SDL_Rect& dst, bool mirror) {
    DrawStep step = textureStep(DrawStep::kCopy, t, mirror);
    step.wholeSource = src == nullptr;
    if (src) step.src = *src;
    step.dst = dst;
    take(step);
}

void SdlPlatform::Impl::copyRotated(SDL_Texture* t, const SDL_FRect& dst, double degrees, bool mirror) {
    DrawStep step = textureStep(DrawStep::kRotated, t, mirror);
    step.wholeSource = true;
    step.rotatedDst = dst;
    step.degrees = degrees;
    take(step);
}

void SdlPlatform::Impl::box(const SDL_Rect& r, SDL_Color colour, SDL_BlendMode blend, bool filled) {
    DrawStep step{filled ? DrawStep::kFill : DrawStep::kOutline};
    step.dst = r;
    step.colour = colour;
    step.blend = blend;
    take(step);
}

void SdlPlatform::Impl::clear() {
    take(DrawStep{DrawStep::kClear});
}

void SdlPlatform::Impl::draw(const DrawStep& s) {
    const SDL_RendererFlip flip = s.mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    switch (s.kind) {
    case DrawStep::kCopy:
    case DrawStep::kRotated:
        // The texture's blend mode and alpha as they were when the step was taken.
        SDL_SetTextureBlendMode(s.texture, s.blend);
        SDL_SetTextureAlphaMod(s.texture, s.colour.a);
        if (s.kind == DrawStep::kRotated)
            SDL_RenderCopyExF(renderer, s.texture, nullptr, &s.rotatedDst, s.degrees, nullptr, flip);
        // The software renderer takes its slow rotating path for any RenderCopyEx, so plain copies use
        // RenderCopy.
        else if (s.mirror)
            SDL_RenderCopyEx(renderer, s.texture, s.wholeSource ? nullptr : &s.src, &s.dst, 0, nullptr, flip);
        else
            SDL_RenderCopy(renderer, s.texture, s.wholeSource ? nullptr : &s.src, &s.dst);
        break;
    case DrawStep::kFill:
    case DrawStep::kOutline:
        SDL_SetRenderDrawBlendMode(renderer, s.blend);
        SDL_SetRenderDrawColor(renderer, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
        if (s.kind == DrawStep::kFill)
            SDL_RenderFillRect(renderer, &s.dst);
        else
            SDL_RenderDrawRect(renderer, &s.dst);
        break;
    case DrawStep::kClear:
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        break;
    }
}

void SdlPlatform::Impl::drawKeptSteps() {
    if (keptSteps.empty()) return;
    for (const DrawStep& step : keptSteps)
        draw(step);
    keptSteps.clear();
    SDL_RenderFlush(renderer);
}

void SdlPlatform::Impl::destroyTexture(SDL_Texture* t) {
    if (!t) return;
    drawKeptSteps(); // a kept step may use it
    SDL_DestroyTexture(t);
}

} // namespace lcq
