#include "voices.h"

#include "synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lcq::soundgen {

namespace {

// ---- the voice model ----------------------------------------------------------------------------
//
// A buzzing source at the speaking pitch passes through three resonances (formants) that give each
// vowel its colour; consonants are silences, bursts and hisses of filtered noise between vowels.
// A spoken line is a list of segments, each with target values; the synthesiser glides towards the
// targets, so vowels flow into each other the way speech does.

struct Formants {
    double f1, f2, f3;
};

struct Segment {
    double seconds;
    Formants formants;
    double voice;  // loudness of the buzz through the formants
    double breath; // loudness of noise through the formants (h, aspiration)
    double hiss;   // loudness of the separately filtered noise (s, sh, bursts)
    double hissHz; // centre of that noise
};

Formants vowelFormants(const char vowel) {
    switch (vowel) {
    case 'a':
        return {800, 1250, 2800};
    case 'i':
        return {320, 2500, 3200};
    case 'u':
        return {360, 1400, 2500};
    case 'e':
        return {500, 2000, 2700};
    default:
        return {480, 900, 2600}; // o
    }
}

bool isVowel(const char c) {
    return std::string_view("aiueo").find(c) != std::string_view::npos;
}

// One character's way of speaking.
struct Speaker {
    double pitchHz;     // speaking pitch
    double tractScale;  // formants x this: above 1 a smaller, younger voice
    double moraSeconds; // length of one syllable
    double breathiness; // 0 clear .. 0.3 airy
    double vibrato;     // semitones of vibrato on held vowels
};

struct ContourPoint {
    double at;        // 0..1 through the line
    double semitones; // pitch relative to the speaker's
};

class LineBuilder {
  public:
    explicit LineBuilder(const Speaker& speaker) : speaker_(speaker) {}

    // Reads romanised Japanese: "ikuyo-", "pawa-appu", "madamada". A doubled consonant is a short
    // stop before it, '-' holds the vowel one syllable longer, 'n' before a consonant or at the end
    // is a hummed syllable.
    std::vector<Segment> read(const std::string_view text) {
        add(0.02, {}, 0, 0, 0, 0); // a breath of silence before speaking
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '-') {
                add(speaker_.moraSeconds, vowel_, 1, speaker_.breathiness, 0, 0);
                ++i;
            } else if (c == ' ') {
                add(speaker_.moraSeconds * 0.6, vowel_, 0, 0, 0, 0);
                ++i;
            } else if (isVowel(c)) {
                syllable("", c);
                ++i;
            } else if (c == 'n' && (i + 1 == text.size() || (!isVowel(text[i + 1]) && text[i + 1] != 'y'))) {
                add(speaker_.moraSeconds, scaled({250, 1500, 2600}), 0.6, 0, 0, 0);
                ++i;
            } else if (i + 1 < text.size() && text[i + 1] == c) {
                add(speaker_.moraSeconds * 0.8, vowel_, 0, 0, c == 's' ? 0.4 : 0, 5500); // the small stop
                ++i;
            } else {
                std::size_t end = i;
                while (end < text.size() && !isVowel(text[end]))
                    ++end;
                if (end == text.size()) throw std::invalid_argument("line ends in a consonant");
                syllable(text.substr(i, end - i), text[end]);
                i = end + 1;
            }
        }
        add(0.06, vowel_, 0, 0, 0, 0); // the voice dies away
        return segments_;
    }

  private:
    Formants scaled(const Formants f) const {
        return {f.f1 * speaker_.tractScale, f.f2 * speaker_.tractScale, f.f3 * speaker_.tractScale};
    }

    void add(const double seconds, const Formants f, const double voice, const double breath,
             const double hiss, const double hissHz) {
        segments_.push_back({seconds, f, voice, breath, hiss, hissHz});
    }

    // The consonant's segments, then the vowel for the rest of the syllable.
    void syllable(const std::string_view consonant, const char vowelLetter) {
        const Formants v = scaled(vowelFormants(vowelLetter));
        const double b = speaker_.breathiness;
        double used = 0;
        auto part = [&](const double seconds, const Formants f, const double voice, const double breath,
                        const double hiss, const double hissHz) {
            add(seconds, f, voice, breath, hiss, hissHz);
            used += seconds;
        };
        const Formants closed = vowel_;
        // "kya", "ryo": the consonant, then a glide through "i" into the vowel.
        const bool palatal = consonant.size() > 1 && consonant.back() == 'y';
        const std::string_view base = palatal ? consonant.substr(0, consonant.size() - 1) : consonant;
        if (base == "k" || base == "g") {
            part(0.035, closed, base == "g" ? 0.15 : 0, 0, 0, 0);
            part(0.015, v, 0, 0.15, 0.4, 2200);
        } else if (base == "t" || base == "d") {
            part(0.03, closed, base == "d" ? 0.15 : 0, 0, 0, 0);
            part(0.012, v, 0, 0.15, 0.35, 4200);
        } else if (base == "p" || base == "b") {
            part(0.035, closed, base == "b" ? 0.15 : 0, 0, 0, 0);
            part(0.01, v, 0, 0.15, 0.35, 1100);
        } else if (base == "s" || base == "z") {
            part(0.07, v, base == "z" ? 0.3 : 0, 0, 0.55, 6000);
        } else if (base == "sh" || base == "j") {
            part(0.08, v, base == "j" ? 0.3 : 0, 0, 0.55, 3600);
        } else if (base == "ts" || base == "ch") {
            part(0.025, closed, 0, 0, 0, 0);
            part(0.05, v, 0, 0, 0.6, base == "ts" ? 6000 : 3600);
        } else if (base == "h" || base == "f") {
            part(0.05, v, 0, 0.5, base == "f" ? 0.15 : 0, 1500);
        } else if (base == "m") {
            part(0.05, scaled({250, 1100, 2300}), 0.55, 0, 0, 0);
        } else if (base == "n") {
            part(0.05, scaled({250, 1600, 2600}), 0.55, 0, 0, 0);
        } else if (base == "r") {
            part(0.025, scaled({350, 1300, 2400}), 0.6, 0, 0, 0);
        } else if (base == "y") {
            part(0.04, scaled(vowelFormants('i')), 0.8, 0, 0, 0);
        } else if (base == "w") {
            part(0.04, scaled({330, 800, 2400}), 0.8, 0, 0, 0);
        } else if (!base.empty()) {
            throw std::invalid_argument("unknown consonant " + std::string(base));
        }
        if (palatal) part(0.04, scaled(vowelFormants('i')), 0.8, 0, 0, 0);
        add(std::max(0.05, speaker_.moraSeconds - used), v, 1, b, 0, 0);
        vowel_ = v;
    }

    const Speaker& speaker_;
    std::vector<Segment> segments_;
    Formants vowel_{500, 1500, 2500};
};

