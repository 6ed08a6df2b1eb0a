/*
 * Tests how an entered grid is validated: ValideSaisie completes the hands from a seed taken from
 * the deal number, within the bounds in vg.contraintes, and records the result in the unnamed deal
 * or puzzle file and the current-item pointer file. Puzzle sizes come from the hands entered or,
 * failing that, from a size callback. FixeNumeroDonne parses a typed deal number,
 * NavigueDansFichier moves between the items of an indexed PBN text, and FaitLegendeFichier builds
 * and shortens the file caption. Each test starts from the Validation fixture's fresh state and
 * temporary data folder, and Navigation adds three indexed boards.
 */
#include "entry/validation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../pbn/donnes_exemple.h"
#include "../pbn/dossier_temporaire.h"
#include "generator/generateur.h"

namespace karvelto {
namespace {

using testing::DossierTemporaire;
using testing::LitFichier;

using testing::kDeal1;
using testing::kDeal2;
using testing::kDeal3;

// Counts the seat's cards through the mask form of the grid, so the count matches the one used by
// the rest of the program.
int Longueur(const CardGrid& grille, Seat seat) {
  return HandLength(MasksFromGrid(grille)[seat]);
}

// True when every card of `partie` is held by the same seat in `grille`.
bool Contient(const CardGrid& grille, const CardGrid& partie) {
  // Seats and suits are indexed 1 to 4 and ranks 0 to 12; cells that are not 1 in `partie` are not
  // checked, so an empty `partie` is contained in any grid.
  for (Seat seat = 1; seat <= 4; ++seat) {
    for (Suit suit = 1; suit <= 4; ++suit) {
      for (Rank rank = 0; rank <= 12; ++rank) {
        if (partie[seat][suit][rank] == 1 && grille[seat][suit][rank] != 1) return false;
      }
    }
  }
  return true;
}

// No card in two hands, and every hand of `taille` cards.
void AttendMainsDistinctes(const CardGrid& grille, int taille) {
  for (Suit suit = 1; suit <= 4; ++suit) {
    for (Rank rank = 0; rank <= 12; ++rank) {
      int detenteurs = 0;
      // Adds up the cells of one card across the four seats; a total above 1 means the card was
      // dealt twice.
      for (Seat seat = 1; seat <= 4; ++seat) detenteurs += grille[seat][suit][rank];
      EXPECT_LE(detenteurs, 1) << "suit " << suit << " rank " << rank;
    }
  }
  // Together with the check above, four hands of 13 means all 52 cards are dealt, each once.
  for (Seat seat = 1; seat <= 4; ++seat) EXPECT_EQ(Longueur(grille, seat), taille) << seat;
}

// A fresh state whose data folder is a temporary folder with its two subfolders.
class Validation : public ::testing::Test {
 protected:
  Validation() {
    // The reset comes first and the data folder is set after it, so the reset cannot overwrite the
    // temporary folder.
    InitialiseVariablesGlobales(vg);
    vg.GestFic.dossierDonnees = dossier.chemin();
    // The tests later look for the unnamed deal files in Donnes and the puzzle files in Puzzles.
    std::filesystem::create_directory(dossier / "Donnes");
    std::filesystem::create_directory(dossier / "Puzzles");
  }

  // Sets the language word and rebuilds the texts from it, so that messages come out in that
  // language.
  void Langue(std::string_view mot) {
    vg.langue = mot;
    BuildLanguageTexts(vg.textes, mot);
  }

