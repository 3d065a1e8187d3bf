#pragma once
// Passes every operation to the real platform and remembers what the last frame drew as text and
// boxes, so the replay driver can report it.
#include "platform/platform.h"

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace lcq::replay {

struct DrawnText {
    int x, y;
    std::string text;
    Color colour, edge;
    int fontType;
};

struct DrawnBox {
    int x1, y1, x2, y2;
    Color colour;
    bool filled;
};

class RecordingPlatform final : public Platform {
  public:
    explicit RecordingPlatform(Platform& inner) : inner_(inner) {}

    const std::vector<DrawnText>& texts() const { return lastTexts_; }
    const std::vector<DrawnBox>& boxes() const { return lastBoxes_; }

    void DisableLogFile() override { inner_.DisableLogFile(); }
    void SetWindowCaption(std::string_view t) override { inner_.SetWindowCaption(t); }
    void SetScreenMode(int w, int h, int bits, int hz) override { inner_.SetScreenMode(w, h, bits, hz); }
    void SetWindowedMode(bool on) override { inner_.SetWindowedMode(on); }
    int InitPlatform() override { return inner_.InitPlatform(); }
    void ShutdownPlatform() override { inner_.ShutdownPlatform(); }
    int PumpMessages() override { return inner_.PumpMessages(); }
    void SetDrawTarget(int t) override { inner_.SetDrawTarget(t); }
    void ClearScreen() override {
        texts_.clear();
        boxes_.clear();
        inner_.ClearScreen();
    }
    void FlipScreen() override {
        lastTexts_.swap(texts_);
        lastBoxes_.swap(boxes_);
        inner_.FlipScreen();
    }
    Color MakeColor(int r, int g, int b) override { return inner_.MakeColor(r, g, b); }
    void SetColorKey(int r, int g, int b) override { inner_.SetColorKey(r, g, b); }
    int LoadImage(std::string_view path) override { return inner_.LoadImage(path); }
    int LoadImageFromMemory(std::string_view name, const unsigned char* bytes, std::size_t size) override {
        return inner_.LoadImageFromMemory(name, bytes, size);
    }
    void DeleteAllImages() override { inner_.DeleteAllImages(); }
    void DrawImageRect(int x, int y, int sx, int sy, int w, int h, int handle, bool t, bool m) override {
        inner_.DrawImageRect(x, y, sx, sy, w, h, handle, t, m);
    }
    void DrawImageStretched(int x1, int y1, int x2, int y2, int handle, bool t) override {
        inner_.DrawImageStretched(x1, y1, x2, y2, handle, t);
    }
    void DrawImageRotated(int cx, int cy, double scale, float angle, int handle, bool t, bool m) override {
        inner_.DrawImageRotated(cx, cy, scale, angle, handle, t, m);
    }
    void DrawBox(int x1, int y1, int x2, int y2, Color colour, bool filled) override {
        boxes_.push_back({x1, y1, x2, y2, colour, filled});
        inner_.DrawBox(x1, y1, x2, y2, colour, filled);
    }
    void SetBlendMode(int mode, int alpha) override { inner_.SetBlendMode(mode, alpha); }
    void SetFontType(int type) override {
        fontType_ = type;
        inner_.SetFontType(type);
    }
    void DrawText(int x, int y, std::string_view text, Color colour, Color edge) override {
        texts_.push_back({x, y, std::string(text), colour, edge, fontType_});
        inner_.DrawText(x, y, text, colour, edge);
    }
    int LoadSound(std::string_view path, int buffers, int unused) override {
        return inner_.LoadSound(path, buffers, unused);
    }
    void PlaySound(int handle, int type, bool fromStart) override {
        inner_.PlaySound(handle, type, fromStart);
    }
    void PlaySoundFile(std::string_view path, int type) override { inner_.PlaySoundFile(path, type); }
    void StopSound(int handle) override { inner_.StopSound(handle); }
    void SetSoundVolume(int volume, int handle) override { inner_.SetSoundVolume(volume, handle); }
    void DeleteHandle(int handle) override { inner_.DeleteHandle(handle); }
    int IsKeyDown(int key) override { return inner_.IsKeyDown(key); }
    int GetMouseButtons() override { return inner_.GetMouseButtons(); }
    void GetMousePosition(int& x, int& y) override { inner_.GetMousePosition(x, y); }
    std::int64_t GetMillis() override { return inner_.GetMillis(); }
    void WaitMillis(int ms) override { inner_.WaitMillis(ms); }
    void SleepMillis(int ms) override { inner_.SleepMillis(ms); }
    void SetTimeScale(int scale) override { inner_.SetTimeScale(scale); }
    // Scripted values are served first; a value outside the call's range is refused (the driver then
    // fails the script) and the seed's own value is used instead. Every call is logged.
    int GetRandom(int n) override {
        int value = 0;
        if (!forcedRandoms_.empty()) {
            value = forcedRandoms_.front();
            forcedRandoms_.pop_front();
            if (value < 0 || value > std::max(n, 0)) {
                if (refusedRandom_.empty())
                    refusedRandom_ = "rand " + std::to_string(value) + " does not fit GetRandom(" +
                                     std::to_string(n) + ") (call " + std::to_string(randomCallsTotal_ + 1) +
                                     ")";
                value = inner_.GetRandom(n);
            }
        } else {
            value = inner_.GetRandom(n);
        }
        ++randomCallsTotal_;
        if (randomCalls_.size() < kMaxLoggedRandomCalls) randomCalls_.emplace_back(n, value);
        return value;
    }
    LocalDateTime GetLocalDateTime() override { return inner_.GetLocalDateTime(); }

    void forceRandoms(const std::vector<int>& values) {
        forcedRandoms_.insert(forcedRandoms_.end(), values.begin(), values.end());
    }
    const std::vector<std::pair<int, int>>& randomCalls() const { return randomCalls_; }
    void clearRandomCalls() { randomCalls_.clear(); }
    // Why a scripted random value could not be used, once; empty while all fit.
    std::string takeRefusedRandom() { return std::exchange(refusedRandom_, std::string()); }

  private:
    static constexpr std::size_t kMaxLoggedRandomCalls = 100000;
    Platform& inner_;
    std::deque<int> forcedRandoms_;
    std::vector<std::pair<int, int>> randomCalls_; // [argument, result] since the last state command
    long long randomCallsTotal_ = 0;
    std::string refusedRandom_;
    int fontType_ = 1;
    std::vector<DrawnText> texts_, lastTexts_;
    std::vector<DrawnBox> boxes_, lastBoxes_;
};

} // namespace lcq::replay
