/*
 * Records what the game asks of the platform instead of doing it. Draws, sound calls, waits and
 * random draws go into lists that tests read back, and a millisecond clock advances on flips,
 * waits and sleeps. Images are checked only for a bitmap "BM" signature, and an image handle is an
 * index into images_. Sound handles start at kFirstSoundHandle, so DeleteHandle can tell the two
 * kinds apart. Random numbers come from the randoms queue while it has values, then from a seeded
 * linear congruential step.
 */
#include "platform/fake_platform.h"

#include "platform/game_path.h"

#include <algorithm>
#include <fstream>

namespace lcq {

FakePlatform::FakePlatform() = default;

void FakePlatform::ClearScreen() {
    // Emptying the list at each clear keeps draws to the current frame's calls.
    draws.clear();
}

void FakePlatform::FlipScreen() {
    ++flips;
    millis += flipMillis;
}

int FakePlatform::LoadImage(std::string_view path) {
    std::ifstream in(resolveAssetPath(path), std::ios::binary);
    unsigned char sig[2] = {0, 0};
    // Only the first two bytes are read. A missing or one-byte file gives a count below 2 and so
    // handle -1.
    in.read(reinterpret_cast<char*>(sig), 2);
    return LoadImageFromMemory(path, sig, std::size_t(in.gcount()));
}

int FakePlatform::LoadImageFromMemory(std::string_view name, const unsigned char* bytes, std::size_t size) {
    // The name is recorded even when the load then fails.
    imageLoads.emplace_back(name);
    if (size < 2 || bytes[0] != 'B' || bytes[1] != 'M') return -1;
    images_.push_back({std::string(name), true});
    return int(images_.size() - 1);
}

void FakePlatform::DeleteAllImages() {
    // Handles stay valid indexes and are only marked dead, so a later load never reuses one.
    for (auto& img : images_)
        img.live = false;
}

bool FakePlatform::imageLoaded(int handle) const {
    return handle >= 0 && handle < int(images_.size()) && images_[handle].live;
}

std::string FakePlatform::imageName(int handle) const {
    return handle >= 0 && handle < int(images_.size()) ? images_[handle].name : std::string();
}

void FakePlatform::DrawImageRect(int x, int y, int srcX, int srcY, int w, int h, int handle, bool transparent,
                                 bool) {
    DrawCall c;
    c.kind = DrawCall::Rect;
    // For a rect draw, x2 and y2 hold the width and height, not the far corner.
    c.x = x, c.y = y, c.x2 = w, c.y2 = h, c.srcX = srcX, c.srcY = srcY, c.handle = handle;
    c.transparent = transparent, c.blendMode = blendMode_, c.alpha = alpha_, c.image = imageName(handle);
    draws.push_back(std::move(c));
}

void FakePlatform::DrawImageStretched(int x1, int y1, int x2, int y2, int handle, bool transparent) {
    DrawCall c;
    c.kind = DrawCall::Stretched;
    c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2, c.handle = handle, c.transparent = transparent;
    c.blendMode = blendMode_, c.alpha = alpha_, c.image = imageName(handle);
    draws.push_back(std::move(c));
}

void FakePlatform::DrawImageRotated(int cx, int cy, double, float angleRadians, int handle, bool transparent,
                                    bool) {
    DrawCall c;
    c.kind = DrawCall::Rotated;
    c.x = cx, c.y = cy, c.angle = angleRadians, c.handle = handle, c.transparent = transparent;
    c.blendMode = blendMode_, c.alpha = alpha_, c.image = imageName(handle);
    draws.push_back(std::move(c));
}

void FakePlatform::DrawBox(int x1, int y1, int x2, int y2, Color colour, bool filled) {
    DrawCall c;
    c.kind = DrawCall::Box;
    c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2, c.colour = colour, c.filled = filled;
    c.blendMode = blendMode_, c.alpha = alpha_;
    draws.push_back(std::move(c));
}

void FakePlatform::SetBlendMode(int mode, int alpha) {
    blendMode_ = mode;
    // An alpha of 300 is stored as 255, and -5 as 0.
    alpha_ = std::clamp(alpha, 0, 255);
}

void FakePlatform::DrawText(int x, int y, std::string_view utf8, Color colour, Color edge) {
    DrawCall c;
    c.kind = DrawCall::Text;
    c.x = x, c.y = y, c.text = std::string(utf8), c.colour = colour, c.edge = edge, c.fontType = fontType;
    c.blendMode = blendMode_, c.alpha = alpha_;
    draws.push_back(std::move(c));
}

int FakePlatform::TextWidth(std::string_view utf8) {
    int width = 0;
    // Gives a rough width: 10 per ASCII byte and 19 per lead byte of a multi-byte UTF-8 character,
    // while continuation bytes (0x80..0xBF) add nothing. "A" followed by a three-byte character
    // measures 29.
    for (const unsigned char c : utf8) {
        if (c < 0x80)
            width += 10;
        else if (c >= 0xc0)
            width += 19; // the first byte of a multi-byte character
    }
    return width;
}

int FakePlatform::LoadSound(std::string_view path, int, int) {
    sounds.push_back({SoundCall::Load, std::string(path), -1, 0});
    // Without a sound device the load is still recorded, with handle -1.
    if (!soundDevice) return -1;
    soundNames_.emplace_back(path);
    const int handle = kFirstSoundHandle + int(soundNames_.size() - 1);
    sounds.back().handle = handle;
    return handle;
}

void FakePlatform::PlaySound(int handle, int playType, bool) {
    const int i = handle - kFirstSoundHandle;
    // An unknown handle is logged with an empty name.
    const std::string name = i >= 0 && i < int(soundNames_.size()) ? soundNames_[i] : std::string();
    sounds.push_back({SoundCall::Play, name, handle, playType});
}

void FakePlatform::PlaySoundFile(std::string_view path, int playType) {
    sounds.push_back({SoundCall::PlayFile, std::string(path), -1, playType});
}

void FakePlatform::StopSound(int handle) {
    sounds.push_back({SoundCall::Stop, {}, handle, 0});
}

void FakePlatform::SetSoundVolume(int volume, int handle) {
    sounds.push_back({SoundCall::Volume, {}, handle, volume});
}

void FakePlatform::DeleteHandle(int handle) {
    if (handle >= kFirstSoundHandle) {
        sounds.push_back({SoundCall::Delete, {}, handle, 0});
        return;
    }
    // Out-of-range image handles are ignored.
    if (handle >= 0 && handle < int(images_.size())) images_[handle].live = false;
}

void FakePlatform::WaitMillis(int ms) {
    waits.push_back(ms);
    // Negative waits are logged but do not move the clock.
    millis += std::max(ms, 0);
}

void FakePlatform::SleepMillis(int ms) {
    millis += std::max(ms, 0);
}

int FakePlatform::GetRandom(int n) {
    const int result = nextRandom(n);
    randomCalls.push_back({n, result});
    return result;
}

int FakePlatform::nextRandom(int n) {
    // n of 0 or less returns 0 without taking a queued value.
    if (n <= 0) return 0;
    if (!randoms.empty()) {
        const int v = randoms.front();
        randoms.pop_front();
        // Queued values are clamped to 0..n inclusive, so 9 queued for n = 5 gives 5.
        return std::clamp(v, 0, n);
    }
    seed_ = seed_ * 1664525u + 1013904223u;
    // Drops the low 8 bits, then takes the remainder by n + 1, so the result also lies in 0..n
    // inclusive.
    return int((seed_ >> 8) % std::uint32_t(n + 1));
}

std::vector<std::string> FakePlatform::textsDrawn() const {
    std::vector<std::string> out;
    for (const DrawCall& c : draws)
        if (c.kind == DrawCall::Text) out.push_back(c.text);
    return out;
}

std::vector<std::string> FakePlatform::soundFilesPlayed() const {
    std::vector<std::string> out;
    // Counts both played files and played handles; a handle with no known name adds an empty
    // string.
    for (const SoundCall& s : sounds)
        if (s.kind == SoundCall::PlayFile || s.kind == SoundCall::Play) out.push_back(s.file);
    return out;
}

} // namespace lcq