  DossierTemporaire dossier;
  VariablesGlobales vg;
};

// A box that must not be shown.
const DemandeTaille kJamaisDemande = [](std::string_view, std::string_view) {
  ADD_FAILURE() << "the puzzle size box was shown";
  return std::optional<std::string>{};
};

// The same number must give the same completion twice, and that completion must equal CompleteDeal
// seeded with the number widened to 64 bits with its sign.
TEST_F(Validation, UnNumeroDeDonneDonneToujoursLaMemeDonne) {
  struct Cas {
    int numero;
    std::string_view entrees;  // a deal text of the cards entered before validating
  };
  // The last number is the smallest int, written as a subtraction because 2147483648 does not fit
  // in an int literal.
  const Cas cas[] = {
      {1, "N:... ... ... ..."},
      {-1, "N:... ... ... ..."},
      {123456, "N:AK... ... Q... .2.."},
      {-2147483647 - 1, "N:... J.J.J.J ... ..."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.numero);
    const DealTextResult lu = ReadDealText(c.entrees, HandSizes::kAny);
    ASSERT_TRUE(lu.ok()) << lu.message;
    CardGrid resultats[2];
    for (CardGrid& resultat : resultats) {
      // Each of the two runs starts again from the same entered cards.
      vg.grille = GridFromMasks(lu.masks);
      vg.numeroDonne = c.numero;
      const ResultatValidation r = ValideSaisie(vg, false, false);
      EXPECT_TRUE(r.messages.empty());
      resultat = vg.grille;
    }
    EXPECT_EQ(resultats[0], resultats[1]);
    // The seed is the number sign-extended: a negative number must not deal like its 32-bit
    // pattern read as unsigned.
    CardGrid attendu = GridFromMasks(lu.masks);
    // For -1 the state has all 64 bits set, not only the low 32.
    std::uint64_t etat = static_cast<std::uint64_t>(static_cast<std::int64_t>(c.numero));
    ASSERT_TRUE(CompleteDeal(attendu, 13, vg.contraintes, etat));
    EXPECT_EQ(resultats[0], attendu);
  }
}

TEST_F(Validation, DeuxNumerosDifferentsDonnentDeuxDonnesDifferentes) {
  vg.numeroDonne = 1;
  ValideSaisie(vg, false, false);
  const CardGrid premiere = vg.grille;
  // Without the clear, the second validation would find four full hands and have nothing to deal.
  ClearGrid(vg.grille);
  vg.numeroDonne = 2;
  ValideSaisie(vg, false, false);
  EXPECT_NE(vg.grille, premiere);
}

TEST_F(Validation, UneGrilleVideDonneQuatreMainsDeTreizeDansLesBornes) {
  // Bounds on three different seats; only South's spade length is checked directly below, the rest
  // through SatisfiesConstraints.
  vg.contraintes.longueurMin[kSud][kPique] = 5;
  vg.contraintes.hcpMin[kNord] = 15;
  vg.contraintes.pointsMax[kEst][kCoeur] = 0;
  vg.numeroDonne = 77;
  const ResultatValidation r = ValideSaisie(vg, false, false);
  EXPECT_TRUE(r.validee);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_TRUE(vg.valide);
  AttendMainsDistinctes(vg.grille, 13);
  EXPECT_TRUE(SatisfiesConstraints(vg.contraintes, vg.grille));
  EXPECT_GE(SuitLength(MasksFromGrid(vg.grille)[kSud][kPique]), 5);

  // The deal becomes the one board of the unnamed file, which the current-deal pointer names.
  const std::string fichier = dossier / "Donnes/donneSansNom.pbn";
  // The deal text of the completed grid must appear in the unnamed deal file.
  EXPECT_NE(LitFichier(fichier).find(WriteDealText(MasksFromGrid(vg.grille))), std::string::npos);
  EXPECT_EQ(IdentifieCourant(dossier / "Donnes/donneCourante.pbn"), fichier);
  EXPECT_EQ(r.cheminLegende, dossier / "Donnes/donneCourante.pbn");
  // A validated deal sets the hand size of deals, slot 0, to 13.
  EXPECT_EQ(vg.cartesParMain[0], 13);
}

TEST_F(Validation, UneGrilleEnPartieRemplieGardeSesCartes) {
  // A partial hand; a full 13-card hand; three full one-suit hands, which leave exactly the clubs
  // for West; and four cards in each hand.
  const std::string_view entrees[] = {
      "N:AKQJ... ... ... ...",
      "N:... ... ... T98765432.AKQJ..",
      "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...",
      "N:2.2.2.2 3.3.3.3 4.4.4.4 5.5.5.5",
  };
  for (std::string_view texte : entrees) {
    SCOPED_TRACE(texte);
    const DealTextResult lu = ReadDealText(texte, HandSizes::kAny);
    ASSERT_TRUE(lu.ok()) << lu.message;
    const CardGrid entree = GridFromMasks(lu.masks);
    vg.grille = entree;
    // With a clock seed the exact deal is unknown, so only the kept cards and the hand sizes are
    // checked.
    vg.numeroDonne = 0;  // from the clock
    EXPECT_TRUE(ValideSaisie(vg, false, false).messages.empty());
    EXPECT_TRUE(Contient(vg.grille, entree));
    AttendMainsDistinctes(vg.grille, 13);
  }
}

// Nine spades for South and five for North make 14 spades, so no deal can meet both bounds.
TEST_F(Validation, DesBornesContradictoiresDonnentLeMessageDeLaLangue) {
  struct Cas {
    std::string_view langue;
    std::string_view message;
  };
  const Cas cas[] = {
      {kMotFrancais, "Main Impossible à générer.\rRevoyez vos paramètres"},
      {kMotAnglais, "Impossible to get this hand.\rCheck your parameters."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.langue);
    Langue(c.langue);
    // The grid is cleared because each case reuses the grid left by the case before it.
    ClearGrid(vg.grille);
    vg.contraintes.longueurMin[kSud][kPique] = 9;
    vg.contraintes.longueurMin[kNord][kPique] = 5;
    vg.numeroDonne = 5;
    const ResultatValidation r = ValideSaisie(vg, false, false);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], c.message);
    // The last hands drawn are kept and recorded all the same.
    AttendMainsDistinctes(vg.grille, 13);
    // Even with the message, validation still succeeds and the unnamed file is written.
    EXPECT_TRUE(r.validee);
    EXPECT_TRUE(std::filesystem::exists(dossier / "Donnes/donneSansNom.pbn"));
  }
}

