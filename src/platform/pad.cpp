/*
 * Turns one sampled pad frame into game input and a pointer. It looks up buttons and axes by SDL
 * name, maps held buttons onto mouse buttons and keys, and filters raw stick values.
 * PadPointer::frame finds the buttons newly pressed and shows the pointer at the mouse's place on
 * first pad use. A new or repeated direction makes step jump the pointer to the area nextArea
 * picks, and the right stick moves it through moveFreely. The position is kept in 1/256 pixel and
 * clamped to the 768×480 screen.
 */
#include "platform/pad.h"

#include <algorithm>
#include <cstdlib>

namespace lcq {

namespace {

constexpr int kScreenWidth = 768, kScreenHeight = 480;
constexpr int kStickFull = 32767;

int signOf(int v) {
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

// Strict comparisons follow ClickArea's rule, so a point on an area's edge is not on it.
bool holds(const ClickArea& a, int x, int y) {
    return a.x < x && x < a.x + a.width && a.y < y && y < a.y + a.height;
}

// The middle of the part of [from, from + length) that lies on [0, limit), strictly inside the span;
// nothing when too little of it is on the screen.
std::optional<int> visibleMiddle(int from, int length, int limit) {
    // Example: from -10, length 30, limit 768 gives lo 0 and hi 20, so the middle is 10. With
    // fewer than 2 visible pixels, no whole pixel lies strictly inside.
    const int lo = std::max(from, 0), hi = std::min(from + length, limit);
    if (hi - lo < 2) return std::nullopt;
    return (lo + hi) / 2;
}

std::optional<PadPoint> targetOf(const ClickArea& area) {
    const auto x = visibleMiddle(area.x, area.width, kScreenWidth);
    const auto y = visibleMiddle(area.y, area.height, kScreenHeight);
    if (!x || !y) return std::nullopt;
    return PadPoint{*x, *y};
}

} // namespace

std::optional<int> padButtonNamed(std::string_view name) {
    for (int b = 0; b < kPadButtonCount; ++b)
        if (name == kPadButtonUses[b].name) return b;
    return std::nullopt;
}

std::optional<int> padAxisNamed(std::string_view name) {
    for (int a = 0; a < kPadAxisCount; ++a)
        if (name == kPadAxisNames[a]) return a;
    return std::nullopt;
}

int padMouseButtons(std::uint32_t held) {
    int buttons = 0;
    for (int b = 0; b < kPadButtonCount; ++b)
        if (held & padBit(b)) buttons |= kPadButtonUses[b].mouseButton;
    return buttons;
}

bool padHoldsKey(std::uint32_t held, int keyCode) {
    for (int b = 0; b < kPadButtonCount; ++b)
        if ((held & padBit(b)) && kPadButtonUses[b].keyCode == keyCode && keyCode != 0) return true;
    return false;
}

int samplePadAxis(int axis, int raw, int previous) {
    // Left stick example: raw 20000 gives 32767. Later, raw 10000 after 32767 stays 32767 (still
    // past 8192 with the same sign), and raw 5000 gives 0. The right stick clamps, so raw -32768
    // becomes -32767.
    const int magnitude = std::abs(raw);
    if (axis == kPadRightX || axis == kPadRightY)
        return magnitude < kStickDeadZone ? 0 : std::clamp(raw, -kStickFull, kStickFull);
    if (magnitude >= kStickPushed) return signOf(raw) * kStickFull;
    if (previous != 0 && magnitude >= kStickReleased && signOf(raw) == signOf(previous)) return previous;
    return 0;
}

PadDirection padDirection(const PadInput& pad) {
    const std::pair<int, PadDirection> dpad[] = {{kPadUp, PadDirection::kUp},
                                                 {kPadDown, PadDirection::kDown},
                                                 {kPadLeft, PadDirection::kLeft},
                                                 {kPadRight, PadDirection::kRight}};
    // The first held D-pad button in this order wins; after that the stick's vertical axis is
    // checked before its horizontal one.
    for (const auto& [button, direction] : dpad)
        if (pad.buttons & padBit(button)) return direction;
    const int x = pad.axes[kPadLeftX], y = pad.axes[kPadLeftY];
    if (y != 0) return y < 0 ? PadDirection::kUp : PadDirection::kDown;
    if (x != 0) return x < 0 ? PadDirection::kLeft : PadDirection::kRight;
    return PadDirection::kNone;
}

PadPoint areaTarget(const ClickArea& area) {
    return targetOf(area).value_or(PadPoint{});
}

// Among the areas that lie that way, those within 45 degrees of the direction come first; only a
// pointer on nothing looks further to the side, and with nothing that way at all it goes to the
// nearest area, so that any direction brings it back onto something.
int nextArea(int x, int y, PadDirection direction, std::span<const ClickArea> areas) {
    int dx = 0, dy = 0;
    switch (direction) {
    case PadDirection::kUp:
        dy = -1;
        break;
    case PadDirection::kDown:
        dy = 1;
        break;
    case PadDirection::kLeft:
        dx = -1;
        break;
    case PadDirection::kRight:
        dx = 1;
        break;
    case PadDirection::kNone:
        return -1;
    }
    // A pointer on some area may only move within the cone, so ranks 1 and 2 are allowed only when
    // this stays false.
    bool onSomething = false;
    for (const ClickArea& a : areas)
        onSomething = onSomething || holds(a, x, y);
    // Ranks: 0 within the cone, 1 that way outside it, 2 anywhere else (a pointer on nothing only).
    int best = -1, bestRank = 3;
    long long bestScore = 0;
    for (int i = 0; i < int(areas.size()); ++i) {
        const ClickArea& a = areas[std::size_t(i)];
        const auto t = targetOf(a);
        if (!t || holds(a, x, y)) continue;
        const int vx = t->x - x, vy = t->y - y;
        // Example: moving right from (100,100) toward a target at (200,150) gives along 100 and
        // across 50. Since across <= along, the target lies within 45 degrees, so it gets rank 0
        // and score 100 + 2·50 = 200.
        const int along = vx * dx + vy * dy;
        const int across = std::abs(vx * dy - vy * dx);
        const int rank = along <= 0 ? 2 : across <= along ? 0 : 1;
        if (rank > 0 && onSomething) continue;
        // Rank 2 compares squared distances, computed in long long so large offsets cannot
        // overflow.
        const long long score = rank == 2 ? 1ll * vx * vx + 1ll * vy * vy : along + 2ll * across;
        if (best < 0 || rank < bestRank || (rank == bestRank && score < bestScore)) {
            best = i;
            bestRank = rank;
            bestScore = score;
        }
    }
    return best;
}

void PadPointer::frame(const PadInput& pad, int mouseX, int mouseY, std::span<const ClickArea> areas) {
    // Only the rising edge counts: bits that are held now and were clear in the last frame.
    const std::uint32_t pressed = pad.buttons & ~lastButtons_;
    lastButtons_ = pad.buttons;
    const PadDirection direction = padDirection(pad);
    const int freeX = pad.axes[kPadRightX], freeY = pad.axes[kPadRightY];
    if (!shown_ && (pressed != 0 || direction != PadDirection::kNone || freeX != 0 || freeY != 0)) {
        shown_ = true;
        x256_ = std::clamp(mouseX, 0, kScreenWidth - 1) << 8;
        y256_ = std::clamp(mouseY, 0, kScreenHeight - 1) << 8;
    }
    // A new direction steps at once, and a change to kNone steps nowhere. A held direction counts
    // frames and steps again at 18, 24, 30 and so on.
    if (direction != held_) {
        held_ = direction;
        heldFrames_ = 0;
        step(direction, areas);
    } else if (direction != PadDirection::kNone) {
        ++heldFrames_;
        if (heldFrames_ >= kRepeatDelay && (heldFrames_ - kRepeatDelay) % kRepeatEvery == 0)
            step(direction, areas);
    }
    if (freeX != 0 || freeY != 0) moveFreely(freeX, freeY);
}

void PadPointer::step(PadDirection direction, std::span<const ClickArea> areas) {
    const int i = nextArea(x(), y(), direction, areas);
    // With no area that way, the pointer stays where it is.
    if (i < 0) return;
    const PadPoint t = areaTarget(areas[std::size_t(i)]);
    x256_ = t.x << 8;
    y256_ = t.y << 8;
}

// A gentle push moves slowly and a full one fast: the speed grows with the square of the push.
void PadPointer::moveFreely(int dx, int dy) {
    auto speed = [](int v) {
        if (v == 0) return 0;
        // Example: a full push of 32767 gives t 256 and a speed of 2560, which is 10 pixels a
        // frame. A push of 20383 gives t 127 and a speed of 630, about 2.5 pixels. Pushes inside
        // the dead zone clamp to t 0.
        const int t =
            std::clamp((std::abs(v) - kStickDeadZone) * 256 / (kStickFull - kStickDeadZone), 0, 256);
        return signOf(v) * kFreeSpeed * t * t / 256;
    };
    x256_ = std::clamp(x256_ + speed(dx), 0, (kScreenWidth << 8) - 1);
    y256_ = std::clamp(y256_ + speed(dy), 0, (kScreenHeight << 8) - 1);
}

} // namespace lcq
