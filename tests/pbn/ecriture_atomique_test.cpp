#include "pbn/ecriture_atomique.h"

#include <gtest/gtest.h>

#include "dossier_temporaire.h"

namespace karvelto {
namespace {

using testing::DossierTemporaire;
using testing::EcritFichier;
using testing::LitFichier;

TEST(EcritureAtomique, WritesANewFileAndReplacesAnOldOne) {
  DossierTemporaire dossier;
  const std::string cible = dossier / "a.pbn";
  std::string erreur;
  for (const std::string_view texte : {"first\r\n", "second\r\n"}) {
    EcritureAtomique e(cible);
    ASSERT_TRUE(e.Ouvre(erreur)) << erreur;
    EXPECT_TRUE(e.Ecrit(texte));
    ASSERT_TRUE(e.Termine(erreur)) << erreur;
    EXPECT_EQ(LitFichier(cible), texte);
    EXPECT_EQ(dossier.NombreDeFichiers(), 1);
  }
}

TEST(EcritureAtomique, AppendKeepsEveryExistingByte) {
  DossierTemporaire dossier;
  const std::string cible = dossier / "a.pbn";
  // Odd bytes that a text-mode copy would change: a BOM, a lone CR, a NUL, no final newline.
  constexpr char kOctets[] = "\xEF\xBB\xBF[Event \"x\"]\r\nline\rnul\0end";
  const std::string ancien(kOctets, sizeof kOctets - 1);
  EcritFichier(cible, ancien);
  std::string erreur;
  EcritureAtomique e(cible);
  ASSERT_TRUE(e.Ouvre(erreur, true)) << erreur;
  e.Ecrit("added");
  ASSERT_TRUE(e.Termine(erreur)) << erreur;
  EXPECT_EQ(LitFichier(cible), ancien + "added");
}

TEST(EcritureAtomique, UnfinishedWriteLeavesTheTargetAsItWas) {
  DossierTemporaire dossier;
  const std::string cible = dossier / "a.pbn";
  EcritFichier(cible, "old");
  {
    std::string erreur;
    EcritureAtomique e(cible);
    ASSERT_TRUE(e.Ouvre(erreur, true)) << erreur;
    e.Ecrit("half a board");
    EXPECT_EQ(LitFichier(cible), "old");
  }
  EXPECT_EQ(LitFichier(cible), "old");
  EXPECT_EQ(dossier.NombreDeFichiers(), 1);  // the temporary file is gone
}

TEST(EcritureAtomique, TargetThatCannotBeWrittenGivesAReason) {
  DossierTemporaire dossier;
  // Tests may run as root, which writes through permissions: a missing folder and a folder in
  // the target's place are failures that no user can get past.
  for (const std::string& cible : {dossier / "missing/a.pbn", dossier.chemin()}) {
    std::string erreur;
    EcritureAtomique e(cible);
    EXPECT_FALSE(e.Ouvre(erreur)) << cible;
    EXPECT_FALSE(erreur.empty());
    EXPECT_FALSE(e.Ecrit("x"));
    std::string fin;
    EXPECT_FALSE(e.Termine(fin));
    EXPECT_FALSE(fin.empty());
  }
  EXPECT_EQ(dossier.NombreDeFichiers(), 0);
}

}  // namespace
}  // namespace karvelto
