/*
 * Lists every sound file and writes them. soundCatalogue names the effects, then the songs, then
 * the voices. renderSound turns one entry into audio according to its kind. writeSoundSet renders
 * each entry, encodes it as WAV, writes it into the SE folder, and counts files and bytes.
 */
#include "sound_set.h"

#include "effects.h"
#include "music.h"
#include "voices.h"
#include "wav.h"

#include <cstdio>

namespace lcq::soundgen {

std::vector<SoundEntry> soundCatalogue() {
    std::vector<SoundEntry> entries;
    for (int n = 1; n <= kEffectCount; ++n) {
        char name[8];
        // Effect numbers are zero-padded to two digits, so 1 becomes "01".
        std::snprintf(name, sizeof name, "%02d", n);
        entries.push_back({name, SoundKind::Effect, n});
    }
    for (int i = 0; i < kSongCount; ++i)
        entries.push_back({songSummary(i).name, SoundKind::Music, i});
    for (int i = 0; i < kVoiceCount; ++i)
        entries.push_back({voiceName(i), SoundKind::Voice, i});
    return entries;
}

Audio renderSound(const SoundEntry& entry) {
    switch (entry.kind) {
    case SoundKind::Effect:
        return makeEffect(entry.index);
    case SoundKind::Music:
        return makeSong(entry.index);
    case SoundKind::Voice:
        return makeVoice(entry.index);
    }
    // Reached only when kind holds a value outside the three enumerators; the result is empty
    // audio.
    return {};
}

WriteSummary writeSoundSet(const std::filesystem::path& gameDir) {
    const std::filesystem::path folder = gameDir / "SE";
    std::filesystem::create_directories(folder);
    WriteSummary summary;
    for (const SoundEntry& entry : soundCatalogue()) {
        const std::vector<std::uint8_t> bytes = encodeWav(renderSound(entry));
        writeFileAtomically(folder / entry.name, bytes);
        ++summary.files;
        summary.bytes += bytes.size();
    }
    return summary;
}

} // namespace lcq::soundgen
