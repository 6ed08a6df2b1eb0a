#include "deal_input.h"

#include <cctype>

namespace karvelto::cli {

namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// The value of a [Deal "..."] tag that opens the line; an error when the quotes do not close.
bool DealTagValue(std::string_view line, DealInput& deal) {
  constexpr std::string_view kTag = "[Deal ";
  if (line.substr(0, kTag.size()) != kTag) return false;
  const auto open = line.find('"');
  const auto close = open == std::string_view::npos ? open : line.find('"', open + 1);
  if (close == std::string_view::npos) {
    deal = DealInput{};
    deal.text = std::string(line);
    deal.error = "a Deal tag without its quoted value";
    return true;
  }
  deal = ReadDeal(line.substr(open + 1, close - open - 1));
  return true;
}

}  // namespace

bool IsPbnFile(std::string_view file) {
  if (file.size() < 4) return false;
  std::string ext(file.substr(file.size() - 4));
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".pbn";
}

DealInput ReadDeal(std::string_view text) {
  DealInput deal;
  deal.text = std::string(text);
  const DealTextResult read = ReadDealText(text);
  if (!read.ok()) {
    deal.error = read.message;
  } else if (read.cardsPerHand == 0) {
    deal.error = "no cards to play";
  } else {
    deal.masks = read.masks;
    deal.cardsPerHand = read.cardsPerHand;
  }
  return deal;
}

bool DealReader::Next(DealInput& deal) {
  std::string line;
  while (std::getline(in_, line)) {
    const std::string_view trimmed = Trim(line);
    if (pbn_) {
      if (DealTagValue(trimmed, deal)) return true;
      continue;
    }
    if (trimmed.empty() || trimmed[0] == '#') continue;
    deal = ReadDeal(trimmed);
    return true;
  }
  return false;
}

}  // namespace karvelto::cli
