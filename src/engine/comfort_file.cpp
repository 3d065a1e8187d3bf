/*
 * Converts the comfort settings to and from "name=value" lines and stores them through the
 * save-file functions, one byte per value. comfortSettingsText and parseComfortSettings do the
 * conversion. readComfortSettings and writeComfortSettings carry the text to and from the file,
 * and fall back to the defaults on any failure. loadComfortSettings, applyComfortSettings and
 * storeComfortSettings tie the settings to the Game, hand the speed to the platform and apply the
 * language.
 */
#include "engine/comfort_file.h"

#include "cards/texts.h"
#include "engine/game_texts.h"
#include "platform/platform.h"
#include "save/save_file.h"
#include "state/game.h"

#include <charconv>
#include <vector>

namespace lcq {

namespace {

// One numeric setting: its name in the file, the member it fills, and its range check. An entry in
// kFields is both written and read.
struct Field {
    std::string_view name;
    std::int32_t ComfortSettings::*value;
    bool (*valid)(int);
};

constexpr Field kFields[] = {
    {"speed", &ComfortSettings::speed, [](int v) { return v == 1 || v == 2 || v == 4; }},
    {"hints", &ComfortSettings::hints, [](int v) { return v == 0 || v == 1; }},
};

// The language is written by its short name, and only when it is not Japanese, so the file of a
// player who never chose a language reads as it always has. An unknown name reads as Japanese.
constexpr std::string_view kLanguageName = "language";

} // namespace

std::string comfortSettingsText(const ComfortSettings& settings) {
    std::string text;
    for (const Field& f : kFields)
        text += std::string(f.name) + "=" + std::to_string(settings.*f.value) + "\n";
    const auto language = static_cast<Language>(settings.language);
    if (language != Language::kJapanese)
        text += std::string(kLanguageName) + "=" + std::string(languageCode(language)) + "\n";
    return text;
}

std::optional<ComfortSettings> parseComfortSettings(std::string_view text) {
    ComfortSettings settings;
    // One flag per kFields entry, so a repeated name can be caught.
    bool seen[std::size(kFields)] = {};
    bool languageSeen = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line with no line end is still read, and the text is then empty.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Dropping a trailing carriage return lets files with CR LF line ends read the same.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Blank lines are skipped, so an empty text gives the default settings.
        if (line.empty()) continue;
        const std::size_t eq = line.find('=');
        // A line without '=' makes the whole text damaged.
        if (eq == std::string_view::npos) return std::nullopt;
        const std::string_view name = line.substr(0, eq), digits = line.substr(eq + 1);
        if (name == kLanguageName) {
            // A second language line is damage; an unknown language code is not.
            if (languageSeen) return std::nullopt;
            languageSeen = true;
            Language language = Language::kJapanese;
            settings.language = languageOfCode(digits, language) ? static_cast<int>(language) : 0;
            continue;
        }
        int value = 0;
        const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The number must use up the whole value: "2x" and "" are rejected, and a value too large
        // for int fails here. "-1" parses, then fails its range check.
        if (ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
        bool known = false;
        for (std::size_t i = 0; i < std::size(kFields); ++i) {
            if (kFields[i].name != name) continue;
            if (seen[i] || !kFields[i].valid(value)) return std::nullopt;
            seen[i] = known = true;
            settings.*kFields[i].value = value;
        }
        if (!known) return std::nullopt;
    }
    // Settings the text does not name keep their defaults.
    return settings;
}

// The file goes through the save files' atomic write: each byte a value, a line end as 13, 10.
ComfortSettings readComfortSettings(const std::filesystem::path& gameDir) {
    const std::optional<SaveBytes> bytes = readSaveFile(gameDir, kComfortFileName);
    // A missing or unreadable file gives the defaults.
    if (!bytes) return {};
    const SaveValues values = decodeSaveBytes(*bytes);
    std::string text;
    for (int v : values)
        text += char(v);
    return parseComfortSettings(text).value_or(ComfortSettings{});
}

bool writeComfortSettings(const std::filesystem::path& gameDir, const ComfortSettings& settings) {
    std::vector<int> values;
    // Read as unsigned char, bytes above 127 stay 128..255 instead of turning negative.
    for (unsigned char c : comfortSettingsText(settings))
        values.push_back(c);
    return writeSaveFile(gameDir, kComfortFileName, values);
}

void loadComfortSettings(Game& g, Platform& p) {
    g.comfort = readComfortSettings(".");
    applyComfortSettings(g, p);
}

void applyComfortSettings(Game& g, Platform& p) {
    p.SetTimeScale(g.comfort.speed);
    applyLanguage(g, p,
                  static_cast<Language>(g.languageOverride >= 0 ? g.languageOverride : g.comfort.language));
}

void storeComfortSettings(Game& g, Platform& p) {
    // The settings are applied before they are written, so they take effect even when the write
    // fails; that result is not checked.
    applyComfortSettings(g, p);
    writeComfortSettings(".", g.comfort);
}

} // namespace lcq
