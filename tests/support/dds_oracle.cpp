/*
 * Translates this project's requests and deals into the reference solver's structures, calls it,
 * and maps the answers back. Seats and suits are renumbered through kRefSeat and RefSuit, and
 * ranks are shifted by two in both directions. Each entry point first makes sure the reference is
 * set up, and a nonzero return code becomes the error text with an empty or all -1 result.
 */
#include "dds_oracle.h"

#include <dds/dll.h>

#include <algorithm>
#include <mutex>

namespace karvelto::testing {

namespace {

// The reference numbers seats North, East, South, West from 0 and suits spades to clubs.
constexpr int kRefSeat[5] = {-1, 2, 3, 0, 1};
// Our suits 1..4 become 3..0, so suit 4 is the reference's spades; the mapping is its own inverse.
int RefSuit(Suit s) {
  return 4 - s;
}
Suit OurSuit(int refSuit) {
  return 4 - refSuit;
}

// call_once sets the reference up once even when several test threads arrive together.
void StartReference() {
  static std::once_flag once;
  std::call_once(once, [] { SetMaxThreads(0); });
}

std::string ReferenceError(int rc) {
  char text[80] = {};
  ErrorMessage(rc, text);
  return text;
}

}  // namespace

std::vector<CardValue> ReferenceCardValues(const Tdonne& position, std::string& error) {
  StartReference();

  deal dl{};
  const Strain strain = position.AtoutSolveur % 5;
  // The reference uses 4 for no trump.
  dl.trump = strain == kSansAtout ? 4 : RefSuit(strain);
  dl.first = kRefSeat[position.EntameurPli];
  for (int k = 0; k < 3; ++k) {
    const int suit = position.PliCouleur[k + 1];
    dl.currentTrickSuit[k] = suit == 0 ? 0 : RefSuit(suit);
    // Our ranks 0..12 become the reference's 2..14.
    dl.currentTrickRank[k] = suit == 0 ? 0 : position.PliHauteur[k + 1] + 2;
  }
  for (Seat p = 1; p <= 4; ++p) {
    for (Suit s = 1; s <= 4; ++s) {
      // Shifting each mask left by two puts rank r at bit r + 2, matching those ranks.
      dl.remainCards[kRefSeat[p]][RefSuit(s)] = static_cast<unsigned>(position.MainsSolveur[p][s])
                                                << 2;
    }
  }

  futureTricks fut{};
  const int rc = SolveBoard(dl, -1, 3, 1, &fut, 0);
  if (rc != RETURN_NO_FAULT) {
    error = ReferenceError(rc);
    return {};
  }

  std::vector<CardValue> cards;
  for (int i = 0; i < fut.cards; ++i) {
    const Suit suit = OurSuit(fut.suit[i]);
    cards.push_back({suit, fut.rank[i] - 2, fut.score[i]});
    for (int r = 2; r <= 14; ++r) {
      // `equals` marks lower cards worth the same as the listed one; each is listed on its own
      // with the same score.
      if (fut.equals[i] & (1 << r)) cards.push_back({suit, r - 2, fut.score[i]});
    }
  }
  // Higher suit first, then higher rank, giving suit 4 before suit 1 and aces first.
  std::sort(cards.begin(), cards.end(), [](const CardValue& a, const CardValue& b) {
    return a.suit != b.suit ? a.suit > b.suit : a.rank > b.rank;
  });
  return cards;
}

ReferenceTricksTable ReferenceTable(const DealMasks& deal, std::string& error) {
  StartReference();
  ReferenceTricksTable table{};
  for (auto& row : table) row.fill(-1);

  ddTableDeal dl{};
  int cardsPerHand = 0;
  for (Seat p = 1; p <= 4; ++p) {
    for (Suit s = 1; s <= 4; ++s) {
      dl.cards[kRefSeat[p]][RefSuit(s)] = static_cast<unsigned>(deal[p][s]) << 2;
      if (p == kSud) cardsPerHand += SuitLength(deal[p][s]);
    }
  }
  ddTableResults res{};
  const int rc = CalcDDtable(dl, &res);
  if (rc != RETURN_NO_FAULT) {
    error = ReferenceError(rc);
    return table;
  }
  // The reference counts the declarer's tricks as if the tricks already gone had all been his.
  const int gone = 13 - cardsPerHand;
  // Example: five-card hands mean 8 tricks gone, so a reference count of 11 becomes 3.
  for (Seat p = 1; p <= 4; ++p) {
    for (Strain s = kSansAtout; s <= kPique; ++s) {
      const int refStrain = s == kSansAtout ? 4 : RefSuit(s);
      table[p][s] = res.resTable[refStrain][kRefSeat[p]] - gone;
    }
  }
  return table;
}

std::vector<int> ReferencePar(const ReferenceTricksTable& table, int cas, std::string& error) {
  StartReference();
  ddTableResults res{};
  for (Seat p = 1; p <= 4; ++p) {
    for (Strain s = kSansAtout; s <= kPique; ++s) {
      res.resTable[s == kSansAtout ? 4 : RefSuit(s)][kRefSeat[p]] = table[p][s];
    }
  }
  // The reference numbers the cases none, both, North-South, East-West.
  constexpr int kRefVulnerable[] = {0, 2, 3, 1};
  parResults par{};
  // Our case 1 (North-South) maps to the reference's 2, case 2 to 3, case 3 (both) to 1.
  const int rc = Par(&res, &par, kRefVulnerable[cas]);
  if (rc != RETURN_NO_FAULT) {
    error = ReferenceError(rc);
    return {};
  }
  std::vector<int> scores;
  // The first three characters are skipped before the number, and a text starting with "EW" is
  // negated to North-South's side.
  for (const char* text : {par.parScore[0], par.parScore[1]}) {
    const std::string score(text);
    const int value = std::stoi(score.substr(3));
    scores.push_back(score.rfind("EW", 0) == 0 ? -value : value);
  }
  return scores;
}

}  // namespace karvelto::testing
