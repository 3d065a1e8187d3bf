#include "save/save_file.h"

#include "platform/os.h"
#include "save/save_file_io.h"

#include <algorithm>
#include <string>

namespace lcq {
namespace {

constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kLineFeed = 10;

// The fault source of the running test, if any. The game never installs one.
thread_local WriteFaults* installedFaults = nullptr;

// The transaction of the current thread's action, if one is open.
thread_local SaveTransaction* openTransaction = nullptr;

} // namespace

int injectedWriteFailure(const WriteStep step, const std::filesystem::path& target) {
    return installedFaults ? installedFaults->failure(step, target) : 0;
}

namespace {

int powerOfTen(const int exponent) {
    int power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

} // namespace

SaveValues decodeSaveBytes(const std::span<const std::uint8_t> bytes) {
    SaveValues values;
    values.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == kCarriageReturn && i + 1 < bytes.size() && bytes[i + 1] == kLineFeed) {
            values.push_back(kLineFeed);
            ++i;
        } else {
            values.push_back(bytes[i]);
        }
    }
    return values;
}

SaveBytes encodeSaveValues(const std::span<const int> values) {
    SaveBytes bytes;
    bytes.reserve(values.size() + 4);
    for (const int value : values) {
        const auto byte = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
        if (byte == kLineFeed) bytes.push_back(kCarriageReturn);
        bytes.push_back(byte);
    }
    return bytes;
}

std::optional<int> valueAt(const std::span<const int> values, const std::size_t index) {
    if (index >= values.size()) return std::nullopt;
    return values[index];
}

std::optional<int> digitsAt(const std::span<const int> values, const std::size_t offset, const int digits) {
    if (offset + static_cast<std::size_t>(digits) > values.size()) return std::nullopt;
    int counter = 0;
    for (int i = 0; i < digits; ++i)
        counter += values[offset + i] * powerOfTen(digits - 1 - i);
    return counter;
}

void appendDigits(SaveValues& values, const int counter, const int digits) {
    const int clamped = std::clamp(counter, 0, powerOfTen(digits) - 1);
    for (int i = digits - 1; i >= 0; --i)
        values.push_back(clamped / powerOfTen(i) % 10);
}

std::optional<SaveBytes> readSaveFile(const std::filesystem::path& dataDir, const std::string_view name) {
    if (openTransaction) {
        const auto& staged = openTransaction->staged_;
        for (auto write = staged.rbegin(); write != staged.rend(); ++write) {
            if (write->dataDir != dataDir || write->name != name) continue;
            SaveBytes bytes = write->bytes;
            if (bytes.size() > kMaxSaveFileBytes) bytes.resize(kMaxSaveFileBytes);
            return bytes;
        }
    }
    return readSaveFileFromDisk(dataDir, name);
}

namespace {

bool writeBytesNow(const std::filesystem::path& dataDir, const std::string_view name,
                   const SaveBytes& bytes) {
    const std::filesystem::path target = dataDir / name;
    const std::filesystem::path temporary = dataDir / (std::string(name) + ".tmp");
    return prepareTemporary(target, temporary, bytes) && publishTemporary(dataDir, target, temporary);
}

} // namespace

bool writeSaveBytesNow(const std::filesystem::path& dir, const std::string_view name,
                       const std::span<const std::uint8_t> bytes) {
    return writeBytesNow(dir, name, SaveBytes(bytes.begin(), bytes.end())) && os::persistWrites();
}

bool writeSaveFile(const std::filesystem::path& dataDir, const std::string_view name,
                   const std::span<const int> values) {
    if (openTransaction) {
        openTransaction->staged_.push_back({dataDir, std::string(name), encodeSaveValues(values)});
        return true;
    }
    return writeBytesNow(dataDir, name, encodeSaveValues(values)) && os::persistWrites();
}

SaveTransaction::SaveTransaction() : previous_(openTransaction), nested_(openTransaction != nullptr) {
    if (!nested_) openTransaction = this;
}

SaveTransaction::~SaveTransaction() {
    if (open_ && !nested_) openTransaction = previous_;
}

bool SaveTransaction::commit() {
    if (!open_ || nested_) return true;
    open_ = false;
    openTransaction = previous_;

    // Each noted write gets its own temporary file; a file written twice by the action keeps both
    // writes, in order, as it would have without the transaction.
    std::vector<std::filesystem::path> temporaries;
    temporaries.reserve(staged_.size());
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        const Staged& write = staged_[i];
        std::string name = write.name + ".tmp";
        for (std::size_t j = 0; j < i; ++j)
            if (staged_[j].dataDir == write.dataDir && staged_[j].name == write.name)
                name = write.name + ".tmp" + std::to_string(i);
        temporaries.push_back(write.dataDir / name);
    }
    auto removeTemporaries = [&](const std::size_t from, const std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            removeSaveFile(temporaries[i]);
    };
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        if (!prepareTemporary(staged_[i].dataDir / staged_[i].name, temporaries[i], staged_[i].bytes)) {
            removeTemporaries(0, i);
            return false;
        }
    }

    // What the files held before, to put back should a rename fail half way.
    std::vector<std::optional<SaveBytes>> before;
    before.reserve(staged_.size());
    for (const Staged& write : staged_)
        before.push_back(readSaveFile(write.dataDir, write.name));
    // Puts the first `count` files back as they were.
    auto putBack = [&](const std::size_t count) {
        for (std::size_t j = count; j-- > 0;) {
            if (before[j])
                writeBytesNow(staged_[j].dataDir, staged_[j].name, *before[j]);
            else
                removeSaveFile(staged_[j].dataDir / staged_[j].name);
        }
    };
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        const Staged& write = staged_[i];
        if (publishTemporary(write.dataDir, write.dataDir / write.name, temporaries[i])) continue;
        removeTemporaries(i + 1, staged_.size());
        putBack(i);
        return false;
    }
    // In the browser the files are kept in its storage only now, all in one go; when it refuses, the
    // storage still holds the files as they were, and so must the folder the game reads.
    if (!os::persistWrites()) {
        putBack(staged_.size());
        return false;
    }
    return true;
}

ScopedWriteFaults::ScopedWriteFaults(WriteFaults& faults) : previous_(installedFaults) {
    installedFaults = &faults;
}

ScopedWriteFaults::~ScopedWriteFaults() {
    installedFaults = previous_;
}

} // namespace lcq
