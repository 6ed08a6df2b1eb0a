/*
 * Exercises the PBN file layer through a VariablesGlobales state: indexing a file into the deal
 * ('D') or puzzle ('P') index, loading one board into the grid, saving and appending boards, and
 * the pointer files that remember the current file and item. Each test gets a fresh state whose
 * data folder is a temporary folder holding Donnes and Puzzles, so every write lands there and is
 * removed afterwards. The grid is checked through its deal value, so a board read back must give
 * the text that was written.
 */
#include "pbn/fichiers_pbn.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "donnes_exemple.h"
#include "dossier_temporaire.h"
#include "pbn/lecture_pbn.h"
#include "pbn/pbn_texte.h"

namespace karvelto {
namespace {

using testing::DossierTemporaire;
using testing::EcritFichier;
using testing::LitFichier;

using testing::kDeal1;
using testing::kDeal2;
using testing::kDeal3;

// Ready-made files live in the folder named by the KARVELTO_PBN_FIXTURES macro.
std::string Fixture(std::string_view nom) {
  return std::string(KARVELTO_PBN_FIXTURES) + "/" + std::string(nom);
}

// A fresh state whose data folder is a temporary folder with its two subfolders.
class FichiersPbn : public ::testing::Test {
 protected:
  FichiersPbn() {
    // Initialise first, then point the data folder at the temporary one. The save and pointer
    // paths below are built from it and need both subfolders to exist.
    InitialiseVariablesGlobales(vg);
    vg.GestFic.dossierDonnees = dossier.chemin();
    std::filesystem::create_directory(dossier / "Donnes");
    std::filesystem::create_directory(dossier / "Puzzles");
  }

  // The grid as a deal value, without the final space.
  std::string Grille() const { return ValeurDeal(MasksFromGrid(vg.grille), false); }

  void PoseGrille(std::string_view valeur) {
    // The grid is cleared first so no card from an earlier deal remains. Only a corrupted value
    // stops the test; a partial one is accepted.
    ClearGrid(vg.grille);
    ASSERT_NE(LitValeurDeal(valeur, vg.grille).etat, EtatDeal::kCorrompu) << valeur;
  }

  // A file of boards written the way the program writes them.
  std::string Fichier(std::string_view nom, std::string_view texte) {
    const std::string chemin = dossier / nom;
    EcritFichier(chemin, texte);
    return chemin;
  }

