// The byte convention shared by every save file: one byte per value, 10 written as 13, 10, and
// counters as decimal digits.
#include "save/save_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lcq {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Each case is checked both ways, encoding values to bytes and decoding the bytes back to the
// values, so every entry must be an exact round trip; name becomes the test's suffix.
struct CodingCase {
    const char* name;
    SaveValues values;
    Bytes bytes;
};

// Only a 10 grows: {13, 10, 35} encodes to {13, 13, 10, 35}, the first 13 alone and the 10 as 13,
// 10; decoding folds that pair back to 10, leaving the first 13 as a value of its own.
const CodingCase kCodingCases[] = {
    {"PlainValues", {0, 1, 9, 36, 255}, {0, 1, 9, 36, 255}},
    {"TenBecomesCarriageReturnLineFeed", {13, 10, 35}, {13, 13, 10, 35}},
    {"TwoTensInARow", {10, 10}, {13, 10, 13, 10}},
    {"ThirteenStaysOneByte", {13, 1}, {13, 1}},
    {"ThirteenAtTheEnd", {5, 13}, {5, 13}},
    {"Empty", {}, {}},
};

class SaveCodingTest : public ::testing::TestWithParam<CodingCase> {};

TEST_P(SaveCodingTest, EncodesToTheFileBytes) {
    EXPECT_EQ(encodeSaveValues(GetParam().values), GetParam().bytes);
}

TEST_P(SaveCodingTest, DecodesBackToTheValues) {
    EXPECT_EQ(decodeSaveBytes(GetParam().bytes), GetParam().values);
}

// The suffix is the case name as written, so names must stay valid test-name characters, with no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Files, SaveCodingTest, ::testing::ValuesIn(kCodingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only 13 followed by 10 folds into one value; {10, 13, 13} has no such pair in that order, so
// each byte decodes as itself.
TEST(SaveDecoding, ALoneLineFeedOrCarriageReturnIsItsOwnValue) {
    EXPECT_EQ(decodeSaveBytes(Bytes{10, 13, 13}), (SaveValues{10, 13, 13}));
    EXPECT_EQ(decodeSaveBytes(Bytes{10, 13}), (SaveValues{10, 13}));
}

// Clamping loses the original number (-4 reads back as 0), which is why these values sit outside
// the round-trip table.
TEST(SaveEncoding, ClampsValuesToOneByte) {
    EXPECT_EQ(encodeSaveValues(SaveValues{-4, 256, 1000}), (Bytes{0, 255, 255}));
}

struct DigitsCase {
    int counter;
    int digits;
    SaveValues stored;
};

class DigitGroupTest : public ::testing::TestWithParam<DigitsCase> {};

// values starts empty, so after the call it holds exactly the digits: 10 in 4 digits gives {0, 0,
// 1, 0}.
TEST_P(DigitGroupTest, SplitsMostSignificantFirst) {
    SaveValues values;
    appendDigits(values, GetParam().counter, GetParam().digits);
    EXPECT_EQ(values, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Counters, DigitGroupTest,
                         ::testing::Values(DigitsCase{10, 4, {0, 0, 1, 0}}, DigitsCase{1234, 4, {1, 2, 3, 4}},
                                           DigitsCase{9999, 4, {9, 9, 9, 9}}, DigitsCase{123, 3, {1, 2, 3}},
                                           DigitsCase{7, 2, {0, 7}},
                                           // Beyond what the digits hold, or below zero: clamped.
                                           DigitsCase{12345, 4, {9, 9, 9, 9}}, DigitsCase{1000, 3, {9, 9, 9}},
                                           DigitsCase{-3, 2, {0, 0}}));

// The group is read as a decimal number: from index 3, 1*1000 + 2*100 + 3*10 + 4 = 1234; from
// index 0, two digits 9, 0 give 90.
TEST(DigitGroup, ReadsTheSumOfEachDigitTimesItsPower) {
    const SaveValues values{9, 0, 0, 1, 2, 3, 4};
    EXPECT_EQ(digitsAt(values, 3, 4), 1234);
    EXPECT_EQ(digitsAt(values, 0, 2), 90);
}

// A group that would run past the last value yields nothing rather than a partial number: start 1
// with 3 digits needs index 3 of a 3-value list; an index equal to the size is also out.
TEST(DigitGroup, CutOffByTheEndOfTheFileReadsNothing) {
    const SaveValues values{1, 2, 3};
    EXPECT_EQ(digitsAt(values, 0, 3), 123);
    EXPECT_EQ(digitsAt(values, 1, 3), std::nullopt);
    EXPECT_EQ(digitsAt(values, 5, 1), std::nullopt);
    EXPECT_EQ(valueAt(values, 3), std::nullopt);
}

// No digit is capped while reading: 255*1000 + 255*100 + 255*10 + 255 = 283305.
TEST(DigitGroup, AByteAboveNineKeepsItsPlaceWeight) {
    // A damaged file; the callers cap the result.
    EXPECT_EQ(digitsAt(SaveValues{255, 255, 255, 255}, 0, 4), 255 * 1111);
}

} // namespace
} // namespace lcq
