// Cards typed at the keyboard in each language's letters.
#include <gtest/gtest.h>

#include "play/carte_tapee.h"

namespace karvelto {
namespace {

TEST(CarteTapee, SuitThenRankInTheLettersOfTheLanguage) {
  const struct {
    const char* lettres;
    Langue langue;
    Frappe etat;
    CarteJeu carte;
  } cas[] = {
      {"PA", Langue::Francais, Frappe::Carte, {kPique, kAs}},
      {"SA", Langue::Anglais, Frappe::Carte, {kPique, kAs}},
      {"KR", Langue::Francais, Frappe::Carte, {kCarreau, kRoi}},
      {"DK", Langue::Anglais, Frappe::Carte, {kCarreau, kRoi}},
      {"CX", Langue::Francais, Frappe::Carte, {kCoeur, kDix}},
      {"HT", Langue::Anglais, Frappe::Carte, {kCoeur, kDix}},
      {"T2", Langue::Francais, Frappe::Carte, {kTrefle, kDeux}},
      {"CV", Langue::Francais, Frappe::Carte, {kCoeur, kValet}},
      {"P", Langue::Francais, Frappe::Incomplete, {kPique, 0}},
      {"D", Langue::Anglais, Frappe::Incomplete, {kCarreau, 0}},
      // The other language's letters begin nothing: S is no French suit, P no English one,
      // and the French king is no English rank.
      {"SA", Langue::Francais, Frappe::Rejetee, {}},
      {"PA", Langue::Anglais, Frappe::Rejetee, {}},
      {"SR", Langue::Anglais, Frappe::Rejetee, {}},
      {"PK", Langue::Francais, Frappe::Rejetee, {}},
      {"D", Langue::Francais, Frappe::Rejetee, {}},
      {"", Langue::Anglais, Frappe::Rejetee, {}},
      {"SAK", Langue::Anglais, Frappe::Rejetee, {}},
      {"S1", Langue::Anglais, Frappe::Rejetee, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lettres);
    const LectureFrappe l = LitCarteTapee(c.lettres, c.langue);
    EXPECT_EQ(l.etat, c.etat);
    if (c.etat != Frappe::Rejetee) {
      EXPECT_EQ(l.carte, c.carte);
    }
  }
}

}  // namespace
}  // namespace karvelto
