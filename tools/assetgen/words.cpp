/*
 * Holds the pass's texts and a flag that words() raises. useTexts keeps only non-Japanese texts
 * and clears the flag, and takeWordsDrawn reads the flag and clears it.
 */
#include "words.h"

#include "canvas.h"

namespace assetgen {

namespace {

const lcq::Texts* gTexts = nullptr;
bool gWordsDrawn = false;

} // namespace

void useTexts(const lcq::Texts* texts) {
    gTexts = texts && !texts->japanese() ? texts : nullptr;
    gWordsDrawn = false;
}

bool drawingTranslation() {
    return gTexts != nullptr;
}

std::string words(const lcq::Msg& m) {
    gWordsDrawn = true;
    return std::string(gTexts ? (*gTexts)(m) : m.ja);
}

int fittedSize(const std::string& text, int size, const int width) {
    // The size stops at 6 even when the text is still too wide.
    while (size > 6 && Canvas::textWidth(text, size) > width)
        --size;
    return size;
}

bool takeWordsDrawn() {
    const bool drawn = gWordsDrawn;
    gWordsDrawn = false;
    return drawn;
}

} // namespace assetgen