  DossierTemporaire dossier;
  VariablesGlobales vg;
};

TEST_F(FichiersPbn, ReadsAFileOfOtherProgramsWithAllItsFeatures) {
  // Index slot 0 is unused: numeros and evenements hold nombre + 1 entries with an empty entry 0,
  // and items are loaded by numbers 1 to nombre.
  ASSERT_TRUE(IndexPbnFile(vg, Fixture("real_features.pbn"), 'D').reussi);
  const TIndexFichier& index = vg.GestFic.indexDonnes;
  EXPECT_TRUE(vg.dil.fichierCharge);
  ASSERT_EQ(index.nombre, 4);
  EXPECT_EQ(index.numeros, (std::vector<std::int32_t>{0, 12, 13, 14, 15}));
  EXPECT_EQ(index.evenements, (std::vector<std::string>{"", "Coupe de l'\xC3\xA9t\xC3\xA9",
                                                        "Coupe de l'\xC3\xA9t\xC3\xA9",
                                                        "\xC3\x89t\xC3\xA9 en UTF-8", "Partial"}));
  const std::string_view attendus[] = {kDeal1, kDeal2, kDeal3,
                                       "N:AK73.AKJ53.Q2.J8 ... 2.Q97.JT973.Q954 ..."};
  for (int n = 1; n <= 4; ++n) {
    const ResultatPbn r = LoadPbnItem(vg, n, 'D');
    EXPECT_TRUE(r.reussi) << n << " " << r.detail;
    EXPECT_EQ(Grille(), attendus[n - 1]) << n;
    // cartesParMain[0] belongs to the deal kind and [1] to the puzzle kind, as the next test
    // shows. The partial fourth deal still has 13 cards in North.
    EXPECT_EQ(vg.cartesParMain[0], 13) << n;
    EXPECT_EQ(index.courant, n);
    EXPECT_EQ(index.numeroCourant, index.numeros[n]);
  }
}

TEST_F(FichiersPbn, BoardNumbersEventsAndCardsPerHand) {
  const std::string chemin =
      Fichier("a.pbn",
              "[Board \"\"]\r\n[Deal \"N:A... K... Q... J...\"]\r\n*\r\n"
              "[Board \"7\"]\r\n[Deal \"N:AK... QJ... T9... 87... \"]\r\n*\r\n"
              "[Board \"x\"]\r\n[Deal \"N:AK... QJ... T9... 87...\"]\r\n*\r\n");
  ASSERT_TRUE(IndexPbnFile(vg, chemin, 'P').reussi);
  const TIndexFichier& index = vg.GestFic.indexPuzzles;
  // A Board value that is empty or not a number indexes as 0, and the board keeps its place in the
  // file anyway.
  EXPECT_EQ(index.numeros, (std::vector<std::int32_t>{0, 0, 7, 0}));
  EXPECT_EQ(index.evenements, (std::vector<std::string>(4)));
  ASSERT_TRUE(LoadPbnItem(vg, 1, 'P').reussi);
  // The count follows the loaded deal: one card a hand here, two for the next board.
  EXPECT_EQ(vg.cartesParMain[1], 1);
  ASSERT_TRUE(LoadPbnItem(vg, 2, 'P').reussi);
  EXPECT_EQ(vg.cartesParMain[1], 2);
  const std::string avecEspace = Grille();
  ASSERT_TRUE(LoadPbnItem(vg, 3, 'P').reussi);
  EXPECT_EQ(Grille(), avecEspace);     // a value with and without a final space
  EXPECT_EQ(vg.cartesParMain[0], 13);  // the other kind is left alone
}

TEST_F(FichiersPbn, FailuresGiveTheirMessagesAndKeepTheState) {
  // The messages come from the text tables, in the language of the state.
  const ResultatPbn absent = IndexPbnFile(vg, dossier / "none.pbn", 'D');
  EXPECT_FALSE(absent.reussi);
  EXPECT_EQ(absent.message, MessagePbn::kFichierInexistant);
  EXPECT_EQ(TexteMessage(vg.textes, absent.message), " Le fichier n'existe pas");
  EXPECT_FALSE(IndexPbnFile(vg, dossier.chemin(), 'D').reussi);  // a folder is no file
  EXPECT_FALSE(vg.dil.fichierCharge);

  ASSERT_TRUE(IndexPbnFile(vg, Fixture("real_features.pbn"), 'D').reussi);
  ASSERT_TRUE(LoadPbnItem(vg, 2, 'D').reussi);
  ASSERT_FALSE(IndexPbnFile(vg, dossier / "none.pbn", 'D').reussi);
  EXPECT_EQ(vg.GestFic.indexDonnes.nombre, 4);  // the index is unchanged

  // Numbers outside 1..nombre fail with kDonneAbsente. They leave both the grid and the current
  // item as the earlier load of item 2 set them.
  for (const int n : {0, 5}) {
    const ResultatPbn r = LoadPbnItem(vg, n, 'D');
    EXPECT_EQ(r.message, MessagePbn::kDonneAbsente) << n;
    EXPECT_EQ(Grille(), kDeal2);
    EXPECT_EQ(vg.GestFic.indexDonnes.courant, 2);
  }
  // No puzzle file has been indexed, so any puzzle number is absent.
  EXPECT_EQ(LoadPbnItem(vg, 1, 'P').message, MessagePbn::kPuzzleAbsent);
  // Switching the text tables to English changes the message text, not the message code.
  BuildLanguageTexts(vg.textes, kMotAnglais);
  EXPECT_EQ(TexteMessage(vg.textes, MessagePbn::kPuzzleAbsent),
            " This puzzle doesn't exist in the file");
  EXPECT_EQ(TexteMessage(vg.textes, MessagePbn::kAucun), "");
}

TEST_F(FichiersPbn, BrokenBoardsLoadAsCorruptedFiles) {
  const std::string chemin = Fichier(
      "a.pbn",
      "[Board \"1\"]\n[Deal \"N:A... K.Z.. Q... J...\"]\n\n"
      "[Board \"2\"]\n\n"  // never followed by a Deal: kept, so that numbering stays the file's
      "[Board \"3\"]\n[Deal \"U:A... K... Q... J...\"]\n\n"
      "[Board \"4\"]\n[Deal \"N:A... K... Q... J...\"]\n");
  // Board 2 has no Deal but is still counted, giving four items rather than three.
  ASSERT_TRUE(IndexPbnFile(vg, chemin, 'D').reussi);
  ASSERT_EQ(vg.GestFic.indexDonnes.nombre, 4);
  // A failed board leaves in the grid what was read before the error. Board 1 stops at the Z after
  // North's A and East's K, board 2 gives nothing, and board 3 fails on the seat letter U before
  // any card.
  const std::string_view garde[] = {"N:A... K... ... ...", "N:... ... ... ...",
                                    "N:... ... ... ..."};
  for (int n = 1; n <= 3; ++n) {
    // kDeal1 is set before each load to show the grid is cleared, not kept, when a board is
    // corrupted.
    PoseGrille(kDeal1);
    const ResultatPbn r = LoadPbnItem(vg, n, 'D');
    EXPECT_EQ(r.message, MessagePbn::kFichierCorrompu) << n;
    EXPECT_FALSE(r.detail.empty()) << n;
    EXPECT_EQ(Grille(), garde[n - 1]) << n;
  }
  EXPECT_TRUE(LoadPbnItem(vg, 4, 'D').reussi);
}

TEST_F(FichiersPbn, BoardsThatTheProgramWritesReadBackExactly) {
  vg.genreFichier = 'D';
  PoseGrille(kDeal1);
  const std::string chemin = dossier / "Donnes/x.pbn";
  // Saving by path writes a one-board file numbered 1, with the deal followed by a final space.
  ASSERT_TRUE(Enregistre(vg, kSauvegardeChemin, chemin).reussi);
  EXPECT_EQ(LitFichier(chemin), BoardFichierUnique(1, std::string(kDeal1) + " "));
  PoseGrille(kDeal2);
  // Appending takes the board number and event from the caller, and the event reads back exactly
  // as written, UTF-8 included.
  ASSERT_TRUE(AppendPbnBoard(vg, chemin, 2, "Caf\xC3\xA9").reussi);
  PoseGrille(kDeal3);
  ASSERT_TRUE(AppendPbnBoard(vg, chemin, 3, "").reussi);

  ASSERT_TRUE(IndexPbnFile(vg, chemin, 'D').reussi);
  EXPECT_EQ(vg.GestFic.indexDonnes.evenements,
            (std::vector<std::string>{"", "", "Caf\xC3\xA9", ""}));
  EXPECT_EQ(vg.GestFic.indexDonnes.numeros, (std::vector<std::int32_t>{0, 1, 2, 3}));
  const std::string_view ecrits[] = {kDeal1, kDeal2, kDeal3};
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(LoadPbnItem(vg, n, 'D').reussi);
    EXPECT_EQ(Grille(), ecrits[n - 1]);
  }