TEST_F(Validation, UnPuzzleDeTroisCartesEstValideSansQuestion) {
  // 'P' selects puzzles, and slot 1 of cartesParMain holds the puzzle size, reset here to 0.
  vg.genreFichier = 'P';
  vg.cartesParMain[1] = 0;
  // North holds three cards and every other hand holds one, so the longest hand gives the size 3
  // without the box.
  const DealTextResult lu = ReadDealText("N:A.K.Q. J... ..2. ...5", HandSizes::kAny);
  ASSERT_TRUE(lu.ok());
  // One hand of three is enough to give the size; the others are completed to it.
  vg.grille = GridFromMasks(lu.masks);
  const CardGrid entree = vg.grille;
  const ResultatValidation r = ValideSaisie(vg, false, false, kJamaisDemande);
  EXPECT_TRUE(r.validee);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_TRUE(Contient(vg.grille, entree));
  AttendMainsDistinctes(vg.grille, 3);
  // The size found is stored in the puzzle slot.
  EXPECT_EQ(vg.cartesParMain[1], 3);
  const std::string fichier = dossier / "Puzzles/puzzleSansNom.pbn";
  EXPECT_NE(LitFichier(fichier).find(WriteDealText(MasksFromGrid(vg.grille))), std::string::npos);
  EXPECT_EQ(IdentifieCourant(dossier / "Puzzles/puzzleCourant.pbn"), fichier);
}

TEST_F(Validation, LaTailleDuPuzzleDemandee) {
  struct Cas {
    std::optional<std::string> reponse;  // nullopt: the box was cancelled
    int taille;                          // 0: the validation stops
    bool erreur;                         // the input error is shown
  };
  // Cancel and "0" stop without an error; 1, 13, negatives, empty text, letters, decimals and a
  // number too large for an int stop with the input error; 2, 7 and 12 are accepted, surrounding
  // spaces included.
  const Cas cas[] = {
      {std::nullopt, 0, false}, {"0", 0, false},     {"1", 0, true},
      {"13", 0, true},          {"-3", 0, true},     {"", 0, true},
      {"abc", 0, true},         {"2.5", 0, true},    {"99999999999999999999", 0, true},
      {"2", 2, false},          {" 12 ", 12, false}, {"7", 7, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponse.value_or("(cancelled)"));
    // The state is reset and the folder pointed back each time, since the previous case may have
    // completed and recorded a puzzle.
    InitialiseVariablesGlobales(vg);
    vg.GestFic.dossierDonnees = dossier.chemin();
    vg.genreFichier = 'P';
    // Removed so that the existence check below reflects this case only.
    std::filesystem::remove(dossier / "Puzzles/puzzleSansNom.pbn");
    // A single card entered does not give a size.
    vg.grille[kNord][kPique][kAs] = 1;
    int demandes = 0;
    const ResultatValidation r =
        ValideSaisie(vg, false, false, [&](std::string_view invite, std::string_view defaut) {
          ++demandes;
          EXPECT_EQ(invite, " Nombre de cartes pour chaque joueur ?");
          EXPECT_EQ(defaut, "0");
          return c.reponse;
        });
    EXPECT_EQ(demandes, 1);
    EXPECT_EQ(r.validee, c.taille != 0);
    EXPECT_EQ(vg.valide, c.taille != 0);
    EXPECT_EQ(std::filesystem::exists(dossier / "Puzzles/puzzleSansNom.pbn"), c.taille != 0);
    if (c.erreur) {
      EXPECT_EQ(r.messages, std::vector<std::string>{" Erreur de saisie"});
    } else {
      EXPECT_TRUE(r.messages.empty());
    }
    if (c.taille != 0) {
      EXPECT_EQ(vg.grille[kNord][kPique][kAs], 1);
      AttendMainsDistinctes(vg.grille, c.taille);
    } else {
      // Stopped: the grid is as entered.
      EXPECT_EQ(Longueur(vg.grille, kNord), 1);
      EXPECT_EQ(Longueur(vg.grille, kSud), 0);
    }
  }
}

