// The table of the program folder against the folder the build makes: every file named is
// there and is what its name says, the names are those the play engine and the sheets ask for,
// and a picture that is missing leaves its control empty.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "common/program_files.h"
#include "gui_test.h"
#include "model/variables_globales.h"
#include "play/jeu.h"
#include "shell/accueil.h"

namespace karvelto {
namespace {

using fichiers::TousLesFichiers;

// Every path of the table is relative to the program folder the tests are given.
QString Chemin(const std::string& relatif) {
  return test::DossierProgrammeDeTest() + QLatin1Char('/') + QString::fromStdString(relatif);
}

bool Contient(const std::vector<std::string>& liste, const std::string& nom) {
  return std::find(liste.begin(), liste.end(), nom) != liste.end();
}

// The files of the table whose path starts with `debut`.
std::vector<std::string> FichiersSous(std::string_view debut) {
  std::vector<std::string> choisis;
  for (const std::string& f : TousLesFichiers()) {
    if (f.starts_with(debut)) choisis.push_back(f);
  }
  return choisis;
}

// Paths of the table must be unique, relative, slash-separated and free of empty components.
TEST(ProgramFiles, OneRelativePathPerFile) {
  std::set<std::string> vus;
  for (const std::string& f : TousLesFichiers()) {
    // `insert` reports `false` for a name already seen.
    EXPECT_TRUE(vus.insert(f).second) << "named twice: " << f;
    EXPECT_FALSE(f.empty() || f.front() == '/' || f.find('\\') != std::string::npos ||
                 f.find("//") != std::string::npos)
        << f;
  }
}

TEST(ProgramFiles, NamesTheFilesTheSheetsAndThePlayEngineAskFor) {
  const std::vector<std::string> tous = TousLesFichiers();
  // A sample of each kind of name: faces per language, backs, miniatures, both screen classes,
  // backgrounds, sounds and a guide.
  const char* attendus[] = {
      "Cartes/Cartes_100/francais/412.png",
      "Cartes/Cartes_150/anglais/V100.png",
      "Cartes/Cartes_125/Dos.bmp",
      "Cartes/Cartes_125/DosCouche.bmp",
      "Cartes/Cartes_100/CT/CTXp.bmp",
      "Cartes/Cartes_100/CT/CTTp.bmp",
      "Cartes/Cartes_150/CT/CTAp.bmp",
      "Images/XGA/CE/5Ket.bmp",
      "Images/SXGA/CE/3SA.bmp",
      "Images/SXGA/CE/7NTet.bmp",
      "Images/XGA/NV-V.bmp",
      "Images/SXGA/V-NV.bmp",
      "Images/XGA/sensTapis.bmp",
      "Images/SXGA/sablier.bmp",
      "Images/XGA/Non_Voir.bmp",
      "Images/SXGA/email.bmp",
      "Images/Fonds/F_125.png",
      "Images/Fonds/PAUSE.png",
      "Sons/Jeu/ir_end.wav",
      "Sons/NegatPlus/Negat_15.wav",
      "Help/info_An.pdf",
  };
  for (const char* a : attendus) EXPECT_TRUE(Contient(tous, a)) << a;

  // Whatever the play engine puts in the centre of the table or plays, the folder holds.
  const std::vector<std::string> images = fichiers::ImagesDeClasse();
  // Pairs of losers and ratio handed to the engine's judgement. Whatever picture or sound it picks
  // must be in the table.
  const struct {
    int perdus, ratio;
  } jugements[] = {{0, 1}, {0, 5}, {0, 6}, {1, 1}, {1, 2}, {2, 1}, {13, 8}};
  for (const auto& j : jugements) {
    EXPECT_TRUE(Contient(images, ImageJugement(j.perdus, j.ratio).image)) << j.perdus << j.ratio;
    // One draw always returns 1, the other returns its argument, so more than one choice of sound
    // is checked. An empty name passes.
    for (const TirageSon& tirage :
         {TirageSon([](int) { return 1; }), TirageSon([](int n) { return n; })}) {
      const std::string son = SonJugement(j.perdus, j.ratio, tirage);
      EXPECT_TRUE(son.empty() || Contient(tous, son)) << son;
    }
  }
}

// What a picture of the folder must be, from where it lies: a reason when it is not.
class Verification {
 public:
  // The keys are card-size folders, built as the card folder plus each size's folder. `Carte` cuts
  // each path to the same form, up to the slash after the size.
  Verification() {
    for (const fichiers::TailleCartes& t : fichiers::kTaillesCartes) {
      tailles_[std::string(fichiers::kDossierCartes) + std::string(t.dossier)] = t;
    }
  }

