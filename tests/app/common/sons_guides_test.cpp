// The sounds and the guides of the program folder, as a user meets them: every sound is a PCM
// WAV that the player loads, short, starting and ending on silence and well below clipping, and
// the variants of a cue are not copies of one another; every guide is an A4 document of several
// pages that names the buttons by the words the sheets show in its language.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/program_files.h"
#include "gui_test.h"
#include "text/language_texts.h"

namespace karvelto {
namespace {

QString Chemin(const std::string& relatif) {
  return test::DossierProgrammeDeTest() + QLatin1Char('/') + QString::fromStdString(relatif);
}

std::vector<std::string> FichiersEn(std::string_view extension) {
  std::vector<std::string> choisis;
  for (const std::string& f : fichiers::TousLesFichiers()) {
    if (f.ends_with(extension)) choisis.push_back(f);
  }
  return choisis;
}

std::string Liste(const std::vector<std::string>& fautes) {
  std::string texte;
  for (const std::string& f : fautes) texte += "\n  " + f;
  return texte;
}

uint32_t Mot(const QByteArray& octets, qsizetype position, int taille) {
  uint32_t v = 0;
  for (int i = taille - 1; i >= 0; --i) {
    v = v << 8 | static_cast<unsigned char>(octets[position + i]);
  }
  return v;
}

// A WAV file read as the player reads it: its chunks walked one by one, not taken at fixed
// offsets, so that a size written wrong shows.
struct Onde {
  int canaux = 0, frequence = 0, bits = 0;
  std::vector<int16_t> echantillons;  // all channels, interleaved
};

std::string LitOnde(const QByteArray& octets, Onde& onde) {
  if (octets.size() < 12 || !octets.startsWith("RIFF") || octets.mid(8, 4) != "WAVE") {
    return "not a RIFF WAVE file";
  }
  if (Mot(octets, 4, 4) != static_cast<uint32_t>(octets.size() - 8)) {
    return "RIFF size is not the size of the file";
  }
  bool format = false;
  for (qsizetype p = 12; p + 8 <= octets.size();) {
    const QByteArray id = octets.mid(p, 4);
    const qsizetype taille = Mot(octets, p + 4, 4);
    if (p + 8 + taille > octets.size()) return id.toStdString() + " chunk runs past the end";
    if (id == "fmt ") {
      if (taille < 16 || Mot(octets, p + 8, 2) != 1) return "not PCM";
      onde.canaux = static_cast<int>(Mot(octets, p + 10, 2));
      onde.frequence = static_cast<int>(Mot(octets, p + 12, 4));
      const uint32_t parSeconde = Mot(octets, p + 16, 4);
      const uint32_t bloc = Mot(octets, p + 20, 2);
      onde.bits = static_cast<int>(Mot(octets, p + 22, 2));
      if (onde.canaux < 1 || onde.canaux > 2) return "neither mono nor stereo";
      if (onde.frequence != 44100 && onde.frequence != 22050) return "not 44.1 or 22.05 kHz";
      if (onde.bits != 16) return "not 16-bit";
      if (bloc != static_cast<uint32_t>(onde.canaux * 2) ||
          parSeconde != static_cast<uint32_t>(onde.frequence) * bloc) {
        return "block size or byte rate inconsistent";
      }
      format = true;
    } else if (id == "data") {
      if (!format) return "data before fmt";
      if (taille % (onde.canaux * 2) != 0) return "data ends in the middle of a frame";
      for (qsizetype i = 0; i < taille; i += 2) {
        onde.echantillons.push_back(static_cast<int16_t>(Mot(octets, p + 8 + i, 2)));
      }
      return {};
    }
    p += 8 + taille + (taille % 2);
  }
  return "no data chunk";
}

// What a sound must be to be heard a hundred times an evening.
std::string Ecoute(const Onde& onde) {
  const double duree = static_cast<double>(onde.echantillons.size()) / onde.canaux / onde.frequence;
  if (duree < 0.15 || duree > 0.8) return "lasts " + std::to_string(duree) + " s";
  int crete = 0;
  for (const int16_t s : onde.echantillons) crete = std::max(crete, std::abs(static_cast<int>(s)));
  const double db = 20 * std::log10(std::max(crete, 1) / 32768.0);
  if (db > -3 || db < -12) return "peak at " + std::to_string(db) + " dBFS";
  // A sound that starts or stops away from silence clicks: its first sample and its last
  // millisecond stay under 1 % of full scale.
  const auto fin = static_cast<size_t>(0.001 * onde.frequence * onde.canaux);
  if (std::abs(onde.echantillons.front()) > 328) return "starts with a click";
  for (size_t i = onde.echantillons.size() - fin; i < onde.echantillons.size(); ++i) {
    if (std::abs(onde.echantillons[i]) > 328) return "stops with a click";
  }
  return {};
}

TEST(ProgramFolderSounds, AreShortSoftPcmWaves) {
  const std::vector<std::string> sons = FichiersEn(".wav");
  ASSERT_FALSE(sons.empty());
  std::vector<std::string> fautes;
  std::map<std::string, std::map<QByteArray, std::string>> parDossier;
  for (const std::string& f : sons) {
    QFile fichier(Chemin(f));
    if (!fichier.open(QIODevice::ReadOnly)) {
      fautes.push_back(f + ": missing");
      continue;
    }
    const QByteArray octets = fichier.readAll();
    Onde onde;
    std::string faute = LitOnde(octets, onde);
    if (faute.empty()) faute = Ecoute(onde);
    if (!faute.empty()) fautes.push_back(f + ": " + faute);
    // The player draws one variant of a cue at random: copies would make the draw pointless.
    const std::string dossier = f.substr(0, f.rfind('/'));
    const auto [copie, nouveau] = parDossier[dossier].emplace(octets, f);
    if (!nouveau) fautes.push_back(f + ": the same sound as " + copie->second);
  }
  EXPECT_TRUE(fautes.empty()) << Liste(fautes);
}

// The sheets play through QSoundEffect, which decodes the file itself and refuses what it does
// not read; it loads a file even where there is no device to play it on.
TEST(ProgramFolderSounds, LoadInThePlayerOfTheSheets) {
  // Once Qt 6.4 has failed to load one file, destroying any effect waits forever for its
  // loading thread: the effects stay alive to the end, so that a bad file fails the test
  // instead of hanging it.
  static auto* effets = new std::vector<QSoundEffect*>;
  std::vector<std::string> fautes;
  for (const std::string& f : FichiersEn(".wav")) {
    auto* effet = effets->emplace_back(new QSoundEffect);
    effet->setSource(QUrl::fromLocalFile(Chemin(f)));
    const bool fini =
        QTest::qWaitFor([&] { return effet->status() != QSoundEffect::Loading; }, 5000);
    if (!fini || effet->status() != QSoundEffect::Ready) {
      fautes.push_back(f + (fini ? "" : " (still loading)"));
    }
  }
  EXPECT_TRUE(fautes.empty()) << "not loaded:" << Liste(fautes);
}

// The output of a poppler tool on a guide; empty when the tool is not installed.
QString Poppler(const char* outil, const QStringList& arguments) {
  const QString programme = QStandardPaths::findExecutable(QString::fromLatin1(outil));
  if (programme.isEmpty()) return {};
  QProcess p;
  p.start(programme, arguments);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("failed");
  return QString::fromUtf8(p.readAllStandardOutput());
}

struct Guide {
  const char* fichier;
  const char* langue;  // the language word
  bool aide;           // the user guide; otherwise the information document
};
constexpr Guide kGuides[] = {{"Help/Aide_Fr.pdf", "français", true},
                             {"Help/Aide_An.pdf", "anglais", true},
                             {"Help/info_Fr.pdf", "français", false},
                             {"Help/info_An.pdf", "anglais", false}};

TEST(ProgramFolderGuides, AreA4DocumentsOfSeveralPages) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
    GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  }
  for (const Guide& g : kGuides) {
    SCOPED_TRACE(g.fichier);
    const QString info = Poppler("pdfinfo", {Chemin(g.fichier)});
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(pages.hasMatch()) << "pdfinfo cannot read it: " << info.toStdString();
    EXPECT_GT(pages.captured(1).toInt(), 1);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:.*\\(A4\\)"))))
        << info.toStdString();
  }
}

