#pragma once
// The game lays out its texts by their Shift-JIS (code page 932) length: one byte for a half-width
// character, two for a full-width one.
#include <string_view>

namespace lcq {

// The CP932 byte length of a UTF-8 text, or -1 when the text is not valid UTF-8 or holds a
// character CP932 cannot write.
int cp932Length(std::string_view utf8);

// The x at which the ability banner starts a line of b CP932 bytes so that it stands centred in the
// 768-pixel window: a two-byte character advances 19 pixels. A text that has no CP932 length counts
// as empty.
int bannerCentreX(std::string_view utf8);

} // namespace lcq
