// The rules of play of both analysis sheets, on deals and end positions small enough to solve
// at once.
#include <filesystem>
#include <random>

#include "play_fixture.h"
#include "random_positions.h"

namespace karvelto::testing {
namespace {

// South declares in no trump. West leads a spade, which North wins twice; West wins the next
// two tricks with small hearts. West, on lead with 9 cards left, then takes three top hearts
// whatever happens, and the clubs of South take the rest.
constexpr const char* kDefenceOnLead =
    "N:AKQJT987654.75.. ..AKQJT98765432. .JT6432..AKQJT98 32.AKQ98..765432";
// These are the 16 cards of the first four tricks of kDefenceOnLead, each written as suit then
// rank and separated by single spaces.
constexpr const char* kFirstFourTricks = "S3 SA D2 H2 SK D3 H3 S2 H7 D4 H4 H9 H8 H5 D5 H6";

// Each hand holds one whole suit: North the clubs, East the diamonds, South the spades, West
// the hearts.
constexpr const char* kOneSuitEach =
    "N:...AKQJT98765432 ..AKQJT98765432. AKQJT98765432... .AKQJT98765432..";

using PlayRules = PlayFixture;

// GagnantPli(5) judges the trick held in jeu[5..8]. It stores the winner's 1-based place in
// positionGagnante[2] and returns the winner's seat, which must also be the seat on lead at card
// 9.
TEST_F(PlayRules, TrickWinnerByTrumpOrSuitLed) {
  struct Case {
    int atout;
    const char* cards;  // four cards in playing order
    int place;
  };
  const Case cases[] = {
      {kSansAtout, "H5 SA HK H2", 3},  // no trump: the suit led, never a higher card elsewhere
      {kPique, "HA S2 HK S3", 4},      // an over-ruff beats the ruff
      {kPique, "H5 DA H9 H7", 3},      // a discard, however high, wins nothing
      {kPique, "S2 HA S3 HK", 3},      // trumps led
      {5, "C2 SA C3 C4", 4},           // a puzzle's strain 5 is no trump
  };
  for (const Case& c : cases) {
    JeuContrat jeu(GenreJeu::Donne, *vg, *solveur);
    jeu.etat.atout = c.atout;
    for (int k = 0; k < 4; ++k) {
      // Card k is the two characters at offset 3k.
      const std::string w(c.cards + 3 * k, 2);
      // The first card is played by the seat after East, and each later card by the seat after the
      // previous card's player. A suit's index in "?CDHS" gives C 1, D 2, H 3 and S 4.
      jeu.etat.jeu[5 + k] = {NextSeat[k == 0 ? kEst : jeu.etat.jeu[4 + k].siege],
                             static_cast<Suit>(std::string("?CDHS").find(w[0])), RankFromChar(w[1]),
                             0};
    }
    const Seat winner = jeu.GagnantPli(5);
    EXPECT_EQ(jeu.etat.positionGagnante[2], c.place) << c.cards;
    EXPECT_EQ(winner, jeu.etat.jeu[4 + c.place].siege) << c.cards;
    EXPECT_EQ(jeu.JoueurEnMain(9), winner) << c.cards;
  }
}

// Contract numbers run 5 to a level in the order C, D, H, S, NT, so number = 5 * (level - 1) +
// strain. For example, 14 = 5 * 2 + 4 is three spades, and 31 is seven clubs.
TEST_F(PlayRules, ContractButtonsAndTheirGuards) {
  struct Case {
    int numero, atout, niveau;
  };
  for (const Case& c : {Case{1, kTrefle, 1}, Case{5, kSansAtout, 1}, Case{14, kPique, 3},
                        Case{15, kSansAtout, 3}, Case{35, kSansAtout, 7}}) {
    JeuContrat jeu(GenreJeu::Donne, *vg, *solveur);
    ASSERT_TRUE(jeu.ChoixContrat(c.numero));
    EXPECT_EQ(jeu.etat.atout, c.atout) << c.numero;
    EXPECT_EQ(jeu.etat.niveau, c.niveau) << c.numero;
  }

  JeuContrat jeu(GenreJeu::Donne, *vg, *solveur);
  jeu.ChargeDonne(Hands(kOneSuitEach));
  // Before validation, Next card only leaves a message and automatic play plays nothing.
  jeu.CarteSuivante();
  EXPECT_EQ(jeu.etat.message, "You have first to activate the button Validate the contract");
  EXPECT_EQ(jeu.JeuAutomatique(5), 0);
  ASSERT_TRUE(jeu.ChoixJoueur(kOuest));
  // A declarer without a contract fails to validate and runs no analysis.
  EXPECT_FALSE(jeu.Valide());
  EXPECT_EQ(jeu.etat.message,
            "You have first to choose a contract and a declarer in the yellow window");
  EXPECT_EQ(jeu.NombreResolutions(), 0u);

  ASSERT_TRUE(jeu.ChoixContrat(31));
  ASSERT_TRUE(jeu.Valide());
  jeu.etat.message.clear();
  // Once validated, declarer and contract are locked, and a refused change leaves both as they
  // were.
  EXPECT_FALSE(jeu.ChoixJoueur(kNord));
  EXPECT_EQ(jeu.etat.message, "You have to initialize before modifying the contract");
  EXPECT_FALSE(jeu.ChoixContrat(5));
  EXPECT_EQ(jeu.etat.declarant, kOuest);
  EXPECT_EQ(jeu.etat.numeroContrat, 31);

  // Initialise resets the declarer and trump to kAucunChoix, which opens the choices again.
  jeu.Initialise();
  EXPECT_EQ(jeu.etat.declarant, kAucunChoix);
  EXPECT_EQ(jeu.etat.atout, kAucunChoix);
  EXPECT_TRUE(jeu.ChoixJoueur(kNord));
}

// No lost trick gives GoodMove, or VeryGoodMove at ratio 6. One lost trick gives BadMove, and two
// or more give VeryBadMove. Among these cases, only a good move at ratio 5 or less keeps the card
// sound, and ratio 1 with no loss plays no praise sound.
TEST_F(PlayRules, JudgementPictureAndSounds) {
  struct Case {
    int perdus, ratio;
    const char* image;
    bool sonCarte;
    const char* son;  // with the last file of each set drawn
  };
  const Case cases[] = {
      {0, 1, "GoodMove.bmp", true, ""},
      {0, 5, "GoodMove.bmp", true, "Sons/Posit/Posit_8.wav"},
      {0, 6, "VeryGoodMove.bmp", false, "Sons/PositPlus/Posit_5.wav"},
      {1, 2, "BadMove.bmp", false, "Sons/NegatPlus/Negat_15.wav"},
      {1, 1, "BadMove.bmp", false, "Sons/Negat/Negat_12.wav"},
      {1, 7, "BadMove.bmp", false, "Sons/Negat/Negat_12.wav"},
      {2, 2, "VeryBadMove.bmp", false, "Sons/NegatPlusPlus/Negat_4.wav"},
      {13, 1, "VeryBadMove.bmp", false, "Sons/NegatPlusPlus/Negat_4.wav"},
  };
  const TirageSon last = [](int n) { return n; };
  for (const Case& c : cases) {
    const Jugement j = ImageJugement(c.perdus, c.ratio);
    EXPECT_EQ(j.image, c.image) << c.perdus << "/" << c.ratio;
    EXPECT_EQ(j.sonCarte, c.sonCarte) << c.perdus << "/" << c.ratio;
    EXPECT_EQ(SonJugement(c.perdus, c.ratio, last), c.son) << c.perdus << "/" << c.ratio;
  }
}

TEST_F(PlayRules, ProjectionCountsTricksWonAndWhatTheDefenderKeeps) {
  // South in three no trump, contract 15.
  auto jeu = Contract(kDefenceOnLead, kSud, 15);
  EXPECT_EQ(jeu->etat.texteProjection, jeu->etat.projections[0]);
  // These four tricks lose 2 tricks against the best play, hence the VeryBadMove judgement.
  PlayCards(*jeu, kFirstFourTricks);
  const EtatJeu& e = jeu->etat;
  EXPECT_EQ(e.commentaire, " Card not correct which gives 2 tricks");
  EXPECT_EQ(e.imageCentre, "VeryBadMove.bmp");
  // One pile per trick is shown. North won the first two and West the last two, and the two sides
  // get different images.
  EXPECT_EQ(e.piles,
            (std::vector<std::string>{"Dos.bmp", "Dos.bmp", "DosCouche.bmp", "DosCouche.bmp"}));
  EXPECT_EQ(e.aJouer, kOuest);

  // The cards shown here are West's three top hearts.
  jeu->MontreDiable();
  EXPECT_EQ(e.diable, (std::vector<CarteJeu>{{kCoeur, kAs}, {kCoeur, kRoi}, {kCoeur, kDame}}));

  // Nine tricks left, three of them for the defence after the ace: 2 + (9 - 3).
  PlayCards(*jeu, "HA");
  // The count is stored with the card: e.jeu[17] is the ace itself.
  EXPECT_EQ(e.jeu[17].plis, 3);
  EXPECT_EQ(e.commentaire, " Correct Card");
  EXPECT_EQ(e.texteProjection, " Nord-Sud will win  8 tricks");
  // Each card's projection is kept under its index so that undo can restore it.
  EXPECT_EQ(e.projections[17], e.texteProjection);
  EXPECT_EQ(e.nomCamp, " Nord-Sud");

  jeu->CacheDiable();
  EXPECT_TRUE(e.diable.empty());
}

// PeutJouer gives the reason a card is refused, and a refused PoseCarteManuel changes nothing.
TEST_F(PlayRules, WrongHandRevokeAndTableCardsAreIgnored) {
  auto jeu = Contract(kDefenceOnLead, kSud, 15);
  PlayCards(*jeu, "S3 SA");
  const std::uint64_t solves = jeu->NombreResolutions();
  struct Case {
    Suit couleur;
    Rank hauteur;
    RefusCarte refus;
  };
  // East to play, void in spades.
  const Case cases[] = {
      {kPique, kDeux, RefusCarte::MauvaiseMain},  // West's
      {kCoeur, kAs, RefusCarte::MauvaiseMain},
      {kPique, kAs, RefusCarte::HorsMain},  // on the table
      {kPique, 1, RefusCarte::HorsMain},    // the three: played first, on the table, not last
  };
  for (const Case& c : cases) {
    EXPECT_EQ(jeu->PeutJouer(c.couleur, c.hauteur), c.refus);
    // The aces are not posed, because the spade ace is the last card on the table and clicking it
    // would take it back.
    if (c.hauteur != kAs) {
      EXPECT_FALSE(jeu->PoseCarteManuel(c.couleur, c.hauteur));
    }
  }
  EXPECT_EQ(jeu->etat.cartesJouees, 2);
  EXPECT_EQ(jeu->etat.tapis.size(), 2u);
  EXPECT_TRUE(jeu->etat.message.empty());

  PlayCards(*jeu, "D2 H2 SK D3 H3 S2");
  // North leads a heart: holding hearts, South may not discard a club.
  PlayCards(*jeu, "H7 D4");
  EXPECT_EQ(jeu->PeutJouer(kTrefle, kAs), RefusCarte::Renonce);
  EXPECT_FALSE(jeu->PoseCarteManuel(kTrefle, kAs));
  EXPECT_EQ(jeu->etat.cartesJouees, 10);

  // The last card on the table goes back to its hand when clicked.
  EXPECT_TRUE(jeu->PoseCarteManuel(kCarreau, 2));
  EXPECT_EQ(jeu->etat.cartesJouees, 9);
  // Only the eight cards played since the count was taken were solved; taking one back costs no
  // analysis.
  EXPECT_EQ(jeu->NombreResolutions(), solves + 8);
}

TEST_F(PlayRules, TableManagementPatterns) {
  auto jeu = Contract(kDefenceOnLead, kSud, 15);
  // The six reset and end fields of Tdonne are compared as one vector.
  const auto bytes = [](const Tdonne& r) {
    return std::vector<int>{r.RazArbres, r.RazOrdre,  r.RazDonne,
                            r.RazIndex,  r.FinArbres, r.FinIndex};
  };
  EXPECT_EQ(bytes(jeu->PrepareSolveur(1, true)), (std::vector<int>{1, 1, 1, 1, 1, 2}));
  PlayCards(*jeu, "S3 SA");
  const Tdonne r = jeu->PrepareSolveur(3, false);
  EXPECT_EQ(bytes(r), (std::vector<int>{1, 2, 2, 2, 1, 2}));
  EXPECT_EQ(r.ModeSolveur, kModeCartes);
  EXPECT_EQ(r.EntameurPli, kOuest);
  // In the trick under way, with West on lead, places 1 and 2 hold the spade three (rank 1) and
  // the ace.
  EXPECT_EQ(r.PliCouleur, (std::array<std::uint8_t, 4>{0, kPique, kPique, 0}));
  EXPECT_EQ(r.PliHauteur, (std::array<std::uint8_t, 4>{0, 1, kAs, 0}));
  // The ace North put on the table is no longer in North's hand for the solver.
  EXPECT_EQ(r.MainsSolveur[kNord][kPique] & (1 << kAs), 0);

  // After an assessment the next analysis rebuilds everything, once.
  jeu->etat.reconstruireTables = true;
  EXPECT_EQ(bytes(jeu->PrepareSolveur(3, false)), (std::vector<int>{1, 2, 1, 1, 1, 1}));
  PlayCards(*jeu, "D2");
  // One card played after the rebuild clears the flag, so the rebuild happens only once.
  EXPECT_FALSE(jeu->etat.reconstruireTables);

  std::mt19937_64 rng(3);
  // A puzzle from a seeded random deal of 3 cards a hand, with East on lead.
  auto puzzle = Puzzle(RandomDeal(rng, 3), kEst, 5);
  EXPECT_EQ(bytes(puzzle->PrepareSolveur(1, true)), (std::vector<int>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(puzzle->PrepareSolveur(1, true).EntameurPli, kEst);
}

TEST_F(PlayRules, HourglassDuringTheSlowFirstAnalyses) {
  // Every stored solving duration is set to 1e-5 before play starts.
  for (auto& leader : vg->DureesResolution) leader.fill(1e-5);
  std::vector<std::string> shown;
  JeuContrat jeu(GenreJeu::Donne, *vg, *solveur);
  jeu.FixeAvantAttente(
      [&] { shown.push_back(jeu.etat.sablierAffiche ? jeu.etat.imageCentre : "not shown"); });
  jeu.ChargeDonne(Hands(kDefenceOnLead));
  jeu.ChoixJoueur(kSud);
  jeu.ChoixContrat(15);
  jeu.Valide();
  // Once validation is over, the hourglass is hidden again.
  EXPECT_EQ(jeu.etat.imageCentre, "sensTapis.bmp");
  EXPECT_FALSE(jeu.etat.sablierAffiche);
  PlayCards(jeu, kFirstFourTricks);
  // The opening analysis and those of cards 2 to 8.
  EXPECT_EQ(shown, std::vector<std::string>(8, "sablier.bmp"));
  EXPECT_EQ(jeu.etat.imageCentre, "VeryBadMove.bmp");
}

// The root position lists nbCartes candidate cards, indexed from 1. Playing a card hangs its next
// position under fils, and replaying the same card reuses that child without a new analysis.
TEST_F(PlayRules, CardTakenBackAndPlayedAgainIsNotSolvedAgain) {
  std::mt19937_64 rng(11);
  auto jeu = Puzzle(RandomDeal(rng, 3), kOuest, kCoeur);
  const Tfutursplis& root = *jeu->etat.ligneAnalyse[1];
  ASSERT_GE(root.nbCartes, 2);
  const CarteJeu first{root.couleur[1], root.hauteur[1]};
  const CarteJeu other{root.couleur[2], root.hauteur[2]};
  EXPECT_EQ(jeu->NombreResolutions(), 1u);

  ASSERT_TRUE(jeu->PoseCarteManuel(first.couleur, first.hauteur));
  const futPli after = jeu->etat.ligneAnalyse[2];
  EXPECT_EQ(jeu->NombreResolutions(), 2u);
  jeu->AnnuleCarte();
  ASSERT_TRUE(jeu->PoseCarteManuel(first.couleur, first.hauteur));
  EXPECT_EQ(jeu->NombreResolutions(), 2u);
  EXPECT_EQ(jeu->etat.ligneAnalyse[2], after);

  jeu->AnnuleCarte();
  ASSERT_TRUE(jeu->PoseCarteManuel(other.couleur, other.hauteur));
  EXPECT_EQ(jeu->NombreResolutions(), 3u);
  int branches = 0;
  for (const futPli f : root.fils) branches += f != nullptr;
  EXPECT_EQ(branches, 2);
  // The new branch's suivant points back at the root.
  EXPECT_EQ(jeu->etat.ligneAnalyse[2]->suivant, &root);
}

TEST_F(PlayRules, UndoingTheFirstCardOfATrickRedrawsThePreviousTrick) {
  std::mt19937_64 rng(5);
  auto jeu = Puzzle(RandomDeal(rng, 3), kNord, kPique);
  EtatJeu& e = jeu->etat;
  for (int k = 0; k < 4; ++k) {
    const Tfutursplis& p = *jeu->PositionCourante();
    // Taking the last listed card in each of the four positions makes sure a judgement is shown.
    const int last = p.nbCartes;  // the worst card, so that a judgement is shown
    ASSERT_TRUE(jeu->PoseCarteManuel(p.couleur[last], p.hauteur[last]));
  }
  const std::string judgement = e.commentaire;
  const std::string projection = e.texteProjection;
  // Next card starts a new trick with one card on the table and clears the judgement.
  jeu->CarteSuivante();
  EXPECT_TRUE(e.commentaire.empty());
  ASSERT_EQ(e.tapis.size(), 1u);
  const Seat fifth = e.jeu[5].siege;

  // Taking back that first card redraws the whole previous trick, with its judgement, projection
  // and pile, and gives the turn back to the fifth card's player.
  jeu->AnnuleCarte();
  EXPECT_EQ(e.cartesJouees, 4);
  ASSERT_EQ(e.tapis.size(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(e.tapis[k].hauteur, e.jeu[k + 1].hauteur);
  EXPECT_EQ(e.commentaire, judgement);
  EXPECT_EQ(e.texteProjection, projection);
  EXPECT_EQ(e.aJouer, fifth);
  EXPECT_EQ(e.imageCentre, "sensTapis.bmp");
  EXPECT_EQ(e.piles.size(), 1u);

  // Once the trick is no longer complete, its pile goes.
  jeu->AnnuleCarte();
  EXPECT_EQ(e.tapis.size(), 3u);
  EXPECT_TRUE(e.piles.empty());
  for (int k = 0; k < 3; ++k) jeu->AnnuleCarte();
  EXPECT_EQ(e.cartesJouees, 0);
  EXPECT_TRUE(e.commentaire.empty());
  EXPECT_EQ(e.texteProjection, e.projections[0]);
  jeu->AnnuleCarte();  // nothing left to take back
  EXPECT_EQ(e.cartesJouees, 0);
}

// JeuAutomatique(n) plays up to n cards and returns how many it played. Zero or a negative n plays
// none, and once 50 are played, 60 plays only the 2 left.
TEST_F(PlayRules, AutomaticPlayStopsAtTheLastCardAndScores) {
  // One club contract by South, who ruffs the lead and draws the trumps: 13 tricks.
  auto jeu =
      Contract("N:.AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432 AKQJT98765432...", kSud, 1);
  EXPECT_EQ(jeu->JeuAutomatique(0), 0);
  EXPECT_EQ(jeu->JeuAutomatique(-3), 0);
  EXPECT_EQ(jeu->JeuAutomatique(50), 50);
  EXPECT_TRUE(jeu->etat.resultat[0].empty());
  EXPECT_EQ(jeu->JeuAutomatique(60), 2);
  EXPECT_EQ(jeu->etat.cartesJouees, 52);
  EXPECT_EQ(jeu->etat.resultat[0], "      13 Tricks made 6 more");
  EXPECT_EQ(jeu->etat.plisParCamp, (std::array<std::int32_t, 2>{0, 13}));

  // Undo clears the results; Beginning starts the same contract again.
  jeu->AnnuleCarte();
  EXPECT_TRUE(jeu->etat.resultat[0].empty());
  const std::uint64_t solves = jeu->NombreResolutions();
  jeu->RetourDebut();
  EXPECT_EQ(jeu->etat.cartesJouees, 0);
  // RetourDebut costs one analysis of the opening position and restores the whole deal to the
  // hands.
  EXPECT_EQ(jeu->NombreResolutions(), solves + 1);
  EXPECT_EQ(jeu->etat.presence,
            GridFromMasks(Hands("N:.AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432 "
                                "AKQJT98765432...")));
}

// The result lines are the tricks, then the score not vulnerable, vulnerable, doubled not
// vulnerable and doubled vulnerable. For example, one club doubled making 13 vulnerable gives 40 +
// 50 + 6 * 200 + 50 = 1340.
TEST_F(PlayRules, ResultLinesAfterTheLastCard) {
  struct Case {
    const char* deal;
    Seat declarant;
    int numero;
    std::array<const char*, 5> lines;
  };
  const Case cases[] = {
      {"N:AKQJT987..J.AKQJ .2.AKQ.T98765432 .AKQJT98.T98765. 65432.76543.432.",
       kNord,
       15,
       {"      10 Tricks made 1 more", "     430 points for North-South NV",
        "     630 points for North-South  V", "     650 points for North-South NV doubled",
        "     950 points for North-South  V doubled"}},
      {"N:..AKQJT98765432. AKQJT987.98765.. 65432.AKQJT..AKQ .432..JT98765432",
       kEst,
       19,
       {"       8 Tricks made 2 down", "     100 points for North-South (E-W NV)",
        "     200 points for North-South (E-W  V)",
        "     300 points for North-South (E-W NV doubled)",
        "     500 points for North-South (E-W  V doubled)"}},
      {"N:.AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432 AKQJT98765432...",
       kSud,
       1,
       {"      13 Tricks made 6 more", "     190 points for North-South NV",
        "     190 points for North-South  V", "     740 points for North-South NV doubled",
        "    1340 points for North-South  V doubled"}},
      {kOneSuitEach,
       kOuest,
       31,
       {"       0 Trick made 13 down", "     650 points for North-South (E-W NV)",
        "    1300 points for North-South (E-W  V)",
        "    3500 points for North-South (E-W NV doubled)",
        "    3800 points for North-South (E-W  V doubled)"}},
  };
  for (const Case& c : cases) {
    auto jeu = Contract(c.deal, c.declarant, c.numero);
    jeu->JeuAutomatique(52);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(jeu->etat.resultat[i], c.lines[i]) << c.deal;
  }
}

TEST_F(PlayRules, OneCardPuzzle) {
  // South leads the queen; North's ace wins.
  auto jeu = Puzzle(Hands("N:A... K... Q... J..."), kSud, 5);
  const EtatJeu& e = jeu->etat;
  EXPECT_EQ(e.texteProjection, " North-South will make 1 trick");
  // The deal has four cards in all, so the last card is number 4.
  EXPECT_EQ(jeu->DerniereCarte(), 4);
  EXPECT_EQ(e.ligneAnalyse.size(), 5u);

  PlayCards(*jeu, "SQ");
  EXPECT_EQ(e.commentaire, "Correct Card");
  EXPECT_EQ(e.imageCentre, "GoodMove.bmp");
  EXPECT_EQ(e.sonJugement, "");  // the only card: no praise
  EXPECT_EQ(e.sonPose, "Sons/Jeu/carte_1.wav");
  jeu->CarteSuivante();
  PlayCards(*jeu, "SA");
  // Each of the first three cards needed one analysis, plus the opening one, making 4.
  EXPECT_EQ(jeu->NombreResolutions(), 4u);
  PlayCards(*jeu, "SK");
  // The trick's last card is not solved.
  EXPECT_EQ(jeu->NombreResolutions(), 4u);
  EXPECT_EQ(e.sonPose, "Sons/Jeu/jeudeCartes.wav");
  EXPECT_EQ(e.gagnantPli[1], kNord);
  EXPECT_EQ(e.piles, std::vector<std::string>{"Dos.bmp"});
  EXPECT_EQ(e.texteProjection, " North-South will make 1 trick");
  EXPECT_TRUE(e.resultat[0].empty());
  // Once every card is played there is no current position.
  EXPECT_EQ(jeu->PositionCourante(), nullptr);
  jeu->CarteSuivante();
  // Next card at the end plays nothing more.
  EXPECT_EQ(e.cartesJouees, 4);

  // The other side on lead, in French: the projection names East-West.
  vg->langue = std::string(kMotFrancais);
  // The texts are rebuilt for the new language before ChangeJoueur, so the projection comes out in
  // French.
  BuildLanguageTexts(vg->textes, vg->langue);
  jeu->ChangeJoueur(kEst);
  EXPECT_EQ(e.texteProjection, " La ligne Est-Ouest fera 0 levée");
  PlayCards(*jeu, "SK");
  EXPECT_EQ(e.commentaire, " Carte correcte");
}

TEST_F(PlayRules, NextCardAfterAnAssessmentValidatesAgain) {
  auto jeu = Contract(kDefenceOnLead, kSud, 15);
  PlayCards(*jeu, "S3 SA D2");
  jeu->etat.histogrammeFait = true;
  // After an assessment, Next card starts the play again from the first card, which West leads,
  // and clears the flag.
  jeu->CarteSuivante();
  EXPECT_FALSE(jeu->etat.histogrammeFait);
  EXPECT_EQ(jeu->etat.cartesJouees, 1);
  EXPECT_EQ(jeu->etat.jeu[1].siege, kOuest);

  // While an assessment is shown, contract changes, automatic play and manual cards are all
  // refused.
  jeu->etat.evaluationAffichee = true;
  EXPECT_FALSE(jeu->ChoixContrat(3));
  EXPECT_EQ(jeu->JeuAutomatique(3), 0);
  EXPECT_EQ(jeu->etat.message,
            "You have first to choose a contract and a declarer in the yellow window");
  EXPECT_FALSE(jeu->PoseCarteManuel(kPique, kAs));
  EXPECT_EQ(jeu->etat.cartesJouees, 1);
}

TEST_F(PlayRules, AnAssessmentBlocksThePlayUntilAValidation) {
  auto jeu = Contract(kDefenceOnLead, kSud, 15);
  EtatJeu& e = jeu->etat;
  PlayCards(*jeu, "S3 SA D2");
  // Starting an assessment puts the full deal back in the hands and empties the table and the
  // projection.
  ASSERT_TRUE(jeu->DebuteEstimation());
  EXPECT_TRUE(e.evaluationAffichee);
  EXPECT_EQ(e.cartesJouees, 0);
  EXPECT_TRUE(e.tapis.empty());
  EXPECT_EQ(MasksFromGrid(e.presence), ReadDealText(kDefenceOnLead).masks);
  EXPECT_EQ(e.aJouer, kOuest);
  EXPECT_TRUE(e.texteProjection.empty());
  // Nothing moves while it is shown, a second assessment included.
  EXPECT_FALSE(jeu->DebuteEstimation());
  EXPECT_FALSE(jeu->PoseCarteManuel(kPique, kDeux + 1));
  EXPECT_FALSE(jeu->ChoixJoueur(kNord));
  jeu->TermineEstimation();
  EXPECT_TRUE(e.histogrammeFait);
  // After an assessment the next preparation rebuilds the deal.
  EXPECT_EQ(jeu->PrepareSolveur(1, true).RazDonne, 1);

  // The validation puts the real deal back and clears both flags, so that Next card later
  // goes on with the play instead of starting it again.
  ASSERT_TRUE(jeu->Valide());
  EXPECT_FALSE(e.evaluationAffichee);
  EXPECT_FALSE(e.histogrammeFait);
  PlayCards(*jeu, "S3");
  jeu->CarteSuivante();
  EXPECT_EQ(e.cartesJouees, 2);

  jeu->Initialise();
  // With no contract chosen, an assessment is refused with the same message.
  EXPECT_FALSE(jeu->DebuteEstimation());
  EXPECT_EQ(e.message, "You have first to choose a contract and a declarer in the yellow window");
  EXPECT_FALSE(e.evaluationAffichee);
}

TEST_F(PlayRules, MissingSoundFileIsReported) {
  const std::filesystem::path dossier = std::filesystem::temp_directory_path();
  vg->GestFic.dossierProgramme = dossier.string();
  auto jeu = Contract(kDefenceOnLead, kSud, 15);
  // The draw always picks file 2, so the judgement sound path is known in advance.
  jeu->FixeTirage([](int) { return 2; });
  PlayCards(*jeu, kFirstFourTricks);
  EXPECT_EQ(jeu->etat.sonJugement, "Sons/NegatPlusPlus/Negat_2.wav");
  // A missing sound file is reported in the message, while play goes on to all 16 cards.
  EXPECT_EQ(jeu->etat.message,
            (dossier / "Sons/NegatPlusPlus/Negat_2.wav").string() + " n'existe pas");
  EXPECT_EQ(jeu->etat.cartesJouees, 16);
}

}  // namespace
}  // namespace karvelto::testing
