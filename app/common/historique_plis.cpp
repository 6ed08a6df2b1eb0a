/*
 * Shows the tricks played so far as miniature cards, one row per trick and one cell per card in
 * play order, with the winning card outlined in gold. PlisJoues groups a game state's played cards
 * into tricks, and Montre fills the visible rows from them. Dispose lays the cells out again at
 * each resize. Each cell keeps its picture name and winning flag as properties, so a new layout
 * redraws it at the new size.
 */
#include "common/historique_plis.h"

#include <QLabel>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "common/images.h"
#include "common/program_files.h"

namespace karvelto {

namespace {

constexpr int kPlaces = 4;

// Rows no taller than this many miniatures, so that the few rows of a small puzzle keep the
// look of a deal's instead of stretching down the whole frame.
constexpr double kLigneMaxEnMiniatures = 1.6;

}  // namespace

std::vector<PliJoue> PlisJoues(const EtatJeu& etat) {
  std::vector<PliJoue> plis;
  for (int n = 1; n <= etat.cartesJouees; ++n) {
    // Cards count from 1: cards 1, 5, 9 and so on each open a new trick.
    if (n % 4 == 1) plis.emplace_back();
    const EnregistrementCarte& carte = etat.jeu[n];
    plis.back().cartes.push_back({carte.couleur, carte.hauteur});
    // Only a complete trick gets its winner here: card 8 completes trick 2 and reads
    // positionGagnante[2].
    if (n % 4 == 0) plis.back().placeGagnante = etat.positionGagnante[n / 4];
  }
  return plis;
}

HistoriquePlis::HistoriquePlis(std::string dossierCartes, QWidget* parent)
    : QFrame(parent), dossierCartes_(std::move(dossierCartes)) {
  setObjectName(QStringLiteral("Historique"));
  // The cells on the green of the table; the winning card in the gold of the receiving hand.
  setStyleSheet(
      QStringLiteral("#Historique QLabel { background: #0E4D2E;"
                     " border: 1px solid #0A2924; }"
                     "#Historique QLabel[gagnante=\"true\"] {"
                     " border: 2px solid #FFD700; }"));
  // All kLignesMax rows are made once; a smaller row count only hides the rest.
  for (int pli = 1; pli <= kLignesMax; ++pli) {
    for (int place = 1; place <= kPlaces; ++place) {
      auto* cellule = new QLabel(this);
      cellule->setObjectName(QStringLiteral("Case%1_%2").arg(pli).arg(place));
      cellule->setAlignment(Qt::AlignCenter);
      cases_.push_back(cellule);
      Remplit(cellule, {}, false);
    }
  }
  Dispose();
}

QLabel* HistoriquePlis::Case(int pli, int place) const {
  // Positions count from 1; outside the grid this gives null.
  if (pli < 1 || pli > kLignesMax || place < 1 || place > kPlaces) return nullptr;
  return cases_[static_cast<std::size_t>((pli - 1) * kPlaces + place - 1)];
}

void HistoriquePlis::FixeNombreLignes(int n) {
  // Clamped, so a count of 0 still shows one row and Dispose never divides by zero.
  lignes_ = std::clamp(n, 1, kLignesMax);
  Efface();
  Dispose();
}

void HistoriquePlis::Montre(const std::vector<PliJoue>& plis, Langue langue) {
  for (int pli = 1; pli <= kLignesMax; ++pli) {
    // Rows beyond the count or beyond the tricks played are emptied, as are the cells a trick with
    // fewer than four cards leaves.
    const PliJoue* joue =
        pli <= lignes_ && pli <= static_cast<int>(plis.size()) ? &plis[pli - 1] : nullptr;
    for (int place = 1; place <= kPlaces; ++place) {
      std::string image;
      bool gagnante = false;
      if (joue != nullptr && place <= static_cast<int>(joue->cartes.size())) {
        const CarteJeu& carte = joue->cartes[place - 1];
        image = fichiers::Miniature(carte.couleur, carte.hauteur, langue);
        gagnante = joue->placeGagnante == place;
      }
      Remplit(Case(pli, place), image, gagnante);
    }
  }
}

void HistoriquePlis::Efface() {
  for (QLabel* cellule : cases_) Remplit(cellule, {}, false);
}

void HistoriquePlis::Remplit(QLabel* cellule, const std::string& image, bool gagnante) {
  cellule->setProperty("image", QString::fromStdString(image));
  // The cell is restyled only when the flag flips.
  if (cellule->property("gagnante").toBool() != gagnante) {
    cellule->setProperty("gagnante", gagnante);
    // The frame of the winning card comes from the style sheet, read again only on demand.
    cellule->style()->unpolish(cellule);
    cellule->style()->polish(cellule);
  }
  QPixmap miniature;
  if (!image.empty()) {
    miniature = ChargeImage(dossierCartes_, image);
    // Drawn for the screen's card size; only a cell too small for it makes it smaller.
    const QSize place = cellule->contentsRect().size();
    // An invalid contents size, before any layout, leaves the picture unscaled.
    if (!miniature.isNull() && place.isValid() &&
        (miniature.width() > place.width() || miniature.height() > place.height())) {
      miniature = miniature.scaled(place, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
  }
  cellule->setPixmap(miniature);
}

void HistoriquePlis::Dispose() {
  const QPixmap modele =
      ChargeImage(dossierCartes_, fichiers::Miniature(kPique, kAs, Langue::Francais));
  // Example: 300 pixels over 3 rows gives 100, capped at 1.6 miniature heights, so 80 for a
  // 50-pixel miniature.
  int pas = height() / lignes_;
  if (!modele.isNull()) {
    pas = std::min(pas, static_cast<int>(modele.height() * kLigneMaxEnMiniatures));
  }
  for (int pli = 1; pli <= kLignesMax; ++pli) {
    for (int place = 1; place <= kPlaces; ++place) {
      QLabel* cellule = Case(pli, place);
      // Edges are multiplied before dividing, so the remainder is spread: a width of 102 gives
      // cells of 25, 26, 25 and 26.
      const int gauche = (place - 1) * width() / kPlaces;
      const int droite = place * width() / kPlaces;
      cellule->setGeometry(gauche, (pli - 1) * pas, droite - gauche, pas);
      cellule->setVisible(pli <= lignes_);
      // Each cell is redrawn from its own properties, so its miniature fits the new cell size.
      Remplit(cellule, cellule->property("image").toString().toStdString(),
              cellule->property("gagnante").toBool());
    }
  }
}

void HistoriquePlis::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  Dispose();
}

}  // namespace karvelto
