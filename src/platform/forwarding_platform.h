/*
 * Holds only a reference to the wrapped platform and no state of its own, so that platform must
 * outlive the wrapper. Each override shown calls the method of the same name on inner_ with its
 * arguments unchanged and returns its result, so call order and results are those of the wrapped
 * platform. A derived class overrides just the calls it changes, and can still reach inner_ for
 * the real work before or after doing its own.
 */
#pragma once
// A platform that passes every call to another one; the session recorder, the session player and the
// replay driver's recorder derive from it and take over only the calls they change.
#include "platform/platform.h"

namespace lcq {

class ForwardingPlatform : public Platform {
  public:
    // Stores the reference, not a copy: calls made on the wrapper act on the very platform passed
    // in.
    explicit ForwardingPlatform(Platform& inner) : inner_(inner) {}

    void DisableLogFile() override { inner_.DisableLogFile(); }
    void SetWindowCaption(std::string_view t) override { inner_.SetWindowCaption(t); }
    void SetScreenMode(int w, int h, int bits, int hz) override { inner_.SetScreenMode(w, h, bits, hz); }
    void SetWindowedMode(bool on) override { inner_.SetWindowedMode(on); }
    int InitPlatform() override { return inner_.InitPlatform(); }
    void ShutdownPlatform() override { inner_.ShutdownPlatform(); }
    int PumpMessages() override { return inner_.PumpMessages(); }
    void SetDrawTarget(int t) override { inner_.SetDrawTarget(t); }
    void ClearScreen() override { inner_.ClearScreen(); }
    void FlipScreen() override { inner_.FlipScreen(); }
    Color MakeColor(int r, int g, int b) override { return inner_.MakeColor(r, g, b); }
    void SetColorKey(int r, int g, int b) override { inner_.SetColorKey(r, g, b); }
    int LoadImage(std::string_view path) override { return inner_.LoadImage(path); }
    // The byte pointer and size go through as they are, so the wrapped platform reads the caller's
    // own buffer.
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
        inner_.DrawBox(x1, y1, x2, y2, colour, filled);
    }
    void SetBlendMode(int mode, int alpha) override { inner_.SetBlendMode(mode, alpha); }
    void SetFontType(int type) override { inner_.SetFontType(type); }
    void SetFontFace(int face) override { inner_.SetFontFace(face); }
    int TextWidth(std::string_view text) override { return inner_.TextWidth(text); }
    void DrawText(int x, int y, std::string_view text, Color colour, Color edge) override {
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
    int IsKeyDown(int keyCode) override { return inner_.IsKeyDown(keyCode); }
    int GetMouseButtons() override { return inner_.GetMouseButtons(); }
    // The wrapped platform writes straight into the caller's x and y through the passed
    // references.
    void GetMousePosition(int& x, int& y) override { inner_.GetMousePosition(x, y); }
    std::int64_t GetMillis() override { return inner_.GetMillis(); }
    void WaitMillis(int ms) override { inner_.WaitMillis(ms); }
    void SleepMillis(int ms) override { inner_.SleepMillis(ms); }
    // Without an override the numbers come from the wrapped platform's own sequence, so recording
    // or replaying them needs a derived class that takes this call over.
    int GetRandom(int n) override { return inner_.GetRandom(n); }
    LocalDateTime GetLocalDateTime() override { return inner_.GetLocalDateTime(); }
    void SetClickAreas(std::span<const ClickArea> areas) override { inner_.SetClickAreas(areas); }
    PadInput GetPadInput() override { return inner_.GetPadInput(); }
    void SetTimeScale(int scale) override { inner_.SetTimeScale(scale); }

  protected:
    // Protected so that derived classes can forward the calls they take over. Being a reference,
    // it cannot be changed to another platform after construction.
    Platform& inner_;
};

} // namespace lcq
