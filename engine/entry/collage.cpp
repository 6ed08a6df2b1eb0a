/*
 * Reads the cards of a pasted deal, either a bare Deal value, quoted or not, or PBN text whose
 * first board with a readable Deal tag is taken.
 */
#include "entry/collage.h"

#include <string>

#include "pbn/lecture_pbn.h"

namespace karvelto {

namespace {

std::string_view SansBlancs(std::string_view t) {
  constexpr std::string_view kBlancs = " \t\r\n";
  const auto debut = t.find_first_not_of(kBlancs);
  if (debut == std::string_view::npos) return {};
  return t.substr(debut, t.find_last_not_of(kBlancs) - debut + 1);
}

std::optional<CardGrid> LitDeal(std::string_view valeur) {
  CardGrid grille{};
  const LectureDeal lu = LitValeurDeal(valeur, grille);
  // A value in which no hand holds a card counts as no deal.
  if (lu.etat == EtatDeal::kCorrompu || lu.cartesParMain == 0) return std::nullopt;
  return grille;
}

}  // namespace

std::optional<CardGrid> DonneCollee(std::string_view texte) {
  const std::string utf8 = VersUtf8(texte);
  std::string_view t = SansBlancs(utf8);
  // A leading three-byte mark is dropped and the rest trimmed again, so blanks after it do not
  // hide the '['.
  if (t.starts_with("\xEF\xBB\xBF")) t = SansBlancs(t.substr(3));
  if (t.starts_with('[')) {
    for (const PartiePbn& partie : LitPartiesPbn(t)) {
      if (const TagPbn* deal = partie.Tag("Deal")) {
        if (auto grille = LitDeal(deal->valeur)) return grille;
      }
    }
    return std::nullopt;
  }
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"')
    t = SansBlancs(t.substr(1, t.size() - 2));
  return LitDeal(t);
}

}  // namespace karvelto
