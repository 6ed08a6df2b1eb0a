// The assessment of a contract on random deals of the defenders' cards: the deals, the sample
// and its solving, the share of made deals, the histogram's geometry and the list of the deals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "batch/estimation_contrat.h"
#include "dds_oracle.h"

namespace karvelto {
namespace {

constexpr const char* kDonne =
    "N:AKT.J94.KJ42.T32 J98.K2.T96.AKJ87 Q63.QT6.A53.9654 7542.A8753.Q87.Q";

// Reads with any hand sizes, so the twelve-card hand of the refusal test can be read. A bad text
// is reported as a test failure, and its masks are still returned.
DealMasks Lue(const char* texte) {
  const DealTextResult lue = ReadDealText(texte, HandSizes::kAny);
  EXPECT_TRUE(lue.ok()) << lue.message;
  return lue.masks;
}

TEST(Assessment, DefendersHoldTheOther26CardsThirteenEach) {
  const DealMasks donne = Lue(kDonne);
  for (Seat declarant = kSud; declarant <= kEst; ++declarant) {
    // Each declarer starts from its own state value. The state is passed by reference, and the
    // reproducibility test below checks its value after the call.
    std::uint64_t etat = 1000 + static_cast<std::uint64_t>(declarant);
    const std::vector<DealMasks> echantillon = EchantillonDonnes(donne, declarant, 40, etat);
    // A sample of 40 holds 41 entries. Index 0 is left out of the checks, and the deals run from 1
    // to 40.
    ASSERT_EQ(echantillon.size(), 41u);
    for (int j = 1; j <= 40; ++j) {
      const DealMasks& d = echantillon[j];
      EXPECT_EQ(d[declarant], donne[declarant]);
      EXPECT_EQ(d[PartnerSeat[declarant]], donne[PartnerSeat[declarant]]);
      // Only the two defenders' hands may change. Each must come back with 13 of the 26 cards that
      // the declaring side does not hold.
      for (const Seat defenseur : Defenseurs(declarant)) {
        EXPECT_FALSE(SameSide(defenseur, declarant));
        EXPECT_EQ(HandLength(d[defenseur]), 13) << "deal " << j << " seat " << defenseur;
      }
      for (Suit s = 1; s <= 4; ++s) {
        // XOR gives kSuitFull when each card of the suit appears an odd number of times. With four
        // hands of 13 cards, that is 52 cards, so every card appears exactly once.
        EXPECT_EQ(d[1][s] ^ d[2][s] ^ d[3][s] ^ d[4][s], kSuitFull) << "every card once";
      }
    }
  }
}

TEST(Assessment, DefendersOfEachDeclarerFirstOneFirst) {
  // The order depends only on the declarer's side: West comes before East, and South before North.
  EXPECT_EQ(Defenseurs(kSud), (std::array<Seat, 2>{kOuest, kEst}));
  EXPECT_EQ(Defenseurs(kNord), (std::array<Seat, 2>{kOuest, kEst}));
  EXPECT_EQ(Defenseurs(kOuest), (std::array<Seat, 2>{kSud, kNord}));
  EXPECT_EQ(Defenseurs(kEst), (std::array<Seat, 2>{kSud, kNord}));
}

// Pinned: a change in the drawing or in the walk of the cards changes every sample.
TEST(Assessment, SeedGivesTheSameSample) {
  const DealMasks donne = Lue(kDonne);
  const struct {
    Seat declarant;
    std::uint64_t graine;
    const char* premiere;
    const char* seconde;
  } cas[] = {
      {kSud, 42, "N:AKT.J94.KJ42.T32 J984.K72.QT96.A8 Q63.QT6.A53.9654 752.A853.87.KQJ7",
       "N:AKT.J94.KJ42.T32 J97.AK87532..AKQ Q63.QT6.A53.9654 8542..QT9876.J87"},
      {kEst, 42, "N:AKQ3.T6.KJ54.T93 J98.K2.T96.AKJ87 T6.QJ94.A32.6542 7542.A8753.Q87.Q",
       "N:AKT.JT964.AK.965 J98.K2.T96.AKJ87 Q63.Q.J5432.T432 7542.A8753.Q87.Q"},
      // a zero seed is replaced, not stuck at the generator's fixed point
      {kNord, 0, "N:AKT.J94.KJ42.T32 92.7532.QT87.AK7 Q63.QT6.A53.9654 J8754.AK8.96.QJ8",
       "N:AKT.J94.KJ42.T32 52.AK873.Q876.J8 Q63.QT6.A53.9654 J9874.52.T9.AKQ7"},
  };
  for (const auto& c : cas) {
    std::uint64_t etat = c.graine;
    // Two deals per case keep the pinned texts short. They still check that the second draw
    // follows from the state the first draw left.
    const std::vector<DealMasks> echantillon = EchantillonDonnes(donne, c.declarant, 2, etat);
    EXPECT_EQ(WriteDealText(echantillon[1]), c.premiere) << c.declarant << " " << c.graine;
    EXPECT_EQ(WriteDealText(echantillon[2]), c.seconde) << c.declarant << " " << c.graine;
    std::uint64_t encore = c.graine;
    // Running again from the same seed must give the same sample and leave the state exactly where
    // the first run left it.
    EXPECT_EQ(EchantillonDonnes(donne, c.declarant, 2, encore), echantillon);
    EXPECT_EQ(encore, etat);
  }
}

TEST(Assessment, RefusedBeforeAnythingChanges) {
  const DealMasks donne = Lue(kDonne);
  const DealMasks douzeCartes = Lue("N:AKT.J94.KJ42.T3 ... Q63.QT6.A53.9654 ...");
  DealMasks enDouble = donne;  // North holds South's spades in place of its own
  enDouble[kNord][kPique] = donne[kSud][kPique];
  const struct {
    DealMasks donne;
    TContratEstime contrat;
    int taille;
    const char* message;
  } cas[] = {
      {donne, {4, kPique, kSud}, 0, "the sample size must be at least 1 deal (it is 0)"},
      {donne, {4, kPique, kSud}, -5, "the sample size must be at least 1 deal (it is -5)"},
      {donne, {0, kPique, kSud}, 10, "the contract's level must be 1 to 7"},
      {donne, {8, kPique, kSud}, 10, "the contract's level must be 1 to 7"},
      {donne, {4, 5, kSud}, 10, "the contract's strain is unknown"},
      {donne, {4, kPique, 0}, 10, "the declarer must be a seat"},
      {douzeCartes, {3, kSansAtout, kNord}, 10, "North's hand must hold 13 cards (it holds 12)"},
      {enDouble, {3, kSansAtout, kSud}, 10, "a card is in both hands of the declaring side"},
  };
  for (const auto& c : cas) {
    VariablesGlobales vg;
    // TailleLot, the stored sample and the state hold marker values, so the checks below show that
    // a refused request changes none of them.
    vg.TailleLot = 7;
    std::uint64_t etat = 99;
    // Each refusal is the returned text. The cases cover a size of zero or below, a level outside
    // 1 to 7, strain 5, seat 0, a short hand, and a card held twice by the declaring side.
    EXPECT_EQ(EstimeContrat(vg, c.donne, c.contrat, c.taille, etat), c.message);
    EXPECT_EQ(vg.TailleLot, 7);
    EXPECT_TRUE(vg.DonnesLot.empty());
    EXPECT_TRUE(vg.PlisLot.empty());
    EXPECT_EQ(etat, 99u);
  }
}

TEST(Assessment, PercentageIsTruncated) {
  const struct {
    int reussies, taille, pourcentage;
  } cas[] = {{2, 3, 66}, {1, 3, 33}, {3, 3, 100}, {0, 7, 0}, {63, 100, 63}, {1, 0, 0}, {1, -2, 0}};
  for (const auto& c : cas) {
    EXPECT_EQ(PourcentageReussite(c.reussies, c.taille), c.pourcentage)
        << c.reussies << "/" << c.taille;
  }
  // The sentence comes from the built language texts, so the same count gives the English or the
  // French line with the same truncated 66.
  LanguageTexts anglais;
  LanguageTexts francais;
  BuildLanguageTexts(anglais, kMotAnglais);
  BuildLanguageTexts(francais, kMotFrancais);
  EXPECT_EQ(LigneReussite(anglais, 2, 3), " The contract makes in 66% of the deals");
  EXPECT_EQ(LigneReussite(francais, 2, 3), " Le contrat est atteint dans 66% des donnes");
}

TEST(Assessment, WilsonIntervalStaysInsideTheRates) {
  const struct {
    int reussies, taille;
    double bas, haut;
    const char* texte;
  } cas[] = {
      {63, 100, 53.2205, 71.8176, " (95 %: 53–72 %)"},
      {0, 10, 0, 27.7533, " (95 %: 0–28 %)"},
      {10, 10, 72.2467, 100, " (95 %: 72–100 %)"},
      {2, 3, 20.7660, 93.8508, " (95 %: 21–94 %)"},
      {0, 0, 0, 0, " (95 %: 0–0 %)"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.reussies << "/" << c.taille);
    // Wilson bounds are in percent and stay within 0 to 100. For example, 63 of 100 gives about
    // 53.22 to 71.82, shown rounded to whole numbers as 53–72, and 10 of 10 reaches exactly 100.
    // An empty sample gives 0 to 0.
    const IntervalleReussite i = IntervalleWilson(c.reussies, c.taille);
    EXPECT_NEAR(i.bas, c.bas, 1e-3);
    EXPECT_NEAR(i.haut, c.haut, 1e-3);
    EXPECT_EQ(TexteIntervalle(i), c.texte);
  }
}

// Builds a 1-based trick list like a solved sample: a placeholder 0 at index 0, then n copies of t
// for each pair. For example, {{9, 30}, {10, 70}} gives 101 entries.
std::vector<std::uint16_t> Resultats(const std::vector<std::pair<int, int>>& comptes) {
  std::vector<std::uint16_t> plis{0};
  for (const auto& [t, n] : comptes) plis.insert(plis.end(), static_cast<std::size_t>(n), t);
  return plis;
}

TEST(Assessment, HistogramTwoBarsRedThenGreen) {
  // 4 spades, 100 deals: 30 of 9 tricks and 70 of 10.
  const std::vector<std::uint16_t> plis = Resultats({{9, 30}, {10, 70}});
  // Four spades need 10 tricks, so the 9-trick bar is a failure drawn in kCouleurChute, and only
  // the 70 deals of 10 tricks count as made.
  const THistogramme h = FaitHistogramme(plis, 100, 4);
  EXPECT_EQ(h.premier, 9);
  EXPECT_EQ(h.dernier, 10);
  EXPECT_EQ(h.largeurBarre, 66);  // 397 / 6 rounded
  EXPECT_EQ(h.gaucheBarres, 130);
  ASSERT_EQ(h.barres.size(), 2u);
  const TBarreHisto& neuf = h.barres[0];
  const TBarreHisto& dix = h.barres[1];
  // The two bars sit side by side, from 130 to 196 and from 196 to 262, so the pair is centred on
  // 196.
  EXPECT_EQ(neuf.gauche, 130);
  EXPECT_EQ(neuf.droite, 196);
  EXPECT_EQ(dix.gauche, 196);
  EXPECT_EQ(dix.droite, 262);
  // The tallest bar is 200 high. The other bar is scaled by its count: 30 × 200 / 70 ≈ 85.7.
  EXPECT_DOUBLE_EQ(dix.hauteur, 200);
  EXPECT_DOUBLE_EQ(dix.haut, 20);
  EXPECT_NEAR(neuf.hauteur, 30 * 200.0 / 70, 1e-9);
  EXPECT_EQ(neuf.couleur, kCouleurChute);
  EXPECT_FALSE(neuf.reussi);
  EXPECT_EQ(dix.couleur, kCouleurReussite);
  EXPECT_EQ(h.reussies, 70);
  EXPECT_EQ(neuf.etiquette.texte, " 9");
  EXPECT_EQ(dix.etiquette.texte, "10");
  EXPECT_EQ(neuf.etiquette.gauche, 320 + 130);
  EXPECT_EQ(neuf.etiquette.haut, 232 + 220 + 16);
  EXPECT_EQ(neuf.etiquette.largeur, 66);
  EXPECT_EQ(neuf.etiquette.hauteur, 15);
}

TEST(Assessment, HistogramShapes) {
  const struct {
    const char* nom;
    std::vector<std::pair<int, int>> comptes;
    int niveau;
    int largeur, gauche;
    std::vector<int> plisDesBarres;
    double unite;
    int reussies;
  } cas[] = {
      // one count of tricks: one bar centred on 196
      {"single", {{8, 5}}, 2, 79, 157, {8}, 40, 5},
      // a gap gets its empty bar
      {"gap", {{7, 1}, {10, 3}}, 1, 50, 96, {7, 8, 9, 10}, 200.0 / 3, 4},
      // deals without a trick draw no bar but count for the tallest
      {"zero tricks", {{0, 4}, {1, 2}, {2, 1}}, 1, 66, 130, {1, 2}, 50, 0},
      {"three bars", {{11, 1}, {12, 2}, {13, 1}}, 6, 57, 111, {11, 12, 13}, 100, 3},
      {"nothing", {{0, 3}}, 1, 0, 0, {}, 0, 0},
  };
  for (const auto& c : cas) {
    const std::vector<std::uint16_t> plis = Resultats(c.comptes);
    // The sample size is the list length less the placeholder at index 0.
    const THistogramme h = FaitHistogramme(plis, static_cast<int>(plis.size()) - 1, c.niveau);
    EXPECT_EQ(h.largeurBarre, c.largeur) << c.nom;
    EXPECT_EQ(h.gaucheBarres, c.gauche) << c.nom;
    std::vector<int> plisDesBarres;
    for (const TBarreHisto& b : h.barres) plisDesBarres.push_back(b.plis);
    EXPECT_EQ(plisDesBarres, c.plisDesBarres) << c.nom;
    EXPECT_DOUBLE_EQ(h.uniteHauteur, c.unite) << c.nom;
    EXPECT_EQ(h.reussies, c.reussies) << c.nom;
  }
}

TEST(Assessment, RandomDealsListSummaryThenDiagrams) {
  // Index 0 of both the deals and the tricks is a placeholder, as in a solved sample, so one deal
  // of 9 tricks is listed.
  const std::vector<DealMasks> donnes = {
      DealMasks{}, Lue("N:AKT.J94.KJ42.T32 J98.K2.T96.AKJ87 Q63.QT6.A53.9654 7542.A8753.Q87.Q")};
  const std::vector<std::uint16_t> plis = {0, 9};
  const std::vector<std::string> anglais = ListeDonnesAleatoires(donnes, plis, 1, Langue::Anglais);
  // The summary line lists South, West, North and East, each from clubs to spades, then the
  // tricks. The diagram puts North on top, West on the left, East on the right and South below,
  // with spades first. A line of 52 equals signs closes the deal.
  const std::vector<std::string> attendu = {
      " A. Summary dislay",
      "",
      "     1  9654.A53.QT6.Q63 - Q.Q87.A8753.7542 - T32.KJ42.J94.AKT - AKJ87.T96.K2.J98   9",
      "",
      " B. Classical display",
      "",
      "   1   9",
      "              AKT",
      "              J94",
      "              KJ42",
      "              T32",
      "7542                        J98",
      "A8753                       K2",
      "Q87                         T96",
      "Q                           AKJ87",
      "              Q63",
      "              QT6",
      "              A53",
      "              9654",
      "",
      std::string(52, '='),
  };
  EXPECT_EQ(anglais, attendu);

  // French letters, and a void in the diagram.
  const std::vector<DealMasks> avecChicane = {
      DealMasks{}, Lue("N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432")};
  const std::vector<std::string> francais =
      ListeDonnesAleatoires(avecChicane, {0, 13}, 1, Langue::Francais);
  ASSERT_GE(francais.size(), 12u);
  // The French texts use R, D, V and X in place of K, Q, J and T, and a void is drawn as five
  // dashes.
  EXPECT_EQ(francais[0], " A. Affichage résumé");
  EXPECT_EQ(francais[2],
            "     1  .ARDVX98765432.. - ARDVX98765432... - ...ARDVX98765432 - "
            "..ARDVX98765432.  13");
  EXPECT_EQ(francais[4], " B. Affichage classique");
  EXPECT_EQ(francais[7], "              ARDVX98765432");
  EXPECT_EQ(francais[8], "              -----");
  EXPECT_EQ(francais[11], "-----                       -----");
}

// The one test that solves full deals: a tiny sample, checked deal by deal on the reference.
TEST(Assessment, SmallSampleSolvedDealByDeal) {
  VariablesGlobales vg;
  InitialiseVariablesGlobales(vg);
  vg.nombreTravailleurs = 2;
  const DealMasks donne = Lue(kDonne);
  const TContratEstime contrat{1, kSansAtout, kOuest};
  std::uint64_t etat = 7;
  // An empty text means the request was accepted. The sample then holds 3 deals and 4 trick
  // entries, index 0 being the placeholder.
  ASSERT_EQ(EstimeContrat(vg, donne, contrat, 3, etat), "");
  ASSERT_EQ(vg.TailleLot, 3);
  ASSERT_EQ(vg.PlisLot.size(), 4u);
  for (int j = 1; j <= 3; ++j) {
    std::string erreur;
    const testing::ReferenceTricksTable reference =
        testing::ReferenceTable(vg.DonnesLot[j], erreur);
    ASSERT_TRUE(erreur.empty()) << erreur;
    // Each stored trick count must equal the reference's tricks for West in no trump on that very
    // stored deal.
    EXPECT_EQ(vg.PlisLot[j], reference[kOuest][kSansAtout]) << WriteDealText(vg.DonnesLot[j]);
  }
  // Whatever bars are drawn, the histogram's counts must add up to the 3 deals solved.
  const THistogramme h = FaitHistogramme(vg.PlisLot, 3, contrat.niveau);
  int somme = 0;
  for (const int n : h.comptes) somme += n;
  EXPECT_EQ(somme, 3);
}

}  // namespace
}  // namespace karvelto
