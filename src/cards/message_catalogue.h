#pragma once
// A compiled gettext message catalogue (a ".mo" file), read by the game itself on every system: the
// translations of the game's texts into one language. Every text is found by its context, the
// stable name the game gives it ("shop:menu:2"); the original Japanese text travels with it, so a
// translation made for an older wording is not used for a newer one.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lcq {

struct CatalogueEntry {
    std::string_view context;     // "card:3:text"
    std::string_view original;    // the Japanese text
    std::string_view translation; // never empty: untranslated entries are left out
};

class MessageCatalogue {
  public:
    MessageCatalogue() = default;
    // The entries point into the file's bytes: a copy reads its own bytes again.
    MessageCatalogue(const MessageCatalogue& other) { read(other.bytes_); }
    MessageCatalogue& operator=(const MessageCatalogue& other) {
        if (this != &other) read(other.bytes_);
        return *this;
    }
    MessageCatalogue(MessageCatalogue&& other) noexcept { swap(other); }
    MessageCatalogue& operator=(MessageCatalogue&& other) noexcept {
        swap(other);
        return *this;
    }

    // Reads the bytes of a compiled catalogue (either byte order). A damaged file gives false and
    // an empty catalogue; entries without a context or without a translation are left out.
    bool read(std::string bytes);
    bool readFile(const std::filesystem::path& file);

    // The entry of a context, or nullptr. No allocation: a binary search over the sorted entries.
    const CatalogueEntry* find(std::string_view context) const;
    // The translation of `original` under `context`, or empty when there is none for that wording.
    std::string_view translate(std::string_view context, std::string_view original) const;

    std::span<const CatalogueEntry> entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

  private:
    // Swapping two strings keeps each buffer where it was, and so every entry's view of it.
    void swap(MessageCatalogue& other) noexcept {
        bytes_.swap(other.bytes_);
        entries_.swap(other.entries_);
    }

    std::string bytes_;
    std::vector<CatalogueEntry> entries_; // sorted by context
};

} // namespace lcq
