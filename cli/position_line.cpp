/*
 * Turns one text line into a solver request. It splits the line into words and reads the hands
 * still held, the strain and the leader. It then replays up to three cards already on the table,
 * checking each against the hands and the suit led. Any failure returns only an error message and
 * a default request. After the replay, each hand's remaining cards plus the card it played must
 * give four equal, nonzero counts.
 */
#include "position_line.h"

#include <cctype>
#include <vector>

#include "model/deal.h"
#include "model/text_helpers.h"
#include "words.h"

namespace karvelto::cli {

namespace {

// Runs of whitespace separate words, so leading, trailing or doubled spaces yield no empty words,
// and a blank line yields none at all.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    const std::size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

constexpr char kSuitLetters[] = {'?', 'C', 'D', 'H', 'S'};

}  // namespace

std::string CardName(Suit suit, Rank rank) {
  return std::string(1, kSuitLetters[suit]) + RankLetter(rank);
}

PositionLine ReadPositionLine(std::string_view line) {
  PositionLine out;
  // Every error path goes through here, so a failed result never carries a half-filled request.
  const auto fail = [&out](std::string why) {
    out.requete = Tdonne{};
    out.error = std::move(why);
    return out;
  };

  const std::vector<std::string> words = SplitWords(line);
  // Four hand words plus strain and leader make six words at least, and each played card adds one.
  if (words.size() < 6) return fail("expected DEAL STRAIN LEADER [CARD...]");
  if (words.size() > 9) return fail("at most three cards can be on the table");

  // The hands are rejoined for ReadDealText with any hand size allowed, because equal sizes are
  // only checked below, once the played cards are back in their hands.
  const std::string dealText = words[0] + ' ' + words[1] + ' ' + words[2] + ' ' + words[3];
  const DealTextResult deal = ReadDealText(dealText, HandSizes::kAny);
  if (!deal.ok()) return fail(deal.message);

  const int strain = StrainFromWord(words[4]);
  if (strain < 0) return fail("unknown strain '" + words[4] + "' (N S H D C)");
  const Seat leader = SeatFromWord(words[5]);
  if (leader == 0) return fail("unknown leader '" + words[5] + "' (N E S W)");

  Tdonne& req = out.requete;
  req.AtoutSolveur = static_cast<std::uint8_t>(strain);
  req.EntameurPli = static_cast<std::uint8_t>(leader);
  req.MainsSolveur = deal.masks;

  // Put the trick back together card by card so that every fault names the card at fault.
  DealMasks table{};
  Seat seat = leader;
  Suit led = 0;
  for (std::size_t k = 6; k < words.size(); ++k) {
    const std::string& w = words[k];
    // A card is exactly two characters, so a word such as H10 fails here.
    const Suit suit = w.size() == 2 ? SuitFromLetter(w[0]) : 0;
    const Rank rank = w.size() == 2 ? RankFromLetter(std::string(1, w[1])) : -1;
    if (suit == 0 || rank < 0) return fail("'" + w + "' is not a card (suit S H D C, then rank)");
    const std::string name = CardName(suit, rank);
    const auto bit = static_cast<SuitMask>(1u << rank);
    for (Seat p = 1; p <= 4; ++p) {
      if (deal.masks[p][suit] & bit) return fail("card " + name + " is on the table and in a hand");
    }
    for (Seat p = 1; p <= 4; ++p) {
      if (table[p][suit] & bit) return fail("card " + name + " is on the table twice");
    }
    if (led == 0) {
      led = suit;
    } else if (suit != led && deal.masks[seat][led] != 0) {
      return fail("revoke: " + name + " played while holding the suit led");
    }
    table[seat][suit] |= bit;
    // Table cards fill request slots 1 to 3: the word at index 6 goes to place 1.
    const int place = static_cast<int>(k - 5);
    req.PliCouleur[place] = static_cast<std::uint8_t>(suit);
    req.PliHauteur[place] = static_cast<std::uint8_t>(rank);
    seat = NextSeat[seat];
  }

  // With the trick's cards back in their hands, the four hands must be the same size.
  int counts[5] = {};
  for (Seat p = 1; p <= 4; ++p) {
    // For example, a leader who played one card and holds three more counts 4, and so do the
    // others if each still holds four.
    for (Suit s = 1; s <= 4; ++s) counts[p] += CardCountTable[deal.masks[p][s] | table[p][s]];
  }
  if (counts[1] != counts[2] || counts[1] != counts[3] || counts[1] != counts[4]) {
    std::string detail;
    for (Seat p : {kNord, kEst, kSud, kOuest}) {
      detail += std::string(detail.empty() ? "" : ", ") + "NESW"[(p + 1) % 4] + " " +
                std::to_string(counts[p]);
    }
    return fail("wrong card counts with the trick put back: " + detail);
  }
  if (counts[1] == 0) return fail("no cards left to play");
  return out;
}

}  // namespace karvelto::cli
