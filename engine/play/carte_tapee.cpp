/*
 * Turns the letters typed for a card into a suit and a rank, using the suit letters of the
 * interface language and the rank letters that it shows.
 */
#include "play/carte_tapee.h"

namespace karvelto {

namespace {

// Clubs, diamonds, hearts, spades.
constexpr std::string_view kCouleursFrancaises = "TKCP";
constexpr std::string_view kCouleursAnglaises = "CDHS";

Suit CouleurDeLettre(char lettre, Langue langue) {
  const std::string_view lettres =
      langue == Langue::Francais ? kCouleursFrancaises : kCouleursAnglaises;
  const std::size_t i = lettres.find(lettre);
  // A suit is its place in the letter string plus one, so in English C gives 1 and S gives 4; 0
  // means no suit.
  return i == std::string_view::npos ? 0 : static_cast<Suit>(i + 1);
}

// Only the rank letters the language shows: a French K is the diamonds, never a king.
int HauteurDeLettre(char lettre, Langue langue) {
  for (Rank r = kDeux; r <= kAs; ++r) {
    if (RankLetterShown(r, langue) == std::string_view(&lettre, 1)) return r;
  }
  return -1;
}

}  // namespace

bool LettreDeCouleur(char lettre, Langue langue) {
  return CouleurDeLettre(lettre, langue) != 0;
}

LectureFrappe LitCarteTapee(std::string_view lettres, Langue langue) {
  // Anything but one or two letters is rejected; a single valid suit letter gives an incomplete
  // card whose rank is left at 0.
  if (lettres.empty() || lettres.size() > 2) return {};
  const Suit couleur = CouleurDeLettre(lettres[0], langue);
  if (couleur == 0) return {};
  if (lettres.size() == 1) return {Frappe::Incomplete, {couleur, 0}};
  const int hauteur = HauteurDeLettre(lettres[1], langue);
  if (hauteur < 0) return {};
  return {Frappe::Carte, {couleur, static_cast<Rank>(hauteur)}};
}

}  // namespace karvelto
