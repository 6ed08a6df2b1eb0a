// The result of a contract played to the end, as the five lines of the results box: the tricks
// made and the outcome, then the points in four settings (not vulnerable, vulnerable, and both
// doubled). The box uses a fixed-pitch font: the numbers are right-aligned to line up.
#pragma once

#include <array>
#include <string>

#include "model/cards.h"
#include "text/language_texts.h"

namespace karvelto {

struct ResultatContrat {
  int plisNordSud = 0;
  int plisEstOuest = 0;
  std::array<std::string, 5> lignes;
};

// `gagnants` [trick 1..13]: the seat that won each trick. The declarer's side made the contract
// of `niveau` in `atout` or went down; the points are those of the side that scores them, shown
// positive.
ResultatContrat AfficheScore(const std::array<Seat, 14>& gagnants, Seat declarant, Strain atout,
                             int niveau, const LanguageTexts::Score& textes);

}  // namespace karvelto
