#include "save/save_file.h"

#include "save/save_file_io.h"

#include <algorithm>

namespace lcq {
namespace {

constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kLineFeed = 10;

// The fault source of the running test, if any. The game never installs one.
thread_local WriteFaults* installedFaults = nullptr;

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

ScopedWriteFaults::ScopedWriteFaults(WriteFaults& faults) : previous_(installedFaults) {
    installedFaults = &faults;
}

ScopedWriteFaults::~ScopedWriteFaults() {
    installedFaults = previous_;
}

} // namespace lcq
