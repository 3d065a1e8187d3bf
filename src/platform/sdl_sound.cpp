// The SDL platform's sounds: effects, music and voices through SDL2_mixer, the one shared slot of
// PlaySoundFile, waiting for a sound to end, and silent play without a sound device.
#include "platform/game_path.h"
#include "platform/sdl_platform_impl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lcq {

namespace {

constexpr std::size_t kSoundLogLimit = 4096;
constexpr int kFileSlotChannel = 0; // PlaySoundFile's one shared slot

// Every sound of the game folder is made at 22050 Hz (tools/soundgen), so the mixer asks for that rate:
// a sound then loads as it is stored, where mixing at 44100 Hz first resampled it (about 150 ms for each
// song, at every change of music), and the system's sound server converts the mixed output. 512 samples
// keep the delay of 1024 at 44100 Hz (23 ms). A device may still choose its own rate (a browser's), and
// the mixer then converts each sound as it loads.
constexpr int kMixRate = 22050;
constexpr int kMixBufferSamples = 512;

} // namespace

// No sound device means silent play, not a failure.
void SdlPlatform::Impl::openAudio() {
    if (options.sound && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(kMixRate, AUDIO_S16SYS, 2, kMixBufferSamples) == 0) {
        audioOpen = true;
        int rate = kMixRate, channels = 2;
        Uint16 format = AUDIO_S16SYS;
        Mix_QuerySpec(&rate, &format, &channels);
        mixBytesPerSecond = rate * channels * int(SDL_AUDIO_BITSIZE(format) / 8);
        Mix_AllocateChannels(kSoundChannels);
        Mix_ReserveChannels(1);
    } else {
        std::fprintf(stderr, "lcq: no sound device, playing silently (%s)\n", SDL_GetError());
    }
}

std::int64_t SdlPlatform::Impl::playMicros(const Mix_Chunk* chunk) const {
    return std::int64_t(chunk->alen) * 1000000 / mixBytesPerSecond;
}

void SdlPlatform::Impl::closeAudio() {
    if (audioOpen) {
        Mix_HaltChannel(-1);
        for (SdlSound& s : sounds)
            if (s.chunk) Mix_FreeChunk(s.chunk);
        if (fileSlotChunk) Mix_FreeChunk(fileSlotChunk);
        fileSlotChunk = nullptr;
        Mix_CloseAudio();
        audioOpen = false;
    }
    sounds.clear();
}

SdlSound* SdlPlatform::Impl::sound(int handle) {
    const int i = handle - kFirstSoundHandle;
    if (i < 0 || i >= int(sounds.size()) || !sounds[i].chunk) return nullptr;
    return &sounds[i];
}

void SdlPlatform::Impl::waitForChannel(int channel, std::int64_t lengthMicros) {
    const std::int64_t end = nowMicros() + lengthMicros;
    const bool inTime = scale > 1 || kSdlSystem.soundWaitsEndInTime;
    while (Mix_Playing(channel) && !closed && (!inTime || nowMicros() < end)) {
        pump(false);
        SDL_Delay(5);
    }
}

void SdlPlatform::Impl::makeRoomFor(Mix_Chunk* chunk) {
    if (scale == 1) return;
    for (int c = 0; c < kSoundChannels; ++c)
        if (!looping[std::size_t(c)] && Mix_Playing(c) && Mix_GetChunk(c) == chunk) Mix_HaltChannel(c);
}

void SdlPlatform::Impl::balanceEffects() {
    int effects = 0;
    for (int c = 0; c < kSoundChannels; ++c)
        if (!looping[std::size_t(c)] && Mix_Playing(c)) ++effects;
    const int volume =
        scale == 1 || effects <= 1 ? MIX_MAX_VOLUME : int(MIX_MAX_VOLUME / std::sqrt(double(effects)));
    for (int c = 0; c < kSoundChannels; ++c)
        if (!looping[std::size_t(c)]) Mix_Volume(c, volume);
}

// Each missing sound is named once, however often the game asks for it.
void SdlPlatform::Impl::noteMissingSound(std::string_view path) {
    const std::string name(path);
    if (std::find(missingSounds.begin(), missingSounds.end(), name) != missingSounds.end()) return;
    missingSounds.push_back(name);
    std::fprintf(stderr, "lcq: sound file missing or unreadable: %s\n", name.c_str());
}

void SdlPlatform::Impl::logSound(std::string_view name, int playType) {
    if (!options.recordSounds) return;
    if (started.size() >= kSoundLogLimit) started.erase(started.begin());
    started.push_back({std::string(name), playType});
}