double contourAt(const std::vector<ContourPoint>& contour, const double x) {
    if (x <= contour.front().at) return contour.front().semitones;
    for (std::size_t k = 1; k < contour.size(); ++k) {
        if (x <= contour[k].at) {
            const double span = contour[k].at - contour[k - 1].at;
            const double u = span > 0 ? (x - contour[k - 1].at) / span : 1.0;
            return contour[k - 1].semitones + u * (contour[k].semitones - contour[k - 1].semitones);
        }
    }
    return contour.back().semitones;
}

// The smoothed state of the voice: every control tick each value moves part of the way to its target.
struct VoiceState {
    Formants formants{500, 1500, 2500};
    double voice = 0, breath = 0, hiss = 0, hissHz = 3000;

    void approach(const Segment& target, const double formantRate, const double levelRate) {
        formants.f1 += formantRate * (target.formants.f1 - formants.f1);
        formants.f2 += formantRate * (target.formants.f2 - formants.f2);
        formants.f3 += formantRate * (target.formants.f3 - formants.f3);
        voice += levelRate * (target.voice - voice);
        breath += levelRate * (target.breath - breath);
        hiss += levelRate * (target.hiss - hiss);
        if (target.hiss > 0) hissHz = target.hissHz;
    }
};

Audio speak(const Speaker& speaker, const std::string_view text, const std::vector<ContourPoint>& contour,
            const std::uint64_t seed) {
    const std::vector<Segment> segments = LineBuilder(speaker).read(text);
    double total = 0;
    for (const Segment& s : segments)
        total += s.seconds;
    const auto frames = static_cast<std::size_t>(secondsToFrames(total));

    constexpr int kTick = 32; // control rate: about 1.5 ms
    const double formantRate = 1.0 - expOf(-kTick / (0.018 * kSampleRate));
    const double levelRate = 1.0 - expOf(-kTick / (0.005 * kSampleRate));
    constexpr double kBandwidth[3] = {90, 110, 160};
    constexpr double kFormantGain[3] = {1.0, 0.55, 0.3};

    Audio out;
    out.samples.assign(frames, 0.0f);
    Prng prng(seed);
    Svf formant[3], hissFilter;
    double formantQ[3] = {1, 1, 1};
    OnePole tilt; // softens the buzz like a throat does
    tilt.set(900);
    VoiceState state;
    std::size_t segment = 0;
    double segmentEnd = segments[0].seconds;
    double phase = 0;
    double jitter = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        if (i % kTick == 0) {
            while (t >= segmentEnd && segment + 1 < segments.size())
                segmentEnd += segments[++segment].seconds;
            state.approach(segments[segment], formantRate, levelRate);
            const double f[3] = {state.formants.f1, state.formants.f2, state.formants.f3};
            for (int k = 0; k < 3; ++k) {
                formantQ[k] = f[k] / kBandwidth[k];
                formant[k].set(f[k], formantQ[k]);
            }
            hissFilter.set(state.hissHz, 1.4);
            jitter = 0.97 * jitter + 0.03 * prng.bipolar(); // a slow wander keeps the pitch alive
        }
        const double held = segments[segment].voice >= 1 ? 1.0 : 0.0;
        const double vibrato = held * speaker.vibrato * sinTurns(5.5 * t);
        const double semis = contourAt(contour, t / total) + vibrato + 0.25 * jitter;
        const double step = speaker.pitchHz * exp2Of(semis / 12.0) / kSampleRate;
        const float buzz = tilt.process(sawWave(phase, step));
        phase = advancePhase(phase, step);
        const float noise = prng.bipolar();
        const auto source = static_cast<float>(state.voice * buzz + state.breath * 0.3 * noise);
        float sample = 0;
        for (int k = 0; k < 3; ++k) // each resonance scaled to a peak gain of one
            sample += static_cast<float>(kFormantGain[k] * formant[k].process(source).band / formantQ[k]);
        sample += static_cast<float>(state.hiss * 0.12 * hissFilter.process(noise).band);
        out.samples[i] = sample;
    }
    return out;
}