// With a file open, the first argument true, the loaded board 2 is kept as it is, no unnamed file
// is written, and both pointer files name the open file, the second with " * 2" for the item.
TEST_F(Validation, AvecUnFichierOuvertLaGrilleNEstPasCompletee) {
  const std::string fichier = dossier / "Donnes/trois.pbn";
  testing::EcritFichier(fichier, "[Board \"1\"]\n[Deal \"" + std::string(kDeal1) +
                                     "\"]\n\n[Board \"2\"]\n[Deal \"" + std::string(kDeal2) +
                                     "\"]\n\n");
  ASSERT_TRUE(OuvreFichierChoisi(vg, dossier / "Donnes", "trois.pbn", 'D').reussi);
  ASSERT_TRUE(LoadPbnItem(vg, 2, 'D').reussi);
  const CardGrid chargee = vg.grille;
  const ResultatValidation r = ValideSaisie(vg, true, false);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_EQ(vg.grille, chargee);
  EXPECT_FALSE(std::filesystem::exists(dossier / "Donnes/donneSansNom.pbn"));
  EXPECT_EQ(IdentifieCourant(dossier / "Donnes/fichierDonnesCourant.pbn"), fichier);
  EXPECT_EQ(IdentifieCourant(dossier / "Donnes/donneCourante.pbn"), fichier + " * 2");
}

TEST_F(Validation, LeNavigateurAfficheNeMarquePasLaValidation) {
  // With the third argument true, validation reports success but vg.valide stays false.
  EXPECT_TRUE(ValideSaisie(vg, false, true).validee);
  EXPECT_FALSE(vg.valide);
}

TEST_F(Validation, LeNumeroDeDonneSaisi) {
  struct Cas {
    std::string_view texte;
    bool accepte;
    int numero;
  };
  // Accepted: whole numbers with surrounding spaces. Refused: empty text, trailing letters, an
  // exponent, and 3000000000, which is above the int maximum of 2147483647; a refused text leaves
  // the number at 9.
  const Cas cas[] = {
      {"42", true, 42}, {" -7 ", true, -7}, {"0", true, 0},           {"", false, 9},
      {"4x", false, 9}, {"1e3", false, 9},  {"3000000000", false, 9},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    vg.numeroDonne = 9;
    EXPECT_EQ(FixeNumeroDonne(vg, c.texte), c.accepte);
    EXPECT_EQ(vg.numeroDonne, c.numero);
  }
}

// ---- Navigation ----

class Navigation : public Validation {
 protected:
  Navigation() {
    // Three boards with events e1 to e3; nomFichier is the title expected on the go-to box.
    const std::string texte =
        "[Event \"e1\"]\n[Board \"1\"]\n[Deal \"" + std::string(kDeal1) + "\"]\n\n" +
        "[Event \"e2\"]\n[Board \"2\"]\n[Deal \"" + std::string(kDeal2) + "\"]\n\n" +
        "[Event \"e3\"]\n[Board \"3\"]\n[Deal \"" + std::string(kDeal3) + "\"]\n\n";
    IndexeTexte(vg, texte, 'D');
    vg.dil.nomFichier = "fichier.pbn";
  }
};

