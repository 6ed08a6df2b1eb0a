// What a paste on the entry sheet takes: the deal strings and the boards that people copy from
// files, mails and web pages, and nothing from a text that holds no deal.
#include "entry/collage.h"

#include <gtest/gtest.h>

#include <string>

#include "../pbn/donnes_exemple.h"
#include "pbn/pbn_texte.h"

namespace karvelto {
namespace {

std::string Texte(const std::optional<CardGrid>& grille) {
  return grille ? ValeurDeal(MasksFromGrid(*grille), false) : "none";
}

TEST(DonneCollee, DealStringsAndBoards) {
  const std::string deal(testing::kDeal1);
  const std::string attendu = Texte(DonneCollee(deal));
  ASSERT_NE(attendu, "none");
  struct Cas {
    const char* nom;
    std::string texte;
  };
  const Cas memes[] = {
      {"the deal string with blanks and a line end", "  " + deal + "\r\n"},
      {"in quotes", "\"" + deal + "\""},
      {"with a byte-order mark", "\xEF\xBB\xBF" + deal},
      {"from another first seat",
       "E:QT2.KT876.AQ986. A9876.A43.T53.J8 KJ4.QJ5.J7.AQ976 53.92.K42.KT5432"},
      {"a board copied from a file",
       "[Event \"Club\"]\r\n[Board \"4\"]\r\n[Dealer \"W\"]\r\n[Deal \"" + deal +
           "\"]\r\n[Vulnerable \"All\"]\r\n"},
      {"the first board of several with a deal",
       "[Board \"1\"]\n[Deal \"N:not a deal\"]\n\n[Board \"2\"]\n[Deal \"" + deal +
           "\"]\n\n[Board \"3\"]\n[Deal \"" + std::string(testing::kDeal2) + "\"]\n"},
  };
  for (const Cas& c : memes) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Texte(DonneCollee(c.texte)), attendu);
  }

  // Hands not given stay empty, as if the others had been dragged into place.
  const auto partielle = DonneCollee("N:AKQJ.T98.765.432 - - -");
  ASSERT_TRUE(partielle.has_value());
  EXPECT_EQ(HandLength(MasksFromGrid(*partielle)[kNord]), 13);
  EXPECT_EQ(HandLength(MasksFromGrid(*partielle)[kSud]), 0);
}

TEST(DonneCollee, NothingFromATextWithoutADeal) {
  const char* cas[] = {
      "",
      "   \n",
      "Hello partner, what did you lead?",
      "N:AKQ.JT9.876.5432 AKQ.JT9.876.5432 - -",  // a card in two hands
      "N:AKQJT98765432A... - - -",                // fourteen cards
      "N:- - - -",                                // no card at all
      "[Event \"Club\"]\n[Board \"1\"]\n",        // a board without a deal
      "[Deal \"N:XYZ\"]",
  };
  for (const char* t : cas) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(DonneCollee(t).has_value());
  }
}

}  // namespace
}  // namespace karvelto