// ---- the lines ---------------------------------------------------------------------------------

struct VoiceLine {
    const char* name;
    const char* words; // romanised, spoken as babble
    Speaker speaker;
    std::vector<ContourPoint> contour;
};

const VoiceLine kLines[] = {
    // summons: "ikuyo-!" a bright girl calling her card out
    {"v1-1", "ikuyo-", {300, 1.15, 0.11, 0.05, 0.3}, {{0, 0}, {0.35, 2}, {0.6, 5}, {1, 1}}}, // 0
    // levels up: "pawa-appu!" an eager boy
    {"v2-1", "pawa-appu", {210, 1.0, 0.1, 0.04, 0.2}, {{0, -1}, {0.4, 2}, {0.7, 5}, {1, 7}}}, // 1
    // levels up: "motto tsuyoku!" a cool older voice
    {"v2-2", "mottotsuyoku", {150, 0.9, 0.1, 0.08, 0.0}, {{0, 0}, {0.5, 2}, {0.8, 4}, {1, -2}}}, // 2
    // uses an item: "korede do-da!" a cheeky kid
    {"v3-1", "koredo-da", {270, 1.12, 0.1, 0.05, 0.25}, {{0, 2}, {0.3, 0}, {0.6, 5}, {1, -1}}}, // 3
    // attacks with a small card: "ikke-!" a hot-blooded shout
    {"v4-2", "ikke-", {200, 1.0, 0.12, 0.06, 0.35}, {{0, 3}, {0.3, 6}, {1, 0}}}, // 4
    // attacks with a small card: "ko-geki!" a little girl
    {"v4-3", "ko-geki", {340, 1.22, 0.1, 0.04, 0.2}, {{0, 0}, {0.4, 3}, {0.7, 6}, {1, 2}}}, // 5
    // blocks with the stronger card: "fufu-n" a haughty lady
    {"v5-1", "fufu-n", {235, 1.05, 0.12, 0.15, 0.15}, {{0, 4}, {0.4, 7}, {0.7, 3}, {1, -2}}}, // 6
    // blocks with the weaker card: "u-mazui..." a timid voice
    {"v5-2", "u-mazui", {285, 1.12, 0.13, 0.12, 0.4}, {{0, 3}, {0.3, 1}, {0.7, -1}, {1, -5}}}, // 7
    // hit with three lives: "itai!" startled
    {"v6-1", "itai", {250, 1.08, 0.1, 0.05, 0.0}, {{0, 5}, {0.4, 9}, {1, 0}}}, // 8
    // hit with two lives: "kya-!" a shriek
    {"v6-2", "kya-", {380, 1.2, 0.13, 0.08, 0.4}, {{0, 4}, {0.3, 8}, {1, 2}}}, // 9
    // hit with two lives: "madamada!" gritted teeth
    {"v6-3", "madamada", {185, 0.97, 0.09, 0.05, 0.0}, {{0, 0}, {0.5, 2}, {0.75, 4}, {1, 0}}}, // 10
    // hit with one life left: "mo-dame-..." giving up
    {"v6-4", "mo-dame-", {225, 1.04, 0.14, 0.15, 0.45}, {{0, 2}, {0.4, 0}, {0.7, -2}, {1, -6}}}, // 11
    // ends its turn: "do-zo" polite and gentle
    {"v7-1", "do-zo", {265, 1.1, 0.13, 0.1, 0.15}, {{0, 0}, {0.4, 2}, {1, -3}}}, // 12
};
static_assert(std::size(kLines) == kVoiceCount);

const VoiceLine& lineAt(const int index) {
    if (index < 0 || index >= kVoiceCount) throw std::out_of_range("no voice line " + std::to_string(index));
    return kLines[index];
}

} // namespace

const char* voiceName(const int index) {
    return lineAt(index).name;
}

double voicePitch(const int index) {
    return lineAt(index).speaker.pitchHz;
}

Audio makeVoice(const int index) {
    const VoiceLine& line = lineAt(index);
    Audio audio =
        speak(line.speaker, line.words, line.contour, 0xC0FFEEu + static_cast<std::uint64_t>(index));
    removeDc(audio);
    normalise(audio, 0.85f);
    fadeEdges(audio, 0.005);
    return audio;
}

} // namespace lcq::soundgen
