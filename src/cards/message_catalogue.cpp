/*
 * Parses a compiled gettext catalogue held in memory and keeps views into its bytes. Only entries
 * with a context and a non-empty translation are kept, sorted by context. That order lets find do
 * a binary search, and translate then accepts an entry only when its original matches.
 */
#include "cards/message_catalogue.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace lcq {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
// The magic read back byte-reversed means the file was written in the other byte order, so every
// later word is read swapped.
constexpr std::uint32_t kMagicSwapped = 0xde120495;
constexpr char kContextEnd = '\x04'; // between a message's context and its original text

// Reads four bytes as one number, least significant byte first unless swapped; the bytes de 12 04
// 95 give 0x950412de.
std::uint32_t word(const std::string& bytes, const std::size_t at, const bool swapped) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (swapped ? 8 * (3 - i) : 8 * i);
    return v;
}

// The string the table entry at `at` points to, or false when it lies outside the file or has no
// terminating zero where its length says.
bool stringAt(const std::string& bytes, const std::size_t at, const bool swapped, std::string_view& out) {
    if (at + 8 > bytes.size()) return false;
    const std::uint64_t length = word(bytes, at, swapped), offset = word(bytes, at + 4, swapped);
    // The length leaves out the terminating zero. For example, "ab" at offset 20 needs byte 22 to
    // be zero and the file to hold at least 23 bytes. The sums are 64-bit, so they cannot wrap.
    if (offset + length >= bytes.size() || bytes[offset + length] != '\0') return false;
    out = std::string_view(bytes).substr(offset, length);
    return true;
}

} // namespace

bool MessageCatalogue::read(std::string bytes) {
    bytes_ = std::move(bytes);
    entries_.clear();
    if (bytes_.size() < 28) return false;
    const std::uint32_t magic = word(bytes_, 0, false);
    if (magic != kMagic && magic != kMagicSwapped) return false;
    const bool swapped = magic == kMagicSwapped;
    // The entry count and the two table offsets sit at bytes 8, 12 and 16; each table entry holds
    // a length and an offset of 8 bytes.
    const std::uint64_t count = word(bytes_, 8, swapped);
    const std::uint64_t originals = word(bytes_, 12, swapped), translations = word(bytes_, 16, swapped);
    if (originals + 8 * count > bytes_.size() || translations + 8 * count > bytes_.size()) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string_view key, translation;
        if (!stringAt(bytes_, originals + 8 * i, swapped, key) ||
            !stringAt(bytes_, translations + 8 * i, swapped, translation)) {
            // A single bad entry empties the whole catalogue, so a false result never leaves
            // partial entries.
            entries_.clear();
            return false;
        }
        // A plural entry keeps its first form: the game's texts have none, but a catalogue may.
        translation = translation.substr(0, translation.find('\0'));
        const std::size_t end = key.find(kContextEnd);
        // A key with no context marker, such as the catalogue header's empty key, is skipped.
        if (end == std::string_view::npos || translation.empty()) continue;
        entries_.push_back({key.substr(0, end), key.substr(end + 1), translation});
    }
    std::sort(entries_.begin(), entries_.end(),
              [](const CatalogueEntry& a, const CatalogueEntry& b) { return a.context < b.context; });
    return true;
}

bool MessageCatalogue::readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // Reading nothing drops any earlier bytes and entries.
        read({});
        return false;
    }
    return read(std::string(std::istreambuf_iterator<char>(in), {}));
}

const CatalogueEntry* MessageCatalogue::find(const std::string_view context) const {
    const auto it =
        std::lower_bound(entries_.begin(), entries_.end(), context,
                         [](const CatalogueEntry& e, std::string_view c) { return e.context < c; });
    // lower_bound may stop at the next larger context, hence the equality check.
    return it != entries_.end() && it->context == context ? &*it : nullptr;
}

std::string_view MessageCatalogue::translate(const std::string_view context,
                                             const std::string_view original) const {
    const CatalogueEntry* e = find(context);
    return e && e->original == original ? e->translation : std::string_view{};
}

} // namespace lcq