  // The checks run in order: exists, decodes, encoded as its extension says, then the rules of its
  // folder. An empty string means the picture passes.
  std::string Image(const std::string& f) {
    const QString chemin = Chemin(f);
    if (!QFile::exists(chemin)) return "missing";
    QImageReader lecteur(chemin);
    const QByteArray format = lecteur.format();
    const QImage image = lecteur.read();
    if (image.isNull()) return "unreadable: " + lecteur.errorString().toStdString();
    const bool bmp = f.ends_with(".bmp");
    // A file named `.bmp` that holds PNG data, or the reverse, is a fault even though it decodes.
    if (format != (bmp ? "bmp" : "png")) return "written as " + format.toStdString();
    // Kept before the folder rules, so `Classes` compares pictures that fail those rules too.
    images_[f] = image;

    if (f.starts_with(fichiers::kDossierCartes)) return Carte(f, image);
    if (f.starts_with(fichiers::kDossierFonds)) return Fond(f, image);
    // Pictures outside the card and background folders need only be large enough to show
    // something.
    if (image.width() < 16 || image.height() < 16) return "too small to read";
    return {};
  }

  // Run once every picture is read: the SXGA pictures are the XGA ones, larger.
  std::vector<std::string> Classes() const {
    std::vector<std::string> fautes;
    const std::string xga = std::string(fichiers::kDossierImages) + "XGA/";
    const std::string sxga = std::string(fichiers::kDossierImages) + "SXGA/";
    for (const std::string& nom : fichiers::ImagesDeClasse()) {
      const auto a = images_.find(xga + nom), b = images_.find(sxga + nom);
      // A name missing in either class was already reported as missing by `Image`, so it is
      // skipped here.
      if (a == images_.end() || b == images_.end()) continue;
      const double rl = double(b->second.width()) / a->second.width();
      const double rh = double(b->second.height()) / a->second.height();
      // Both sides must grow between 1.3 and 1.5 times. A 100-pixel XGA picture passes at 140
      // pixels in SXGA and fails at 125.
      if (rl < 1.3 || rl > 1.5 || rh < 1.3 || rh > 1.5) {
        fautes.push_back(nom + ": SXGA is not 1.4 times XGA");
      }
    }
    return fautes;
  }

 private:
  std::string Carte(const std::string& f, const QImage& image) const {
    // When no slash follows the card folder, `npos + 1` wraps to 0, the key is empty and the path
    // is reported as not under a card size.
    const auto t = tailles_.find(f.substr(0, f.find('/', fichiers::kDossierCartes.size()) + 1));
    if (t == tailles_.end()) return "not under a card size";
    const QSize face(t->second.largeur, t->second.hauteur);
    const std::string_view nom = std::string_view(f).substr(f.rfind('/') + 1);
    // A back has the face's size; the lying-down back has it turned, width and height swapped.
    if (nom == fichiers::kDos) return image.size() == face ? "" : "not of the card's size";
    if (nom == fichiers::kDosCouche) {
      return image.size() == face.transposed() ? "" : "not the card's size, sideways";
    }
    // A miniature must be narrower than a face, under a third of its height and at least 16 pixels
    // high.
    if (f.find("/" + std::string(fichiers::kDossierMiniatures)) != std::string::npos) {
      return image.width() < face.width() && image.height() * 3 < face.height() &&
                     image.height() >= 16
                 ? ""
                 : "not a miniature";
    }
    // Any other file in a size folder is a face and must match that size exactly.
    if (image.size() != face) return "not of its folder's size";
    // Rounded corners: a face lies on any colour of panel.
    if (qAlpha(image.pixel(0, 0)) != 0) return "no transparent corner";
    return {};
  }

