// Draws every picture of the program folder, under the names of the program's own table:
//   karvelto_pictures PROGRAM_FOLDER COURT_DECK.svgz ICON_THEME_FOLDER
// The same sources always give the same files.
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <map>
#include <tuple>

#include "cartes.h"
#include "common/program_files.h"
#include "dessin.h"
#include "fonds.h"
#include "images_classe.h"

namespace karvelto::images {
namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}
QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

class Generateur {
 public:
  Generateur(QString racine, const Figures& figures, const Glyphes& glyphes)
      : racine_(std::move(racine)), figures_(figures), glyphes_(glyphes) {}

  bool Tout() { return Cartes() && ImagesDeClasse() && Fonds(); }

 private:
  bool Ecrit(const QImage& image, const QString& relatif, const QColor& fond = kFondFiche) {
    if (image.isNull() || !Enregistre(image, racine_ + QLatin1Char('/') + relatif, fond)) {
      std::fprintf(stderr, "karvelto_pictures: cannot write %s\n", qPrintable(relatif));
      return false;
    }
    return true;
  }

  bool Cartes() {
    using namespace fichiers;
    for (const TailleCartes& t : kTaillesCartes) {
      const QString dossier = Q(kDossierCartes) + Q(t.dossier);
      std::map<std::pair<Suit, Rank>, QImage> figures;
      for (Suit s = kTrefle; s <= kPique; ++s) {
        for (Rank r = kValet; r <= kRoi; ++r) {
          figures[{s, r}] = figures_.Dessine(s, r, t.largeur, t.hauteur);
        }
      }
      for (const Langue langue : kLangues) {
        const QString dossierLangue = dossier + Q(DossierLangue(langue));
        for (Suit s = kTrefle; s <= kPique; ++s) {
          for (Rank r = kDeux; r <= kAs; ++r) {
            const auto f = figures.find({s, r});
            const QImage figure = f != figures.end() ? f->second : QImage();
            if (!Ecrit(Face(s, r, langue, t.largeur, t.hauteur, figure, false),
                       dossierLangue + Q(FaceCarte(s, r))) ||
                !Ecrit(Face(s, r, langue, t.largeur, t.hauteur, figure, true),
                       dossierLangue + Q(FaceCarteDuDiable(s, r)))) {
              return false;
            }
          }
        }
      }
      const QImage dos = Dos(t.largeur, t.hauteur);
      if (!Ecrit(dos, dossier + Q(kDos)) ||
          !Ecrit(dos.transformed(QTransform().rotate(90)), dossier + Q(kDosCouche))) {
        return false;
      }
      for (const Langue langue : kLangues) {
        for (Suit s = kTrefle; s <= kPique; ++s) {
          for (Rank r = kDeux; r <= kAs; ++r) {
            if (!Ecrit(karvelto::images::Miniature(s, r, langue, t.largeur, t.hauteur),
                       dossier + Q(fichiers::Miniature(s, r, langue)))) {
              return false;
            }
          }
        }
      }
    }
    return true;
  }

  bool ImagesDeClasse() {
    for (const std::string_view classe : fichiers::kClasses) {
      const double echelle = classe == "SXGA/" ? kEchelleSXGA : 1.0;
      const QString dossier = Q(fichiers::kDossierImages) + Q(classe);
      for (const std::string& nom : fichiers::ImagesDeClasse()) {
        const ImageDeClasse image = glyphes_.Dessine(nom, echelle);
        if (image.image.isNull()) {
          std::fprintf(stderr, "karvelto_pictures: no drawing for %s\n", nom.c_str());
          return false;
        }
        if (!Ecrit(image.image, dossier + Q(nom), image.fond)) return false;
      }
    }
    return true;
  }

  bool Fonds() {
    using namespace fichiers;
    for (const std::string_view nom : kFondsHome) {
      if (!Ecrit(FondAccueil(Q(nom)), Q(kDossierFonds) + Q(nom))) return false;
    }
    return Ecrit(FondPause(figures_), Q(kDossierFonds) + Q(kPause));
  }

  QString racine_;
  const Figures& figures_;
  const Glyphes& glyphes_;
};

}  // namespace
}  // namespace karvelto::images

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: karvelto_pictures PROGRAM_FOLDER COURT_DECK ICON_THEME\n");
    return 2;
  }
  const karvelto::images::Figures figures(QString::fromLocal8Bit(argv[2]));
  if (!figures.Valides()) {
    std::fprintf(stderr, "karvelto_pictures: no court figures in %s\n", argv[2]);
    return 1;
  }
  const karvelto::images::Glyphes glyphes(QString::fromLocal8Bit(argv[3]));
  karvelto::images::Generateur g(QString::fromLocal8Bit(argv[1]), figures, glyphes);
  return g.Tout() ? 0 : 1;
}
