/*
 * Places each registered control from its 1024 x 768 design rectangle onto the current sheet.
 * FacteursPour turns a size into factors. Ajoute records a control and places it at once. Place
 * stores new factors, drops controls already destroyed and places the rest again. Each placement
 * sets the geometry by the kind and tag rules and, where HauteurPolice gives a non-zero height,
 * the font's pixel size.
 */
#include "common/compose_fiche.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

#include "common/ecran.h"

namespace karvelto {

FacteursPlacement FacteursPour(QSize taille) {
  const FacteursEcran e = CalculeFacteurs(taille.width(), taille.height());
  FacteursPlacement f;
  f.h = e.h;
  f.v = e.v;
  f.police = e.police;
  // h is never below 1, so largeur is never below 1024; a window 2048 wide gives 2048.
  f.largeur = static_cast<int>(std::lround(kLargeurReference * e.h));
  return f;
}

int HauteurPolice(GenreControle genre, int tag, int hauteurReference, const FacteursPlacement& f,
                  double coefficient) {
  double k = coefficient;
  switch (genre) {
    case GenreControle::Etiquette:
      // Title labels ignore any coefficient: at a width of 1024 this gives 34 pixels.
      if (tag == kTagTitreEcran) return static_cast<int>(std::lround(f.largeur / 30.0));
      if (k == 0.0) k = 0.8;
      break;
    case GenreControle::BoutonImage:
      if (k == 0.0) k = 1.0;
      break;
    case GenreControle::Bouton:
      if (k == 0.0) k = 0.7;
      break;
    case GenreControle::Image:
    case GenreControle::Cadre:
      // Pictures and frames keep their font unless a coefficient is given.
      if (k == 0.0) return 0;
      break;
  }
  // The rules give a negative height (the factor is negative): the size of the characters.
  const long hauteur = std::lround(hauteurReference / (f.police / k));
  return static_cast<int>(std::max(1L, std::labs(hauteur)));
}

void ComposeFiche::Ajoute(QWidget* controle, QRect reference, GenreControle genre, int tag,
                          double coefficient) {
  entrees_.push_back({controle, reference, genre, tag, coefficient});
  // Only pictures below tag 69 stretch their content, since only they take the full scaled
  // rectangle.
  if (genre == GenreControle::Image && tag < 69) {
    if (auto* image = qobject_cast<QLabel*>(controle)) image->setScaledContents(true);
  }
  // Placed with the current factors at once, so a control added after Place needs no new pass.
  PlaceUn(entrees_.back());
}

void ComposeFiche::Deplace(QWidget* controle, QRect reference) {
  for (Entree& e : entrees_) {
    // A control that was never added is ignored.
    if (e.controle == controle) {
      e.reference = reference;
      PlaceUn(e);
      return;
    }
  }
}

QRect ComposeFiche::Reference(const QWidget* controle) const {
  for (const Entree& e : entrees_) {
    if (e.controle == controle) return e.reference;
  }
  // An empty rectangle when the control was never added.
  return {};
}

QRect ComposeFiche::Echelle(QRect r) const {
  const auto x = [&](int a) { return static_cast<int>(std::lround(a * facteurs_.h)); };
  const auto y = [&](int a) { return static_cast<int>(std::lround(a * facteurs_.v)); };
  return QRect(x(r.left()), y(r.top()), x(r.width()), y(r.height()));
}

void ComposeFiche::Place(const FacteursPlacement& f) {
  facteurs_ = f;
  // A QPointer becomes null once its widget is deleted, so such entries are dropped here.
  std::erase_if(entrees_, [](const Entree& e) { return e.controle.isNull(); });
  for (const Entree& e : entrees_) PlaceUn(e);
}

void ComposeFiche::PlaceUn(const Entree& e) const {
  if (e.controle.isNull()) return;
  QRect cible = Echelle(e.reference);
  if (e.genre == GenreControle::Image) {
    // A picture of a higher tag keeps its design height and top, or its whole rectangle.
    if (e.tag > 95) {
      cible = e.reference;
    } else if (e.tag >= 69) {
      // The left edge scales; the top, width and height stay at their design values.
      cible = QRect(cible.left(), e.reference.top(), e.reference.width(), e.reference.height());
    }
  }
  e.controle->setGeometry(cible);
  // The font follows the design height and the aspect factor, not the scaled rectangle.
  const int police = HauteurPolice(e.genre, e.tag, e.reference.height(), facteurs_, e.coefficient);
  if (police > 0) {
    QFont fonte = e.controle->font();
    fonte.setPixelSize(police);
    e.controle->setFont(fonte);
  }
}

}  // namespace karvelto