  // A generated file: boards without the final space, one after the other.
  const std::string genere = BoardFichierUnique(1, kDeal3) + BoardFichierUnique(2, kDeal2);
  // Boards without the final space read back the same, and several single-board texts in a row
  // index as one file.
  ASSERT_TRUE(IndexPbnFile(vg, Fichier("g.pbn", genere), 'D').reussi);
  ASSERT_EQ(vg.GestFic.indexDonnes.nombre, 2);
  ASSERT_TRUE(LoadPbnItem(vg, 2, 'D').reussi);
  EXPECT_EQ(Grille(), kDeal2);

  // A puzzle of three cards a hand.
  vg.genreFichier = 'P';
  // Three cards a hand must give cartesParMain[1] of 3 after the reload.
  PoseGrille("N:AK.2.. QJ..2. T9...2 87.3..");
  ASSERT_TRUE(Enregistre(vg, kSauvegardeChemin, dossier / "p.pbn").reussi);
  ASSERT_TRUE(IndexPbnFile(vg, dossier / "p.pbn", 'P').reussi);
  ASSERT_TRUE(LoadPbnItem(vg, 1, 'P').reussi);
  EXPECT_EQ(Grille(), "N:AK.2.. QJ..2. T9...2 87.3..");
  EXPECT_EQ(vg.cartesParMain[1], 3);
}

TEST_F(FichiersPbn, AppendNumbersAfterTheLastBoardAndKeepsEveryByte) {
  // A missing file, or one without a Board tag, gives 0. Otherwise the last Board value counts
  // even with no Deal after it, so the next board here is 8.
  EXPECT_EQ(LastBoardNumber(dossier / "none.pbn"), 0);
  EXPECT_EQ(LastBoardNumber(Fichier("e.pbn", "[Event \"x\"]\n")), 0);
  const std::string ancien = "[Board \"3\"]\n[Deal \"N:A... K... Q... J...\"]\n\n[Board \"7\"]";
  const std::string chemin = Fichier("a.pbn", ancien);
  EXPECT_EQ(LastBoardNumber(chemin), 7);

  vg.genreFichier = 'D';
  PoseGrille(kDeal1);
  // The appended board takes its event from the deal index at its current item, here "Ev".
  vg.GestFic.indexDonnes.evenements = {"", "Ev"};
  vg.GestFic.indexDonnes.courant = 1;
  vg.modeAjout = true;
  // Appending consumes append mode. A CRLF separates the old last line, which ends without a
  // newline, from the new board.
  const ResultatPbn r = AjouteAuFichier(vg, chemin);
  EXPECT_EQ(r.message, MessagePbn::kAjoutEffectue);
  EXPECT_FALSE(vg.modeAjout);
  EXPECT_EQ(LitFichier(chemin), ancien + "\r\n" + BoardAjoute("Ev", 8, std::string(kDeal1) + " "));

  vg.genreFichier = 'P';
  const std::string vide = dossier / "new.pbn";
  // A file that does not exist yet is created holding board 1, and with the puzzle kind the board
  // gets an empty event.
  ASSERT_EQ(AjouteAuFichier(vg, vide).message, MessagePbn::kAjoutEffectue);
  EXPECT_EQ(LitFichier(vide), BoardAjoute("", 1, std::string(kDeal1) + " "));
}

TEST_F(FichiersPbn, FilesThatCannotBeWrittenGiveAMessageAndStayAsTheyWere) {
  vg.genreFichier = 'D';
  PoseGrille(kDeal1);
  const std::string ancien = Fichier("Donnes/a.pbn", "old");
  // Tests may run as root, which writes through permissions: a missing folder and a folder in
  // the file's place fail for everyone.
  for (const std::string& cible : {dossier / "missing/a.pbn", dossier / "Donnes"}) {
    // Both the save and the append must fail with kEcritureImpossible, a non-empty detail and no
    // path. This holds for a target in a missing folder and for a target that is itself a folder.
    for (const ResultatPbn& r :
         {Enregistre(vg, kSauvegardeChemin, cible), AppendPbnBoard(vg, cible, 1, "")}) {
      EXPECT_FALSE(r.reussi) << cible;
      EXPECT_EQ(r.message, MessagePbn::kEcritureImpossible);
      EXPECT_FALSE(r.detail.empty());
      EXPECT_TRUE(r.chemin.empty());
    }
  }
  EXPECT_EQ(TexteMessage(vg.textes, MessagePbn::kEcritureImpossible),
            vg.textes.entryFileNotWritten);
  EXPECT_FALSE(vg.textes.entryFileNotWritten.empty());
  // The old file keeps its bytes and Donnes holds only that file, so no temporary file is left
  // behind.
  EXPECT_EQ(LitFichier(ancien), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier / "Donnes"), {}), 1);
}