  static std::string Fond(const std::string& f, const QImage& image) {
    // Every background must be at least 1600 pixels wide, named by aspect or not.
    if (image.width() < 1600) return "too narrow to cover a large screen";
    // The digits give the aspect: `F_177` reads as 1 + 77/100 = 1.77. A 1920 × 1080 picture gives
    // 1.7777, within 0.01, and passes. Names such as `PAUSE.png` have no aspect to check.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("F_(\\d)(\\d\\d)\\.png$"))
                                          .match(QString::fromStdString(f));
    if (!m.hasMatch()) return {};
    const double aspect = m.captured(1).toInt() + m.captured(2).toInt() / 100.0;
    return std::abs(double(image.width()) / image.height() - aspect) < 0.01
               ? ""
               : "not drawn for its aspect";
  }

  std::map<std::string, fichiers::TailleCartes> tailles_;
  std::map<std::string, QImage> images_;
};

// Only the first 30 faults are listed, with an ellipsis after, to keep the failure message
// readable.
std::string Liste(const std::vector<std::string>& fautes) {
  std::string texte;
  for (size_t i = 0; i < fautes.size() && i < 30; ++i) texte += "\n  " + fautes[i];
  if (fautes.size() > 30) texte += "\n  ...";
  return texte;
}

TEST(ProgramFolder, EveryPictureIsThereAtItsSize) {
  Verification v;
  std::vector<std::string> fautes;
  for (const std::string& f : TousLesFichiers()) {
    if (!f.ends_with(".png") && !f.ends_with(".bmp")) continue;
    const std::string faute = v.Image(f);
    if (!faute.empty()) fautes.push_back(f + ": " + faute);
  }
  // `Classes` needs every picture read first, so it runs after the loop.
  for (const std::string& faute : v.Classes()) fautes.push_back(faute);
  EXPECT_TRUE(fautes.empty()) << fautes.size() << " faults:" << Liste(fautes);
}

// Only fully opaque pixels count, so the transparent corners of a face do not lower the average. A
// picture with none gives 0.
double BleuMoyen(const QImage& image) {
  double somme = 0;
  int n = 0;
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb p = argb.pixel(x, y);
      if (qAlpha(p) < 255) continue;
      somme += qBlue(p);
      ++n;
    }
  }
  return n > 0 ? somme / n : 0;
}

TEST(ProgramFolder, FacesShowTheirLanguageAndDevilCardsStandOut) {
  for (const fichiers::TailleCartes& t : fichiers::kTaillesCartes) {
    const std::string dossier = std::string(fichiers::kDossierCartes) + std::string(t.dossier);
    const auto face = [&](Langue langue, const std::string& nom) {
      return QImage(Chemin(dossier + std::string(fichiers::DossierLangue(langue)) + nom));
    };
    SCOPED_TRACE(dossier);
    // R against K on a king; a seven is the same card in both languages.
    EXPECT_NE(face(Langue::Francais, fichiers::FaceCarte(kPique, kRoi)),
              face(Langue::Anglais, fichiers::FaceCarte(kPique, kRoi)));
    EXPECT_EQ(face(Langue::Francais, fichiers::FaceCarte(kPique, 5)),
              face(Langue::Anglais, fichiers::FaceCarte(kPique, 5)));
    // A low rank, a court card and the ace: the devil's version of each must average at least 30
    // less blue than the plain face.
    for (const Rank r : {kDeux, kValet, kAs}) {
      const QImage normale = face(Langue::Anglais, fichiers::FaceCarte(kCoeur, r));
      const QImage diable = face(Langue::Anglais, fichiers::FaceCarteDuDiable(kCoeur, r));
      ASSERT_FALSE(normale.isNull() || diable.isNull());
      EXPECT_LT(BleuMoyen(diable), BleuMoyen(normale) - 30) << "rank " << r << " is not tinted";
    }
  }
}

