#pragma once
// Passes every operation to the real platform and remembers what the last frame drew as text and
// boxes, so the replay driver can report it.
#include "platform/forwarding_platform.h"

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

class RecordingPlatform final : public ForwardingPlatform {
  public:
    explicit RecordingPlatform(Platform& inner) : ForwardingPlatform(inner) {}

    const std::vector<DrawnText>& texts() const { return lastTexts_; }
    const std::vector<DrawnBox>& boxes() const { return lastBoxes_; }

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
    void DrawBox(int x1, int y1, int x2, int y2, Color colour, bool filled) override {
        boxes_.push_back({x1, y1, x2, y2, colour, filled});
        inner_.DrawBox(x1, y1, x2, y2, colour, filled);
    }
    void SetFontType(int type) override {
        fontType_ = type;
        inner_.SetFontType(type);
    }
    void SetFontFace(int face) override { inner_.SetFontFace(face); }
    int TextWidth(std::string_view text) override { return inner_.TextWidth(text); }
    void DrawText(int x, int y, std::string_view text, Color colour, Color edge) override {
        texts_.push_back({x, y, std::string(text), colour, edge, fontType_});
        inner_.DrawText(x, y, text, colour, edge);
    }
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

    void forceRandoms(const std::vector<int>& values) {
        forcedRandoms_.insert(forcedRandoms_.end(), values.begin(), values.end());
    }
    const std::vector<std::pair<int, int>>& randomCalls() const { return randomCalls_; }
    void clearRandomCalls() { randomCalls_.clear(); }
    // Why a scripted random value could not be used, once; empty while all fit.
    std::string takeRefusedRandom() { return std::exchange(refusedRandom_, std::string()); }

  private:
    static constexpr std::size_t kMaxLoggedRandomCalls = 100000;
    std::deque<int> forcedRandoms_;
    std::vector<std::pair<int, int>> randomCalls_; // [argument, result] since the last state command
    long long randomCallsTotal_ = 0;
    std::string refusedRandom_;
    int fontType_ = 1;
    std::vector<DrawnText> texts_, lastTexts_;
    std::vector<DrawnBox> boxes_, lastBoxes_;
};

} // namespace lcq::replay
