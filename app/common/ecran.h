// What the size of the screen decides once at start-up: the factors by which every sheet scales
// its 1024 x 768 design, the font factor, the picture class and the size of the analysis cards.
// Kept free of Qt so that the rules can be checked for any screen without one.
#pragma once

#include <string>

namespace karvelto {

inline constexpr int kLargeurReference = 1024;
inline constexpr int kHauteurReference = 768;

struct FacteursEcran {
  double v = 1.0;  // height / 768, raised to 1 on a smaller screen
  double h = 1.0;  // width / 1024, likewise
  double m = 1.0;  // the smaller of the two
  float aspect = 1.0f;
  double police = -3.0;     // the font factor: negative, as the sheets' font rules expect
  bool sxga = false;        // the picture class: "SXGA" pictures, else "XGA"
  bool defilement = false;  // the screen is smaller than the design: the sheets scroll
  int hauteurCarte = 100, largeurCarte = 64;
  std::string dossierCartes;  // "Cartes_100", "Cartes_125" or "Cartes_150"
  std::string fond;           // background of the home form, "" below an aspect of 1.25

  const char* ClasseEcran() const { return sxga ? "SXGA" : "XGA"; }
};

FacteursEcran CalculeFacteurs(int largeur, int hauteur);

// The font factor of an aspect: the wider the screen, the larger the characters of a control.
double FacteurPolice(float aspect);

}  // namespace karvelto
