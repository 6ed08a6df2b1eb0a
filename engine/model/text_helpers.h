// Number padding, trick and point captions, and path shortening for the sheets' captions.
//
// Texts are UTF-8. Where a caption's length decides its padding (TricksText), it counts
// characters (code points), not bytes, so "levée" is five characters long.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/cards.h"

namespace karvelto {

// Number of code points of a UTF-8 text (continuation bytes are not counted).
std::size_t Utf8Length(std::string_view text);

// Decimal text right-aligned in 4 characters: 3 spaces before a text of length 1, 2 before
// length 2, 1 before length 3, none otherwise. (A minus sign counts as a character.)
std::string PadNumber4(std::int64_t n);
// Decimal text with one space before it when it is one character long.
std::string PadNumber2(std::int64_t n);
// Decimal text with 6, 5, 4, 3 or 1 spaces before it when it is 1, 2, 3, 4 or 5 characters
// long (so 5 digits give 6 characters: the captions' columns rely on it); longer texts stay.
std::string PadNumber7(std::int64_t n);

// n, the trick word (" levée"/" trick" when n <= 1, " levées"/" tricks" when n > 1) and a
// space; then 3, 2 or 1 spaces before a result of 8, 9 or 10 characters (11 and more stay).
std::string TricksText(std::int64_t n, Langue langue);
// n followed by " Pts  "; then 5, 4, 3 or 1 spaces before a result of 7, 8, 9 or 10
// characters (11 and more stay).
std::string PointsText(std::int64_t n);

// Mode 1: the first "AppData" replaced by "..."; mode 2: the first "Roaming"; mode 3: the
// first "Karvelto"; the text is unchanged when the word is absent. Any other mode: the text
// after the last path separator ("/" or "\"), or the whole text when there is none.
std::string ShortenPath(std::string_view text, int mode);

}  // namespace karvelto