TEST_F(FichiersPbn, SavingUnderANewNameProposesTheNextFreeOne) {
  vg.genreFichier = 'D';
  PoseGrille(kDeal1);
  EcritFichier(dossier / "Donnes/donne1.pbn", "1");
  EcritFichier(dossier / "Donnes/donne2.pbn", "2");
  // The proposed name is the first donneN.pbn or puzzleN.pbn, counting from 1, that does not yet
  // exist in the kind's subfolder.
  EXPECT_EQ(ProchainNomLibre(dossier.chemin(), 'D'), dossier / "Donnes/donne3.pbn");
  EXPECT_EQ(ProchainNomLibre(dossier.chemin(), 'P'), dossier / "Puzzles/puzzle1.pbn");

  std::string titre, defaut;
  // The name callback receives a title, a second text and the proposed name. Returning no name
  // here still saves under the proposed name, as the checks below show.
  const auto annule = [&](std::string_view t, std::string_view, std::string_view d) {
    titre = t;
    defaut = d;
    return std::optional<std::string>();
  };
  ResultatPbn r = Enregistre(vg, kSauvegardeDonne, "", annule);
  EXPECT_EQ(titre, " Nom de la donne à enregistrer ");
  EXPECT_EQ(defaut, dossier / "Donnes/donne3.pbn");
  EXPECT_EQ(r.chemin, defaut);
  EXPECT_EQ(LitFichier(defaut), BoardFichierUnique(1, std::string(kDeal1) + " "));

  // A name that exists is replaced only when the user confirms.
  const auto donne1 = [&](std::string_view, std::string_view, std::string_view) {
    return std::optional<std::string>(dossier / "Donnes/donne1.pbn");
  };
  std::string question;
  // When the chosen file exists, the confirm callback receives the question. Answering false
  // leaves the file untouched and returns an empty path; answering true replaces it.
  r = Enregistre(vg, kSauvegardeDonne, "", donne1, [&](std::string_view q) {
    question = q;
    return false;
  });
  EXPECT_EQ(question, "Ce fichier existe déjà. Voulez-vous le remplacer ?");
  EXPECT_TRUE(r.chemin.empty());
  EXPECT_EQ(LitFichier(dossier / "Donnes/donne1.pbn"), "1");
  r = Enregistre(vg, kSauvegardeDonne, "", donne1, [](std::string_view) { return true; });
  EXPECT_EQ(LitFichier(dossier / "Donnes/donne1.pbn"), LitFichier(defaut));

  // Each kind takes only its own save kind.
  EXPECT_TRUE(Enregistre(vg, kSauvegardePuzzle, "").chemin.empty());
  vg.genreFichier = 'P';
  EXPECT_TRUE(Enregistre(vg, kSauvegardeDonne, "").chemin.empty());
  r = Enregistre(vg, kSauvegardePuzzle, "");
  EXPECT_EQ(r.chemin, dossier / "Puzzles/puzzle1.pbn");
}

