#include "common/piles_plis.h"

#include <QLabel>
#include <algorithm>
#include <utility>

#include "common/images.h"
#include "common/program_files.h"
#include "play/jeu.h"

namespace karvelto {

namespace {

// A deal has 13 tricks; the step shrinks only when they would not all fit.
constexpr int kPlisDonne = 13;

}  // namespace

std::vector<CampPli> CampsDesPlis(const EtatJeu& etat) {
  std::vector<CampPli> camps;
  for (int t = 1; t <= etat.cartesJouees / 4; ++t) {
    camps.push_back(SameSide(etat.gagnantPli[t], etat.declarant) ? CampPli::Declarant
                                                                 : CampPli::Defense);
  }
  return camps;
}

PilesPlis::PilesPlis(std::string dossierCartes, int hauteurReference, QWidget* parent)
    : QFrame(parent),
      dossierCartes_(std::move(dossierCartes)),
      hauteurReference_(std::max(hauteurReference, 1)) {
  setObjectName(QStringLiteral("Piles"));
}

void PilesPlis::Montre(const std::vector<CampPli>& gagnants) {
  Efface();
  int numero = 0;
  for (const CampPli camp : gagnants) {
    const std::string_view fichier =
        camp == CampPli::Declarant ? fichiers::kDos : fichiers::kDosCouche;
    auto* dos = new QLabel(this);
    dos->setObjectName(QStringLiteral("Dos%1").arg(++numero));
    dos->setProperty("image", QString::fromUtf8(fichier.data(), qsizetype(fichier.size())));
    dos->setPixmap(ChargeImage(dossierCartes_, fichier));
    dos->resize(dos->pixmap().size());
    // Each later trick lies over the one before, which keeps its top strip in view.
    dos->show();
    dos_.push_back(dos);
  }
  Dispose();
}

void PilesPlis::Efface() {
  for (QLabel* dos : dos_) delete dos;
  dos_.clear();
}

int PilesPlis::Pas() const {
  const int echelle = qRound(kPasPile * double(height()) / hauteurReference_);
  // The upright back is the tallest: the last trick must show whole whichever side won it.
  const int plusHaut = ChargeImage(dossierCartes_, fichiers::kDos).height();
  const int place = (height() - plusHaut) / (kPlisDonne - 1);
  return std::max(1, std::min(echelle, place));
}

void PilesPlis::Dispose() {
  const int pas = Pas();
  int haut = 0;
  for (QLabel* dos : dos_) {
    dos->move((width() - dos->width()) / 2, haut);
    haut += pas;
  }
}

void PilesPlis::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  Dispose();
}

}  // namespace karvelto