TEST_F(Navigation, LesBoutons) {
  struct Cas {
    int courant;
    char bouton;
    std::optional<std::string> reponse;  // of the go-to box
    int attendu;                         // current item afterwards
    bool charge;
  };
  // First and last jump to the ends; previous at 1 and next at 3 stay put and load nothing; go-to
  // accepts 1 to 3 with spaces and leaves the item unchanged on 0, 4, -1, a word or cancel; an
  // unknown button does nothing.
  const Cas cas[] = {
      {2, kPremiere, {}, 1, true},          {1, kDerniere, {}, 3, true},
      {2, kPrecedente, {}, 1, true},        {1, kPrecedente, {}, 1, false},
      {2, kSuivante, {}, 3, true},          {3, kSuivante, {}, 3, false},
      {1, kAllerA, "3", 3, true},           {3, kAllerA, " 1 ", 1, true},
      {1, kAllerA, "0", 1, false},          {1, kAllerA, "4", 1, false},
      {1, kAllerA, "-1", 1, false},         {1, kAllerA, "deux", 1, false},
      {1, kAllerA, std::nullopt, 1, false}, {1, 'x', {}, 1, false},
  };
  // Slot 0 is empty so that deals[n] is the deal of item n.
  const std::string_view deals[] = {"", kDeal1, kDeal2, kDeal3};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(1, c.bouton) + " from " + std::to_string(c.courant));
    // Each case reloads its starting item, because the previous case may have moved it.
    ASSERT_TRUE(LoadPbnItem(vg, c.courant, 'D').reussi);
    const ResultatNavigation r = NavigueDansFichier(
        vg, true, c.bouton,
        [&](std::string_view titre, std::string_view invite, std::string_view defaut) {
          EXPECT_EQ(titre, "fichier.pbn");
          EXPECT_EQ(invite, " Entrez le numéro de la donne");
          // The go-to box proposes the current item number.
          EXPECT_EQ(defaut, std::to_string(c.courant));
          return c.reponse;
        });
    EXPECT_EQ(r.charge, c.charge);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(vg.GestFic.indexDonnes.courant, c.attendu);
    EXPECT_EQ(WriteDealText(MasksFromGrid(vg.grille)), deals[c.attendu]);
  }
}

TEST_F(Navigation, SansFichierOuvert) {
  ASSERT_TRUE(LoadPbnItem(vg, 2, 'D').reussi);
  for (const char bouton : {kPremiere, kPrecedente, kAllerA, kSuivante, kDerniere}) {
    // With no file open, the second argument false, every button gives the message and leaves item
    // 2 current.
    const ResultatNavigation r = NavigueDansFichier(vg, false, bouton);
    EXPECT_FALSE(r.charge);
    EXPECT_EQ(r.message, " Aucun fichier .pbn n'est ouvert");
    EXPECT_EQ(vg.GestFic.indexDonnes.courant, 2);
  }
}

TEST_F(Navigation, UneDonneCorrompueResteLaDonneCourante) {
  // Board 1 holds 'Z', which is not a card, so its deal cannot be read.
  IndexeTexte(vg,
              "[Board \"1\"]\n[Deal \"N:AKZ... ... ... ...\"]\n\n[Board \"2\"]\n[Deal \"" +
                  std::string(kDeal2) + "\"]\n\n",
              'D');
  ASSERT_TRUE(LoadPbnItem(vg, 2, 'D').reussi);
  // Moving to the unreadable board still makes it current and reports it as loaded, with the
  // corrupt-file message.
  const ResultatNavigation r = NavigueDansFichier(vg, true, kPremiere);
  EXPECT_TRUE(r.charge);
  EXPECT_EQ(r.message, " Fichier corrompu");
  EXPECT_EQ(vg.GestFic.indexDonnes.courant, 1);
}

// ---- File caption ----

