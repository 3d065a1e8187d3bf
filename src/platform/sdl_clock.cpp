// The SDL platform's clock: the game's time and its pace (the speed setting, the fast-forward key),
// waits that keep the window alive, the frame sleep, the virtual clock of headless runs, random
// numbers and the local date.
#include "platform/sdl_platform_impl.h"

#include <algorithm>
#include <ctime>

namespace lcq {

void SdlPlatform::Impl::seedRandom() {
    if (options.seeded)
        random.seed(options.seed);
    else
        random.seed(std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

std::int64_t SdlPlatform::Impl::wallMicros() const {
    if (options.virtualClock) return virtualWallMicros;
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - startTime)
        .count();
}

std::int64_t SdlPlatform::Impl::nowMicros() const {
    if (options.virtualClock) return virtualMicros;
    return gameMicrosAtRebase + (wallMicros() - wallMicrosAtRebase) * scale;
}

void SdlPlatform::Impl::advanceVirtual(std::int64_t micros) {
    virtualMicros += micros;
    virtualWallMicros += micros / scale;
}

void SdlPlatform::Impl::updateScale() {
    int wanted = options.speed > 0 ? options.speed : gameScale;
    if (fastForwardHeld()) wanted = std::max(wanted, kFastForwardScale);
    if (wanted == scale) return;
    gameMicrosAtRebase = nowMicros();
    wallMicrosAtRebase = wallMicros();
    scale = wanted;
}

std::int64_t SdlPlatform::GetMillis() {
    return impl_->nowMicros() / 1000;
}

void SdlPlatform::WaitMillis(int ms) {
    Impl& m = *impl_;
    if (ms <= 0) return;
    if (m.options.virtualClock) {
        m.advanceVirtual(std::int64_t(ms) * 1000);
        return;
    }
    // Keep the window alive while the game waits: events are read but clicks are not handed out. The
    // wait is in the game's time, so the fast-forward key shortens a wait already under way.
    const std::int64_t end = m.nowMicros() + std::int64_t(ms) * 1000;
    while (!m.closed) {
        m.pump(false);
        const std::int64_t left = end - m.nowMicros();
        if (left <= 0) break;
        SDL_Delay(Uint32(std::min<std::int64_t>(left / m.scale / 1000 + 1, 10)));
    }
}

void SdlPlatform::SleepMillis(int ms) {
    Impl& m = *impl_;
    if (ms <= 0) return;
    if (m.options.virtualClock)
        m.advanceVirtual(std::int64_t(ms) * 1000);
    else
        m.sleepFor(std::int64_t(ms) * 1000 / m.scale);
}

int SdlPlatform::GetRandom(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n)(impl_->random);
}

LocalDateTime SdlPlatform::GetLocalDateTime() {
    if (impl_->fixedDate) return impl_->date;
    const std::time_t t = std::time(nullptr);
    const std::tm tm = os::localTime(t);
    return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void SdlPlatform::SetTimeScale(int scale) {
    impl_->gameScale = scale == 2 || scale == 4 ? scale : 1;
    impl_->updateScale();
}

int SdlPlatform::timeScale() const {
    return impl_->scale;
}

std::int64_t SdlPlatform::wallMillis() {
    return impl_->wallMicros() / 1000;
}

void SdlPlatform::reseed(std::uint32_t seed) {
    impl_->random.seed(seed);
}

void SdlPlatform::setFixedDateTime(const LocalDateTime& when) {
    impl_->fixedDate = true;
    impl_->date = when;
}

} // namespace lcq
