// A play engine on a deal or an end position, with English texts and its own solver.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "model/deal.h"
#include "play/jeu.h"

namespace karvelto::testing {

class PlayFixture : public ::testing::Test {
 protected:
  PlayFixture() {
    InitialiseVariablesGlobales(*vg);
    vg->langue = std::string(kMotAnglais);
    BuildLanguageTexts(vg->textes, vg->langue);
  }

  static DealMasks Hands(const std::string& text) {
    const DealTextResult deal = ReadDealText(text);
    EXPECT_TRUE(deal.ok()) << text << ": " << deal.message;
    return deal.masks;
  }

  // A validated contract: `numero` is the contract button, 5 * (level - 1) + 1..5.
  std::unique_ptr<JeuContrat> Contract(const std::string& deal, Seat declarant, int numero) {
    auto jeu = std::make_unique<JeuContrat>(GenreJeu::Donne, *vg, *solveur);
    jeu->ChargeDonne(Hands(deal));
    EXPECT_TRUE(jeu->ChoixJoueur(declarant));
    EXPECT_TRUE(jeu->ChoixContrat(numero));
    EXPECT_TRUE(jeu->Valide());
    return jeu;
  }

  // An end position analysed from `main` on lead; `atout` 1..4, 5 for no trump.
  std::unique_ptr<JeuContrat> Puzzle(const DealMasks& hands, Seat main, int atout) {
    int cards = 0;
    for (Suit s = 1; s <= 4; ++s) cards += SuitLength(hands[kSud][s]);
    auto jeu = std::make_unique<JeuContrat>(GenreJeu::Puzzle, *vg, *solveur);
    jeu->ChargePuzzle(hands, cards);
    jeu->etat.declarant = main;
    jeu->etat.atout = atout;
    jeu->Remplit();
    return jeu;
  }

  // Plays "SA H2 ..." by click; every card must be accepted.
  static void PlayCards(JeuContrat& jeu, const std::string& cards) {
    std::istringstream in(cards);
    for (std::string w; in >> w;) {
      const Suit suit = static_cast<Suit>(std::string("?CDHS").find(w[0]));
      const Rank rank = RankFromChar(w[1]);
      ASSERT_TRUE(jeu.PoseCarteManuel(suit, rank)) << "card " << w << " refused";
    }
  }

  std::unique_ptr<VariablesGlobales> vg = std::make_unique<VariablesGlobales>();
  std::unique_ptr<SolveurDoubleMort> solveur = std::make_unique<SolveurDoubleMort>();
};

}  // namespace karvelto::testing