TEST_F(Validation, LaLegendeDuFichier) {
  // Ten pixels a byte: the limit of 980 is passed by a caption of more than 98 - gauche / 10.
  const LargeurTexte largeur = [](std::string_view t) { return static_cast<int>(t.size()) * 10; };
  IndexeTexte(vg,
              "[Event \"e1\"]\n[Board \"1\"]\n[Deal \"" + std::string(kDeal1) +
                  "\"]\n\n[Event \"e2\"]\n[Board \"2\"]\n[Deal \"" + std::string(kDeal2) +
                  "\"]\n\n[Event \"e3\"]\n[Board \"3\"]\n[Deal \"" + std::string(kDeal3) +
                  "\"]\n\n",
              'D');
  // Item 2 of 3 makes the caption end in " [2 / 3]  e2".
  ASSERT_TRUE(LoadPbnItem(vg, 2, 'D').reussi);
  const std::string nom = R"(C:\Users\Jean\AppData\Roaming\Karvelto\Donnes\fichier.pbn)";
  struct Cas {
    std::string nom;
    int gauche;
    double facteurH;
    std::string texte;
    int largeur;
  };
  const Cas cas[] = {
      {nom, 290, 1.0, nom + " [2 / 3]  e2", 711},
      // The item number of a current name and anything after ".pbn" go.
      {nom + " * 2", 290, 1.0, nom + " [2 / 3]  e2", 711},
      {"/d/f.pbnxyz", 0, 1.0, "/d/f.pbn [2 / 3]  e2", 1001},
      {nom, 291, 1.0, R"(C:\Users\Jean\...\Roaming\Karvelto\Donnes\fichier.pbn [2 / 3]  e2)", 710},
      {nom, 331, 1.0, R"(C:\Users\Jean\...\...\Karvelto\Donnes\fichier.pbn [2 / 3]  e2)", 670},
      {nom, 371, 1.0, R"(C:\Users\Jean\...\...\...\Donnes\fichier.pbn [2 / 3]  e2)", 630},
      {nom, 421, 1.0, "fichier.pbn [2 / 3]  e2", 580},
      // Four shortenings at most, even when the caption is still too wide.
      {nom, 900, 1.0, "fichier.pbn [2 / 3]  e2", 101},
      // The limit and the width follow the screen: round(980 x 1.5) = 1470, round(1501.5).
      {nom, 780, 1.5, nom + " [2 / 3]  e2", 722},
      {nom, 781, 1.5, R"(C:\Users\Jean\...\Roaming\Karvelto\Donnes\fichier.pbn [2 / 3]  e2)", 721},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom + " from " + std::to_string(c.gauche));
    vg.facteurH = c.facteurH;
    const LegendeFichier l = FaitLegendeFichier(vg, c.nom, c.gauche, largeur);
    EXPECT_EQ(l.texte, c.texte);
    EXPECT_EQ(l.largeur, c.largeur);
  }
}

TEST_F(Validation, LaLegendeRaccourcieGardeLeNumeroEtLEvenement) {
  // The separators of the item count and of the event are not those of a path.
  IndexeTexte(vg,
              "[Event \"Club A/B\\C\"]\n[Board \"1\"]\n[Deal \"" + std::string(kDeal1) + "\"]\n\n",
              'D');
  ASSERT_TRUE(LoadPbnItem(vg, 1, 'D').reussi);
  // A gauche of 900 forces every shortening, yet the slashes of the event and of " [1 / 1]" are
  // left as they are.
  const LegendeFichier l =
      FaitLegendeFichier(vg, "/home/AppData/Roaming/Karvelto/Donnes/club.pbn * 1", 900,
                         [](std::string_view t) { return static_cast<int>(t.size()) * 10; });
  EXPECT_EQ(l.texte, "club.pbn [1 / 1]  Club A/B\\C");
}

TEST_F(Validation, LaLegendeDUnPuzzleNAPasDEvenement) {
  vg.genreFichier = 'P';
  IndexeTexte(vg, "[Board \"1\"]\n[Deal \"N:A... K... Q... J...\"]\n\n", 'P');
  ASSERT_TRUE(LoadPbnItem(vg, 1, 'P').reussi);
  // A width of zero never passes the limit, so the caption keeps the whole name and ends with the
  // two spaces of an empty event.
  const LegendeFichier l =
      FaitLegendeFichier(vg, "/p/puzzleSansNom.pbn", 0, [](std::string_view) { return 0; });
  EXPECT_EQ(l.texte, "/p/puzzleSansNom.pbn [1 / 1]  ");
}

}  // namespace
}  // namespace karvelto
