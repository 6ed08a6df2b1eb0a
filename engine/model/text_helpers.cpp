/*
 * Builds padded numbers, trick and point captions and shortened paths; PadByLength chooses the
 * padding from a text's length in code points.
 */
#include "model/text_helpers.h"

#include <initializer_list>

namespace karvelto {
namespace {

// Puts `count` spaces before `text`.
std::string PadLeft(std::string text, std::size_t count) {
  return std::string(count, ' ') + std::move(text);
}

// The captions line up in columns: a text of `shortest` characters gets pads[0] spaces before
// it, one character longer pads[1], and so on; other lengths stay as they are.
std::string PadByLength(std::string text, std::size_t shortest,
                        std::initializer_list<std::size_t> pads) {
  const std::size_t length = Utf8Length(text);
  // Lengths outside shortest to shortest + pads.size() - 1 come back unpadded: PadNumber4(7) pads
  // "7" by 3 spaces to "   7", while "12345" is 4 past the shortest and stays as it is.
  if (length < shortest || length - shortest >= pads.size()) return text;
  return PadLeft(std::move(text), *(pads.begin() + (length - shortest)));
}

std::string ReplaceFirst(std::string_view text, std::string_view word) {
  const std::size_t at = text.find(word);
  std::string out(text);
  // Only the first match is replaced and the match is case-sensitive; when the word is missing the
  // copy comes back unchanged.
  if (at != std::string_view::npos) out.replace(at, word.size(), "...");
  return out;
}

}  // namespace

std::size_t Utf8Length(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) {
    // A byte of the form 10xxxxxx continues a code point: "levée" has six bytes and counts five.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

std::string PadNumber4(std::int64_t n) {
  return PadByLength(std::to_string(n), 1, {3, 2, 1});
}

std::string PadNumber2(std::int64_t n) {
  return PadByLength(std::to_string(n), 1, {1});
}

std::string PadNumber7(std::int64_t n) {
  return PadByLength(std::to_string(n), 1, {6, 5, 4, 3, 1});
}

std::string TricksText(std::int64_t n, Langue langue) {
  std::string s = std::to_string(n);
  if (langue == Langue::Francais) {
    s += n <= 1 ? " levée" : " levées";
  } else {
    s += n <= 1 ? " trick" : " tricks";
  }
  // The trailing space counts toward the length: "1 levée " is 8 characters, so 3 spaces go before
  // it.
  return PadByLength(s + ' ', 8, {3, 2, 1});
}

std::string PointsText(std::int64_t n) {
  return PadByLength(std::to_string(n) + " Pts  ", 7, {5, 4, 3, 1});
}

std::string ShortenPath(std::string_view text, int mode) {
  switch (mode) {
    case 1:
      return ReplaceFirst(text, "AppData");
    case 2:
      return ReplaceFirst(text, "Roaming");
    case 3:
      return ReplaceFirst(text, "Karvelto");
    default: {
      // A path that ends in a separator gives an empty text.
      const std::size_t at = text.find_last_of("/\\");
      if (at == std::string_view::npos) return std::string(text);
      return std::string(text.substr(at + 1));
    }
  }
}

}  // namespace karvelto