TEST_F(FichiersPbn, PointerFilesNameTheCurrentFileAndItem) {
  // Pointer files sit in the kind's subfolder: "fichier" names the current-file pointer and
  // "single" the current-item pointer.
  EXPECT_EQ(CheminPointeur(vg, "fichier", "donne"), dossier / "Donnes/fichierDonnesCourant.pbn");
  EXPECT_EQ(CheminPointeur(vg, "fichier", "puzzle"), dossier / "Puzzles/fichierPuzzlesCourant.pbn");
  EXPECT_EQ(CheminPointeur(vg, "single", "donne"), dossier / "Donnes/donneCourante.pbn");
  EXPECT_EQ(CheminPointeur(vg, "single", "puzzle"), dossier / "Puzzles/puzzleCourant.pbn");

  vg.dil.nomFichier = "/some/where.pbn";
  ASSERT_TRUE(SauveNomFichierCourant(vg, "single", "donne").reussi);
  // The name is written followed by CRLF. IdentifieCourant reads back the first line, skipping a
  // UTF-8 BOM, and gives an empty string for a missing file.
  EXPECT_EQ(LitFichier(dossier / "Donnes/donneCourante.pbn"), "/some/where.pbn\r\n");
  EXPECT_EQ(IdentifieCourant(dossier / "Donnes/donneCourante.pbn"), "/some/where.pbn");
  EXPECT_EQ(IdentifieCourant(Fichier("lf.txt",
                                     "\xEF\xBB\xBF"
                                     "a b\nc")),
            "a b");
  EXPECT_EQ(IdentifieCourant(dossier / "none"), "");

  // Missing or empty pointer files open nothing.
  EXPECT_FALSE(OpenCurrentItem(vg, dossier / "none.pbn", 'D').reussi);
  EXPECT_FALSE(OpenCurrentItem(vg, Fichier("vide.pbn", ""), 'D').reussi);

  std::string y;
  for (const std::string_view d : {kDeal1, kDeal2, kDeal3}) y += BoardFichierUnique(1, d);
  const std::string cheminY = Fichier("y.pbn", y);
  // A pointer line is a path, optionally followed by " * " and an item number. Here item 3 of the
  // three-board file is loaded, and that file becomes the current one.
  const std::string pointeur = Fichier("Donnes/donneCourante.pbn", cheminY + " * 3\r\n");
  ResultatPbn r = OpenCurrentItem(vg, pointeur, 'D');
  EXPECT_TRUE(r.reussi);
  EXPECT_EQ(r.message, MessagePbn::kAucun);
  EXPECT_EQ(vg.dil.nomFichier, cheminY);
  EXPECT_EQ(vg.GestFic.indexDonnes.courant, 3);
  EXPECT_EQ(Grille(), kDeal3);

  // Without " * n" the first item is loaded.
  EcritFichier(pointeur, cheminY);
  ASSERT_TRUE(OpenCurrentItem(vg, pointeur, 'D').reussi);
  EXPECT_EQ(Grille(), kDeal1);

  // A pointer to a file that is gone still counts as opened, with the message to show.
  EcritFichier(pointeur, dossier / "gone.pbn * 2");
  r = OpenCurrentItem(vg, pointeur, 'D');
  EXPECT_TRUE(r.reussi);
  EXPECT_EQ(r.message, MessagePbn::kFichierInexistant);
}