// A reader looks on screen for the words of the guide: the captions come from the program's
// own tables, so that a caption changed on a sheet and not in the guide is caught here.
TEST(ProgramFolderGuides, NameTheButtonsAsTheSheetsShowThem) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  }
  using Champ = std::string LanguageTexts::*;
  const struct {
    Champ texte;
    bool dansInfo;  // the information document names it too
  } libelles[] = {
      {&LanguageTexts::homeEnter, false},
      {&LanguageTexts::homeQuit, false},
      {&LanguageTexts::entryKindOfAnalysis, true},
      {&LanguageTexts::entryValidate, false},
      {&LanguageTexts::entryAnalyze, false},
      {&LanguageTexts::entryInitialize, false},
      {&LanguageTexts::entryEnterANumber, false},
      {&LanguageTexts::entrySetParameters, false},
      {&LanguageTexts::entryOpenPbnFile, true},
      {&LanguageTexts::entryCreatePbnFile, false},
      {&LanguageTexts::entryCurrentFile, false},
      {&LanguageTexts::entryInputError, false},
      {&LanguageTexts::pauseAbandon, false},
      {&LanguageTexts::analysisChooseContract, false},
      {&LanguageTexts::analysisValidateContract, false},
      {&LanguageTexts::analysisNextCard, false},
      {&LanguageTexts::analysisUndoCard, true},
      {&LanguageTexts::analysisBeginning, false},
      {&LanguageTexts::analysisAutomaticPlay, false},
      {&LanguageTexts::analysisInitialize, false},
      {&LanguageTexts::analysisSave, false},
      {&LanguageTexts::analysisQuit, false},
      {&LanguageTexts::analysisCorrectCard, true},
      {&LanguageTexts::puzzleHandToPlay, true},
      {&LanguageTexts::puzzleTrump, true},
      {&LanguageTexts::generatorReturn, false},
      {&LanguageTexts::generatorLengths, false},
  };
  for (const Guide& g : kGuides) {
    SCOPED_TRACE(g.fichier);
    const QString texte = Poppler("pdftotext", {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                Chemin(g.fichier), QStringLiteral("-")})
                              .simplified();
    LanguageTexts textes;
    BuildLanguageTexts(textes, g.langue);
    std::vector<std::string> absents;
    for (const auto& l : libelles) {
      if (!g.aide && !l.dansInfo) continue;
      const QString libelle = QString::fromStdString(textes.*l.texte).simplified();
      if (!texte.contains(libelle)) absents.push_back(libelle.toStdString());
    }
    EXPECT_TRUE(absents.empty()) << "captions the guide does not name:" << Liste(absents);
  }
}

}  // namespace
}  // namespace karvelto
