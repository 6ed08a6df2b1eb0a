// Every sheet is drawn on the 1024 x 768 design and placed on the real window by this helper:
// each control keeps its design rectangle, and every time the sheet changes size it is placed
// again at that rectangle times the factors, with a font height that follows the rule of its
// kind. A window of any size thus shows the whole sheet, scrolled below 1024 x 768.
#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace karvelto {

// The tag that asks a label for the screen-wide title font (the width of the sheet / 30).
inline constexpr int kTagTitreEcran = 1951;

enum class GenreControle {
  Etiquette,    // label: font of its design height / (F / 0.8), or the title font by its tag
  Image,        // picture: by its tag, scaled whole (< 69), only moved sideways (<= 95) or kept
  BoutonImage,  // speed button: font of its design height / F
  Bouton,       // push button: font of its design height / (F / 0.7)
  Cadre,        // any other control: placed, its font left alone
};

// The factors of one placement: the design against the size the sheet has now.
struct FacteursPlacement {
  double h = 1.0, v = 1.0;
  double police = -3.0;  // the font factor of the aspect (negative)
  int largeur = 1024;    // the width of the sheet, for the title font
};

FacteursPlacement FacteursPour(QSize taille);

// The coefficient that gives a control of `hauteurReference` design units characters of
// `pixels` at 1024 x 768, where the font factor of the aspect is -3; other screens follow the
// rule of their own factor.
constexpr double CoefficientPolice(int pixels, int hauteurReference) {
  return pixels * 3.0 / hauteurReference;
}

// The pixel height of the characters of a control of this kind; 0 when its font is left alone.
// `coefficient` 0 takes the kind's own.
int HauteurPolice(GenreControle genre, int tag, int hauteurReference, const FacteursPlacement& f,
                  double coefficient = 0.0);

class ComposeFiche {
 public:
  // `coefficient` replaces the kind's own (0.8 for labels, 1 for speed buttons, 0.7 for
  // buttons) where a sheet's rules give another one.
  void Ajoute(QWidget* controle, QRect reference, GenreControle genre, int tag = 0,
              double coefficient = 0.0);
  // A control whose design rectangle changes (a card that moves, a label sized to its text).
  void Deplace(QWidget* controle, QRect reference);
  QRect Reference(const QWidget* controle) const;

  void Place(const FacteursPlacement& f);
  const FacteursPlacement& Facteurs() const { return facteurs_; }
  QRect Echelle(QRect reference) const;  // a design rectangle at the current factors

 private:
  struct Entree {
    QPointer<QWidget> controle;
    QRect reference;
    GenreControle genre;
    int tag;
    double coefficient;
  };
  void PlaceUn(const Entree& e) const;

  std::vector<Entree> entrees_;
  FacteursPlacement facteurs_;
};

}  // namespace karvelto
