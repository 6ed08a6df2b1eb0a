/*
 * Tests CreeFichierGenere, which asks for a file name and a count through a box callback, reports
 * through a message callback, and writes a `.pbn` file of generated deals or puzzles into the
 * Donnes or Puzzles subfolder of the data folder. The fixture points a fresh VariablesGlobales at
 * a temporary folder and answers the boxes from a queue. It records each box's title, prompt and
 * default, and every message shown. The cases check which answer sequences write a file and which
 * are asked again, refused or cancelled. They also check that each written Deal value reads back
 * with the expected hand size and respects vg.contraintes.
 */
#include "entry/creation_fichier.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "../pbn/dossier_temporaire.h"

namespace karvelto {
namespace {

using testing::DossierTemporaire;
using testing::LitFichier;

// The Deal values of a file, in order.
std::vector<std::string> ValeursDeal(const std::string& chemin) {
  std::vector<std::string> valeurs;
  std::istringstream in(LitFichier(chemin));
  const std::string debut = "[Deal \"";
  for (std::string ligne; std::getline(in, ligne);) {
    // A file written with CRLF line ends would otherwise keep the '\r', and the closing `"]` would
    // not be the last two characters.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    // The size test requires at least one character between the opening `[Deal "` and the two
    // closing characters, so the substr length below is at least 1.
    if (ligne.rfind(debut, 0) == 0 && ligne.size() > debut.size() + 2) {
      // The value is what lies between the opening text and the last two characters, which close
      // the tag.
      valeurs.push_back(ligne.substr(debut.size(), ligne.size() - debut.size() - 2));
    }
  }
  return valeurs;
}

// A fresh state whose data folder is a temporary folder with its two subfolders; the boxes are
// answered from a queue (cancelled once it is empty) and every message shown is noted.
class CreationFichier : public ::testing::Test {
 protected:
  // The data folder is set after InitialiseVariablesGlobales so the fresh state points at the
  // temporary folder. Both subfolders exist before any case, so a case that writes nothing leaves
  // exactly these two entries.
  CreationFichier() {
    InitialiseVariablesGlobales(vg);
    vg.GestFic.dossierDonnees = dossier.chemin();
    std::filesystem::create_directory(dossier / "Donnes");
    std::filesystem::create_directory(dossier / "Puzzles");
  }

  // Each box records "title|prompt|default" in boites and answers with the next queued reply. Once
  // the queue is empty it answers nullopt, as a cancel. Any reply left over after the call means
  // fewer boxes were shown than the case planned, and the test fails.
  ResultatCreation Cree(std::deque<std::optional<std::string>> reponses) {
    reponses_ = std::move(reponses);
    const DemandeNom demande = [this](std::string_view titre, std::string_view invite,
                                      std::string_view defaut) -> std::optional<std::string> {
      boites.push_back(std::string(titre) + "|" + std::string(invite) + "|" + std::string(defaut));
      if (reponses_.empty()) return std::nullopt;
      std::optional<std::string> r = reponses_.front();
      reponses_.pop_front();
      return r;
    };
    ResultatCreation r =
        CreeFichierGenere(vg, demande, [this](std::string_view m) { messages.emplace_back(m); });
    EXPECT_TRUE(reponses_.empty()) << "answers left: fewer boxes were shown than expected";
    return r;
  }

  // Counts only the direct entries of the subfolder, so it gives 0 for a folder emptied by the
  // loop below.
  int FichiersDans(std::string_view sousDossier) const {
    int n = 0;
    for ([[maybe_unused]] const auto& e :
         std::filesystem::directory_iterator(dossier / sousDossier))
      ++n;
    return n;
  }

  DossierTemporaire dossier;
  VariablesGlobales vg;
  std::vector<std::string> boites;
  std::vector<std::string> messages;