int SdlPlatform::LoadSound(std::string_view path, int, int) {
    Impl& m = *impl_;
    if (!m.audioOpen) return -1;
    const std::filesystem::path file = resolveAssetPath(path);
    Mix_Chunk* chunk = Mix_LoadWAV(utf8Path(file).c_str());
    if (!chunk) {
        m.noteMissingSound(path);
        return -1;
    }
    SdlSound s{chunk, std::string(path)};
    for (std::size_t i = 0; i < m.sounds.size(); ++i) {
        if (!m.sounds[i].chunk) {
            m.sounds[i] = std::move(s);
            return kFirstSoundHandle + int(i);
        }
    }
    m.sounds.push_back(std::move(s));
    return kFirstSoundHandle + int(m.sounds.size() - 1);
}

void SdlPlatform::PlaySound(int handle, int playType, bool) {
    Impl& m = *impl_;
    SdlSound* s = m.sound(handle);
    if (!s) return;
    m.logSound(s->name, playType);
    const bool loop = playType == kPlayLoop;
    if (!loop) m.makeRoomFor(s->chunk);
    const int channel = Mix_PlayChannel(-1, s->chunk, loop ? -1 : 0);
    if (channel < 0) return;
    m.looping[std::size_t(channel)] = loop;
    if (loop)
        Mix_Volume(channel, MIX_MAX_VOLUME);
    else
        m.balanceEffects();
    if (playType != kPlayWait) return;
    const std::int64_t length = m.playMicros(s->chunk);
    if (m.options.virtualClock) {
        m.advanceVirtual(length);
        Mix_HaltChannel(channel);
        return;
    }
    m.waitForChannel(channel, length);
}

void SdlPlatform::PlaySoundFile(std::string_view path, int playType) {
    Impl& m = *impl_;
    m.logSound(path, playType);
    if (!m.audioOpen) return;
    Mix_HaltChannel(kFileSlotChannel);
    if (m.fileSlotChunk) Mix_FreeChunk(m.fileSlotChunk);
    m.fileSlotChunk = Mix_LoadWAV(utf8Path(resolveAssetPath(path)).c_str());
    if (!m.fileSlotChunk) {
        m.noteMissingSound(path);
        return;
    }
    const bool loop = playType == kPlayLoop;
    if (Mix_PlayChannel(kFileSlotChannel, m.fileSlotChunk, loop ? -1 : 0) < 0) return;
    m.looping[kFileSlotChannel] = loop;
    if (loop)
        Mix_Volume(kFileSlotChannel, MIX_MAX_VOLUME);
    else
        m.balanceEffects();
    if (playType != kPlayWait) return;
    const std::int64_t length = m.playMicros(m.fileSlotChunk);
    if (m.options.virtualClock) {
        m.advanceVirtual(length);
        Mix_HaltChannel(kFileSlotChannel);
        return;
    }
    m.waitForChannel(kFileSlotChannel, length);
}

void SdlPlatform::StopSound(int handle) {
    Impl& m = *impl_;
    SdlSound* s = m.sound(handle);
    if (!s) return;
    const int channels = Mix_AllocateChannels(-1);
    for (int c = 0; c < channels; ++c)
        if (Mix_Playing(c) && Mix_GetChunk(c) == s->chunk) Mix_HaltChannel(c);
}

void SdlPlatform::SetSoundVolume(int volume, int handle) {
    SdlSound* s = impl_->sound(handle);
    if (s) Mix_VolumeChunk(s->chunk, std::clamp(volume, 0, 255) * MIX_MAX_VOLUME / 255);
}

void SdlPlatform::DeleteHandle(int handle) {
    Impl& m = *impl_;
    if (handle >= kFirstSoundHandle) {
        SdlSound* s = m.sound(handle);
        if (!s) return;
        StopSound(handle);
        Mix_FreeChunk(s->chunk);
        *s = SdlSound{};
        return;
    }
    if (handle >= 0 && handle < int(m.images.size())) m.releaseImage(m.images[handle]);
}

std::string SdlPlatform::soundName(int handle) const {
    SdlSound* s = impl_->sound(handle);
    return s ? s->name : std::string();
}

std::vector<StartedSound> SdlPlatform::takeStartedSounds() {
    std::vector<StartedSound> out;
    out.swap(impl_->started);
    return out;
}

bool SdlPlatform::soundAvailable() const {
    return impl_->audioOpen;
}

} // namespace lcq
