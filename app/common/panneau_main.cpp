/*
 * Shows one hand as click-forwarding card labels laid out over a coloured panel. Montre turns a
 * per-suit bitmask into one CarteMain per held card, keeping cards already shown and deleting the
 * rest. Each card relays its tag through the panel's CarteCliquee signal. FixeFaces, Montre and
 * resizeEvent all end in Dispose, which places every card in one row or in four suit rows. Dispose
 * raises each card so that it lies over the one placed before it.
 */
#include "common/panneau_main.h"

#include <QMouseEvent>
#include <algorithm>

#include "common/couleurs.h"
#include "common/fiche.h"
#include "common/images.h"
#include "common/program_files.h"

namespace karvelto {

namespace {

// Pixels kept free between the cards and the panel's edges.
constexpr int kMarge = 6;

}  // namespace

CarteMain::CarteMain(Suit couleur, Rank hauteur, QWidget* parent)
    : QLabel(parent), tag_(CardTag(couleur, hauteur)) {
  setObjectName(QStringLiteral("Carte%1").arg(tag_));
  setCursor(Qt::PointingHandCursor);
  setScaledContents(true);
}

void CarteMain::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
    emit Cliquee(tag_);
  }
}

PanneauMain::PanneauMain(Seat siege, Disposition disposition, QWidget* parent)
    : QFrame(parent), siege_(siege), disposition_(disposition) {
  setObjectName(QStringLiteral("PanneauMain%1").arg(siege));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  // Without this the Window colour set by FixeCouleur would not be painted behind the cards.
  setAutoFillBackground(true);
  FixeCouleur(QColor(kSarcelle));
}

void PanneauMain::FixeCouleur(QColor couleur) {
  couleur_ = couleur;
  QPalette p = palette();
  p.setColor(QPalette::Window, couleur);
  setPalette(p);
}

void PanneauMain::FixeFaces(const std::string& dossier, QSize taille) {
  dossier_ = dossier;
  taille_ = taille;
  for (Suit s = kTrefle; s <= kPique; ++s) {
    for (Rank r = kDeux; r <= kAs; ++r) {
      // Only cards already created are repainted; cards made later by Montre are painted from the
      // new dossier_ and taille_.
      if (cartes_[s][r] != nullptr) PeintCarte(cartes_[s][r], s, r);
    }
  }
  Dispose();
}

void PanneauMain::FixeBulleCartes(const QString& bulle) {
  // Kept so that cards created later by Montre get the same tooltip.
  bulle_ = bulle;
  for (const auto& couleur : cartes_) {
    for (CarteMain* c : couleur) {
      if (c != nullptr) FixeBulle(c, bulle_);
    }
  }
}

void PanneauMain::PeintCarte(CarteMain* carte, Suit couleur, Rank hauteur) const {
  carte->setPixmap(ChargeImage(dossier_, fichiers::FaceCarte(couleur, hauteur)));
  // Scaled contents are on, so resizing to taille_ stretches the face to the chosen card size.
  carte->resize(taille_);
}

void PanneauMain::Montre(const HandMasks& main) {
  for (Suit s = kTrefle; s <= kPique; ++s) {
    for (Rank r = kDeux; r <= kAs; ++r) {
      CarteMain*& c = cartes_[s][r];
      const bool tenue = (main[s] >> r & 1) != 0;
      // Bit r of the suit's mask says whether the rank is held; a card that is no longer held
      // loses its widget.
      if (!tenue) {
        delete c;
        c = nullptr;
        continue;
      }
      if (c == nullptr) {
        c = new CarteMain(s, r, this);
        connect(c, &CarteMain::Cliquee, this, &PanneauMain::CarteCliquee);
        FixeBulle(c, bulle_);
        PeintCarte(c, s, r);
        // A child created after its parent is already visible stays hidden until shown.
        c->show();
      }
    }
  }
  Dispose();
}

CarteMain* PanneauMain::Carte(Suit couleur, Rank hauteur) const {
  return cartes_[couleur][hauteur];
}

void PanneauMain::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  Dispose();
}

void PanneauMain::Dispose() {
  const int w = taille_.width(), h = taille_.height();
  // Horizontal room left for the steps once the margins and one whole card width are taken out.
  const int libreX = width() - 2 * kMarge - w;
  // From the spades down, each suit from its highest card, every card over the one before it:
  // the corner index of each stays in sight.
  std::array<std::array<CarteMain*, 13>, 5> rangees{};
  std::array<int, 5> longueurs{};
  int total = 0, couleursTenues = 0;
  for (Suit s = kPique; s >= kTrefle; --s) {
    for (Rank r = kAs; r >= kDeux; --r) {
      if (cartes_[s][r] != nullptr) rangees[s][longueurs[s]++] = cartes_[s][r];
    }
    total += longueurs[s];
    if (longueurs[s] > 0) ++couleursTenues;
  }
  // An empty hand leaves nothing to place.
  if (total == 0) return;

  if (disposition_ == Disposition::Rangee) {
    // One row, the colours alternating, most of a step more between two suits.
    constexpr Suit kOrdre[4] = {kPique, kCoeur, kTrefle, kCarreau};
    constexpr double kEcart = 0.8;
    const int ecarts = std::max(0, couleursTenues - 1);
    const double unites = (total - 1) + kEcart * ecarts;
    // Example: width 900, card 64 wide, 13 cards in 4 suits give libreX 824, unites 12 + 0.8 × 3 =
    // 14.4, step min(57.2, 38.4) = 38.4 and a row 616.96 wide that starts at x 141.52. A single
    // card gives unites 0, step 0.
    const double pas = unites > 0 ? std::min(libreX / unites, 0.6 * w) : 0.0;
    const double largeur = w + pas * unites;
    double x = (width() - largeur) / 2;
    const int y = (height() - h) / 2;
    bool premiere = true;
    for (const Suit s : kOrdre) {
      if (longueurs[s] == 0) continue;
      // A new suit gets 0.8 step here and a full step below, 1.8 steps in all, as unites counted.
      if (!premiere) x += kEcart * pas;
      for (int k = 0; k < longueurs[s]; ++k) {
        if (!premiere) x += pas;
        premiere = false;
        rangees[s][k]->move(static_cast<int>(x), y);
        // Raising in placing order puts each card above the one before, so only the left strip of
        // earlier cards shows.
        rangees[s][k]->raise();
      }
    }
    return;
  }

  // Four rows, one per suit, a void keeping its row so that each suit has its place.
  const int plusLongue = *std::max_element(longueurs.begin(), longueurs.end());
  // The divisor is at least 6, which keeps short suits from spreading wide and avoids dividing by
  // zero for a one-card suit. Example: libreX 300, longest suit 4, card 64 wide give min(50, 28.8)
  // = 28.8.
  const double pasX = std::min(static_cast<double>(libreX) / std::max(plusLongue - 1, 6), 0.45 * w);
  const double pasY = std::min((height() - 2 * kMarge - h) / 3.0, 0.45 * h);
  // Centres the block of four rows, one card height plus three row steps.
  const int y0 = static_cast<int>((height() - (h + 3 * pasY)) / 2);
  for (Suit s = kPique; s >= kTrefle; --s) {
    for (int k = 0; k < longueurs[s]; ++k) {
      rangees[s][k]->move(kMarge + static_cast<int>(k * pasX),
                          y0 + static_cast<int>((kPique - s) * pasY));
      rangees[s][k]->raise();
    }
  }
}

}  // namespace karvelto
