#include "model/text_helpers.h"

namespace karvelto {
namespace {

// Puts `count` spaces before `text`.
std::string PadLeft(std::string text, std::size_t count) {
  return std::string(count, ' ') + std::move(text);
}

std::string ReplaceFirst(std::string_view text, std::string_view word) {
  const std::size_t at = text.find(word);
  std::string out(text);
  if (at != std::string_view::npos) out.replace(at, word.size(), "...");
  return out;
}

}  // namespace

std::size_t Utf8Length(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

std::string PadNumber4(std::int64_t n) {
  std::string s = std::to_string(n);
  switch (s.size()) {
    case 1:
      return PadLeft(std::move(s), 3);
    case 2:
      return PadLeft(std::move(s), 2);
    case 3:
      return PadLeft(std::move(s), 1);
    default:
      return s;
  }
}

std::string PadNumber2(std::int64_t n) {
  std::string s = std::to_string(n);
  return s.size() == 1 ? PadLeft(std::move(s), 1) : s;
}

std::string PadNumber7(std::int64_t n) {
  std::string s = std::to_string(n);
  switch (s.size()) {
    case 1:
      return PadLeft(std::move(s), 6);
    case 2:
      return PadLeft(std::move(s), 5);
    case 3:
      return PadLeft(std::move(s), 4);
    case 4:
      return PadLeft(std::move(s), 3);
    case 5:
      return PadLeft(std::move(s), 1);
    default:
      return s;
  }
}

std::string TricksText(std::int64_t n, Langue langue) {
  std::string s = std::to_string(n);
  if (langue == Langue::Francais) {
    s += n <= 1 ? " levée" : " levées";
  } else {
    s += n <= 1 ? " trick" : " tricks";
  }
  s += ' ';
  switch (Utf8Length(s)) {
    case 8:
      return PadLeft(std::move(s), 3);
    case 9:
      return PadLeft(std::move(s), 2);
    case 10:
      return PadLeft(std::move(s), 1);
    default:
      return s;
  }
}

std::string PointsText(std::int64_t n) {
  std::string s = std::to_string(n) + " Pts  ";
  switch (s.size()) {
    case 7:
      return PadLeft(std::move(s), 5);
    case 8:
      return PadLeft(std::move(s), 4);
    case 9:
      return PadLeft(std::move(s), 3);
    case 10:
      return PadLeft(std::move(s), 1);
    default:
      return s;
  }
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
      const std::size_t at = text.find_last_of("/\\");
      if (at == std::string_view::npos) return std::string(text);
      return std::string(text.substr(at + 1));
    }
  }
}

}  // namespace karvelto
