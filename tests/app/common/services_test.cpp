// The services every sheet uses: sounds that never fail loudly, documents that say where they
// are when nothing opens them, and pictures that leave their control empty when missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/aide.h"
#include "common/images.h"
#include "common/sons.h"
#include "gui_test.h"
#include "text/language_texts.h"

namespace karvelto {
namespace {

// A WAV of a tenth of a second of silence, as given or spoiled in one way.
QByteArray Onde(int format = 1, qsizetype coupe = 0, bool donnees = true) {
  const quint32 echantillons = 4410;
  QByteArray octets;
  auto mot = [&](quint32 v, int n) {
    for (int i = 0; i < n; ++i) octets.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  octets.append("RIFF");
  mot(36 + echantillons * 2, 4);
  octets.append("WAVEfmt ");
  mot(16, 4), mot(format, 2), mot(1, 2), mot(44100, 4), mot(88200, 4), mot(2, 2), mot(16, 2);
  if (donnees) {
    octets.append("data");
    mot(echantillons * 2, 4);
    octets.append(QByteArray(static_cast<int>(echantillons * 2), '\0'));
  }
  octets.chop(coupe);
  return octets;
}

void EcritWav(const QString& chemin, const QByteArray& octets = Onde()) {
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(octets);
}

TEST(EstOndePcm, WholePcmFilesOnly) {
  EXPECT_TRUE(EstOndePcm(Onde()));
  EXPECT_FALSE(EstOndePcm(Onde(3)));            // floating-point samples
  EXPECT_FALSE(EstOndePcm(Onde(1, 100)));       // cut before the end of its data
  EXPECT_FALSE(EstOndePcm(Onde(1, 0, false)));  // no data at all
  EXPECT_FALSE(EstOndePcm(Onde().mid(0, 10)));  // not even a header
  EXPECT_FALSE(EstOndePcm(QByteArray("ID3 an mp3 file", 15)));
  EXPECT_FALSE(EstOndePcm({}));
}

TEST(LecteurSons, AMissingFileIsNamedAndAPresentOneNeverComplains) {
  QTemporaryDir dossier;
  test::FauxDialogues dialogues;
  LecteurSonsQt sons(dialogues);
  const QString absent = dossier.filePath("Sons/Jeu/carte_1.wav");
  sons.Joue(absent);
  ASSERT_EQ(dialogues.messages.size(), 1);
  EXPECT_EQ(dialogues.messages.front(), absent + " n'existe pas");

  // A folder by the sound's name is no sound either.
  QDir().mkpath(dossier.filePath("Sons/dossier.wav"));
  sons.Joue(dossier.filePath("Sons/dossier.wav"));
  EXPECT_EQ(dialogues.messages.size(), 2);

  // With or without a sound device, a real file plays or is silently skipped, and a later
  // sound may start before the first has ended.
  const QString un = dossier.filePath("un.wav"), deux = dossier.filePath("deux.wav");
  EcritWav(un);
  EcritWav(deux);
  sons.Joue(un);
  sons.Joue(deux);
  sons.Joue(un);
  // A damaged file is skipped without a word, and without harming the player.
  const QString abime = dossier.filePath("abime.wav");
  EcritWav(abime, Onde(1, 1000));
  sons.Joue(abime);
  sons.Joue(un);
  EXPECT_EQ(dialogues.messages.size(), 2);
}

TEST(OuvreDocument, OpenedMissingOrNothingToOpenIt) {
  LanguageTexts francais, anglais;
  BuildLanguageTexts(francais, "français");
  BuildLanguageTexts(anglais, "anglais");
  QTemporaryDir dossier;
  const QString guide = dossier.filePath("Aide_Fr.pdf");
  QFile f(guide);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("%PDF-1.4\n");
  f.close();

  struct Cas {
    const char* nom;
    QString chemin;
    bool ouvert;  // what the desktop answers
    const LanguageTexts* textes;
    bool resultat;
    QString message;  // empty: none
  };
  const Cas cas[] = {
      {"opened", guide, true, &francais, true, {}},
      {"nothing opens it, French", guide, false, &francais, false,
       " Aucun programme n'a pu ouvrir ce document.\n Vous le trouverez ici : " + guide},
      {"nothing opens it, English", guide, false, &anglais, false,
       " No program could open this document.\n You will find it here: " + guide},
      {"missing", dossier.filePath("info_Fr.pdf"), true, &francais, false,
       dossier.filePath("info_Fr.pdf") + " n'existe pas"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    test::FauxDialogues dialogues;
    QStringList demandes;
    const bool r = OuvreDocument(c.chemin, dialogues, *c.textes, [&](const QString& p) {
      demandes << p;
      return c.ouvert;
    });
    EXPECT_EQ(r, c.resultat);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(dialogues.messages.isEmpty());
    } else {
      ASSERT_EQ(dialogues.messages.size(), 1);
      EXPECT_EQ(dialogues.messages.front(), c.message);
    }
    // A missing file is not handed to the desktop at all.
    EXPECT_EQ(demandes.size(), QFileInfo(c.chemin).isFile() ? 1 : 0);
  }
}

TEST(ChargeImage, MissingOrBrokenGivesAnEmptyPicture) {
  QTemporaryDir dossier;
  EXPECT_TRUE(ChargeImage(dossier.filePath("Home.bmp")).isNull());
  QFile f(dossier.filePath("casse.bmp"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("BM not a picture");
  f.close();
  EXPECT_TRUE(ChargeImage(dossier.filePath("casse.bmp")).isNull());
}

}  // namespace
}  // namespace karvelto