TEST_F(FichiersPbn, PickingAFileInTheBrowser) {
  Fichier("y.PBN", BoardFichierUnique(1, kDeal2));
  Fichier("Donnes/donneCourante.pbn", "x");
  // The browser refuses the program's own pointer files and any name whose extension is not
  // exactly .pbn or .PBN. Refusals leave the current file name unset.
  EXPECT_EQ(OuvreFichierChoisi(vg, dossier / "Donnes", "donneCourante.pbn", 'D').message,
            MessagePbn::kFichierPointeur);
  EXPECT_EQ(OuvreFichierChoisi(vg, dossier.chemin(), "y.txt", 'D').message,
            MessagePbn::kPasUnFichierPbn);
  EXPECT_EQ(OuvreFichierChoisi(vg, dossier.chemin(), "y.Pbn", 'D').message,
            MessagePbn::kPasUnFichierPbn);
  EXPECT_EQ(vg.dil.nomFichier, "");
  ASSERT_TRUE(OuvreFichierChoisi(vg, dossier.chemin(), "y.PBN", 'D').reussi);
  EXPECT_EQ(vg.dil.nomFichier, dossier / "y.PBN");
  EXPECT_EQ(Grille(), kDeal2);
}

TEST_F(FichiersPbn, ValidationRecordsTheCurrentItem) {
  // A deal typed in: it becomes the unnamed file and the pointer names that file.
  vg.genreFichier = 'D';
  PoseGrille(kDeal1);
  // A deal typed in with no file loaded is written as donneSansNom.pbn and indexed as a one-board
  // file. The returned chemin is the current-item pointer, which names that file.
  ResultatPbn r = EnregistreCourantALaValidation(vg, 'D');
  ASSERT_TRUE(r.reussi) << r.detail;
  EXPECT_EQ(r.chemin, dossier / "Donnes/donneCourante.pbn");
  EXPECT_EQ(vg.dil.nomFichier, dossier / "Donnes/donneSansNom.pbn");
  EXPECT_EQ(LitFichier(dossier / "Donnes/donneSansNom.pbn"),
            BoardFichierUnique(1, std::string(kDeal1) + " "));
  EXPECT_EQ(IdentifieCourant(dossier / "Donnes/donneCourante.pbn"), vg.dil.nomFichier);
  EXPECT_EQ(vg.GestFic.indexDonnes.nombre, 1);
  EXPECT_EQ(vg.GestFic.indexDonnes.courant, 1);

  // The unnamed file opened again: only the current-item pointer is rewritten.
  vg.dil.fichierCharge = true;
  r = EnregistreCourantALaValidation(vg, 'D');
  EXPECT_EQ(IdentifieCourant(dossier / "Donnes/donneCourante.pbn"),
            dossier / "Donnes/donneSansNom.pbn");
  EXPECT_FALSE(std::filesystem::exists(dossier / "Donnes/fichierDonnesCourant.pbn"));

  // A named file: both pointers; validating twice does not pile up item numbers.
  std::string y;
  for (const std::string_view d : {kDeal1, kDeal2}) y += BoardFichierUnique(1, d);
  const std::string cheminY = Fichier("y.pbn", y);
  ASSERT_TRUE(OuvreFichierChoisi(vg, dossier.chemin(), "y.pbn", 'D').reussi);
  ASSERT_TRUE(LoadPbnItem(vg, 2, 'D').reussi);
  // With a named file on item 2, the current-file pointer holds the path and the current-item
  // pointer holds "path * 2". A second validation writes the same lines rather than adding an
  // item.
  for (int fois = 0; fois < 2; ++fois) {
    r = EnregistreCourantALaValidation(vg, 'D');
    EXPECT_EQ(IdentifieCourant(dossier / "Donnes/fichierDonnesCourant.pbn"), cheminY);
    EXPECT_EQ(IdentifieCourant(dossier / "Donnes/donneCourante.pbn"), cheminY + " * 2");
    EXPECT_EQ(r.chemin, cheminY + " * 2");
  }

  // The puzzle side writes its own unnamed file and pointers.
  VariablesGlobales p;
  InitialiseVariablesGlobales(p);
  p.GestFic.dossierDonnees = dossier.chemin();
  p.genreFichier = 'P';
  p.grille = vg.grille;
  r = EnregistreCourantALaValidation(p, 'P');
  EXPECT_EQ(r.chemin, dossier / "Puzzles/fichierPuzzlesCourant.pbn");
  EXPECT_EQ(IdentifieCourant(dossier / "Puzzles/puzzleCourant.pbn"),
            dossier / "Puzzles/puzzleSansNom.pbn");
}

}  // namespace
}  // namespace karvelto