// The sounds and guides come from generators of their own: a folder where none of them is made
// yet is no fault of the table, but once one is there, all must be.
std::vector<std::string> Presents(const std::vector<std::string>& fichiers) {
  std::vector<std::string> presents;
  for (const std::string& f : fichiers) {
    if (QFile::exists(Chemin(f))) presents.push_back(f);
  }
  return presents;
}

// The table must name something under `dossier`. If nothing of it is on disk, the test is skipped.
// Otherwise every named file must open and satisfy `lit`.
void VerifieDocuments(std::string_view dossier, const std::function<std::string(QFile&)>& lit) {
  const std::vector<std::string> fichiers = FichiersSous(dossier);
  ASSERT_FALSE(fichiers.empty());
  if (Presents(fichiers).empty()) GTEST_SKIP() << "nothing is generated under " << dossier;
  std::vector<std::string> fautes;
  for (const std::string& f : fichiers) {
    QFile fichier(Chemin(f));
    if (!fichier.open(QIODevice::ReadOnly)) {
      fautes.push_back(f + ": missing");
      continue;
    }
    const std::string faute = lit(fichier);
    if (!faute.empty()) fautes.push_back(f + ": " + faute);
  }
  EXPECT_TRUE(fautes.empty()) << Liste(fautes);
}

TEST(ProgramFolder, SoundsArePcmWave) {
  VerifieDocuments(fichiers::kDossierSons, [](QFile& f) -> std::string {
    // A canonical WAVE header is 44 bytes long.
    const QByteArray tete = f.read(44);
    // RIFF, WAVE, then the format chunk: format 1 is PCM, the only one the player decodes.
    if (tete.size() < 44 || !tete.startsWith("RIFF") || tete.mid(8, 4) != "WAVE" ||
        tete.mid(12, 4) != "fmt ") {
      return "not a WAVE file";
    }
    // The format code is a little-endian 16-bit value at bytes 20 and 21.
    const int format = static_cast<unsigned char>(tete[20]) | static_cast<unsigned char>(tete[21])
                                                                  << 8;
    return format == 1 ? "" : "not PCM";
  });
}

TEST(ProgramFolder, GuidesArePdf) {
  VerifieDocuments(fichiers::kDossierAide, [](QFile& f) -> std::string {
    return f.read(5) == "%PDF-" ? "" : "not a PDF document";
  });
}

// The home window is built once on the real program folder and once on an empty one: its pictures
// must be shown in the first and empty in the second, without failing.
TEST(TForm1, ShowsThePicturesOfTheFolderAndNothingWhenTheyAreMissing) {
  QTemporaryDir vide;
  ASSERT_TRUE(vide.isValid());
  const struct {
    QString dossier;
    bool images;
  } cas[] = {{test::DossierProgrammeDeTest(), true}, {vide.path(), false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.dossier.toStdString());
    auto vg = std::make_unique<VariablesGlobales>();
    InitialiseVariablesGlobales(*vg);
    vg->GestFic.dossierProgramme = c.dossier.toStdString();
    // The picture folder is set apart from the program folder, so both must point into the case's
    // folder.
    vg->dossierImages = vg->GestFic.dossierProgramme + "/Images/SXGA";
    TForm1 accueil(*vg, "F_177");
    for (const char* nom : {"Image2", "Image3", "Image4"}) {
      const QLabel* image = test::Controle<QLabel>(&accueil, QString::fromLatin1(nom));
      ASSERT_NE(image, nullptr) << nom;
      EXPECT_EQ(image->pixmap().isNull(), !c.images) << nom;
    }
  }
}

}  // namespace
}  // namespace karvelto