 private:
  std::deque<std::optional<std::string>> reponses_;
};

// A nullopt reply stands for the box's cancel button. The texts below are compared exactly,
// including their leading and trailing spaces.
constexpr std::optional<std::string> kAnnule = std::nullopt;
const std::string kTermine = " Génération du fichier terminée";
const std::string kErreur = " Erreur de saisie";
const std::string kContradictoires = " Paramètres contradictoires ";

TEST_F(CreationFichier, SuitesDeReponses) {
  struct Cas {
    const char* nom;
    char genre;
    std::deque<std::optional<std::string>> reponses;
    const char* fichier;  // relative to the data folder; nullptr: nothing written
    int boards;
    int cartesParMain;
    std::vector<std::string> messages;
  };
  // In "nombre redemande", "abc", "0", "-3" and "1.5" are each asked again without a message until
  // "1" gives one board. In "taille 14 refusee", 14 shows kErreur and the size is asked again, so
  // 2 cards a hand and 3 puzzles follow. A name with a slash, a backslash, "..", or a leading dot
  // is refused with kErreur before any number is asked. A blank name ends the run silently.
  const Cas cas[] = {
      {"trois donnes", 'D', {"essai", "3"}, "Donnes/essai.pbn", 3, 13, {kTermine}},
      {"blancs autour", 'D', {"  blancs ", " 2 "}, "Donnes/blancs.pbn", 2, 13, {kTermine}},
      {"nom annule", 'D', {kAnnule}, nullptr, 0, 0, {}},
      {"nom vide", 'D', {"   "}, nullptr, 0, 0, {}},
      {"nombre redemande",
       'D',
       {"x", "abc", "0", "-3", "1.5", "1"},
       "Donnes/x.pbn",
       1,
       13,
       {kTermine}},
      {"nombre annule", 'D', {"x", "abc", kAnnule}, nullptr, 0, 0, {}},
      {"nom avec /", 'D', {"../evade"}, nullptr, 0, 0, {kErreur}},
      {"nom avec \\", 'D', {"a\\b"}, nullptr, 0, 0, {kErreur}},
      {"nom ..", 'D', {".."}, nullptr, 0, 0, {kErreur}},
      {"nom cache", 'P', {".cache"}, nullptr, 0, 0, {kErreur}},
      {"taille 14 refusee", 'P', {"p", "14", "2", "3"}, "Puzzles/p.pbn", 3, 2, {kErreur, kTermine}},
      {"taille trop petite redemandee",
       'P',
       {"p", "1", "zz", "13", "1"},
       "Puzzles/p.pbn",
       1,
       13,
       {kTermine}},
      {"taille annulee", 'P', {"p", kAnnule}, nullptr, 0, 0, {}},
      {"nombre de puzzles annule", 'P', {"p", "5", kAnnule}, nullptr, 0, 0, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The fixture and its folder last through the whole loop, so both subfolders are emptied
    // first. Otherwise a file from an earlier case would spoil the counts below.
    for (const char* sous : {"Donnes", "Puzzles"}) {
      for (const auto& e : std::filesystem::directory_iterator(dossier / sous))
        std::filesystem::remove(e.path());
    }
    messages.clear();
    vg.genreFichier = c.genre;
    const ResultatCreation r = Cree(c.reponses);
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(r.ecrit, c.fichier != nullptr);
    if (c.fichier == nullptr) {
      EXPECT_EQ(r.chemin, "");
      EXPECT_EQ(FichiersDans("Donnes") + FichiersDans("Puzzles"), 0);
      EXPECT_EQ(dossier.NombreDeFichiers(), 2);  // nothing escaped beside the two folders
      continue;
    }
    EXPECT_EQ(r.chemin, dossier / c.fichier);
    EXPECT_EQ(r.boards, c.boards);
    // Each Deal value written must read back as a deal: 13 cards a hand for deals, the size that
    // was asked for puzzles.
    const std::vector<std::string> donnes = ValeursDeal(dossier / c.fichier);
    ASSERT_EQ(static_cast<int>(donnes.size()), c.boards);
    for (const std::string& d : donnes) {
      const DealTextResult lu = ReadDealText(d);
      ASSERT_TRUE(lu.ok()) << d << ": " << lu.message;
      EXPECT_EQ(lu.cardsPerHand, c.cartesParMain) << d;
    }
  }
}

// Boxes are titled with the genre's folder. The name box has an empty default and the number boxes
// "0". The refused "zz" brings the same count box back, so it appears twice. After switching the
// texts to English, the puzzle genre asks for the size before the count.
TEST_F(CreationFichier, LesBoitesDuGenre) {
  vg.genreFichier = 'D';
  Cree({"d", "zz", "1"});
  EXPECT_EQ(boites, (std::vector<std::string>{"Donnes|Nom du fichier (sans extension)|",
                                              "Donnes|Nombre de donnes ?|0",
                                              "Donnes|Nombre de donnes ?|0"}));
  boites.clear();
  BuildLanguageTexts(vg.textes, kMotAnglais);
  vg.genreFichier = 'P';
  Cree({"p", "2", "1"});
  EXPECT_EQ(boites, (std::vector<std::string>{"Puzzles|Name of the file (without extension)|",
                                              "Puzzles|Size of the puzzles ?|0",
                                              "Puzzles|Number of puzzles ?|0"}));
}

TEST_F(CreationFichier, BornesContradictoires) {
  // Nine spades for South and five for North cannot be dealt.
  vg.contraintes.longueurMin[1][4] = 9;
  vg.contraintes.longueurMin[3][4] = 5;
  vg.genreFichier = 'D';
  // 9 + 5 = 14 spades between South and North, one more than the suit holds. Only the
  // contradiction message is shown and no file is created.
  const ResultatCreation r = Cree({"impossible", "2"});
  EXPECT_EQ(messages, std::vector<std::string>{kContradictoires});
  EXPECT_FALSE(r.ecrit);
  EXPECT_FALSE(std::filesystem::exists(dossier / "Donnes/impossible.pbn"));
}

TEST_F(CreationFichier, LesDonnesRespectentLesBornes) {
  vg.contraintes.longueurMin[2][3] = 6;  // West holds six hearts or more
  vg.contraintes.hcpMin[4] = 12;         // East twelve points or more
  vg.genreFichier = 'D';
  const ResultatCreation r = Cree({"bornes", "4"});
  ASSERT_TRUE(r.ecrit);
  const std::vector<std::string> donnes = ValeursDeal(r.chemin);
  ASSERT_EQ(donnes.size(), 4u);
  for (const std::string& d : donnes) {
    const DealTextResult lu = ReadDealText(d);
    ASSERT_TRUE(lu.ok()) << d;
    // Each generated deal is checked against the same vg.contraintes the generator was given.
    EXPECT_TRUE(SatisfiesConstraints(vg.contraintes, lu.masks)) << d;
  }
}

}  // namespace
}  // namespace karvelto
