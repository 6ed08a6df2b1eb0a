/*
 * CalculeFacteurs derives all screen settings in one pass from the screen size: the scaling
 * factors, the font factor of the aspect, the picture class, the card size and its folder, and the
 * home background.
 */
#include "common/ecran.h"

#include <algorithm>

namespace karvelto {

double FacteurPolice(float aspect) {
  if (aspect >= 1.7f) return -2.2;
  if (aspect >= 1.5f) return -2.5;
  if (aspect >= 1.3f) return -3.0;
  return -3.4;
}

FacteursEcran CalculeFacteurs(int largeur, int hauteur) {
  // Sizes of zero or less become 1, so the divisions below stay defined.
  largeur = std::max(largeur, 1);
  hauteur = std::max(hauteur, 1);
  FacteursEcran f;
  f.v = static_cast<double>(hauteur) / kHauteurReference;
  f.h = static_cast<double>(largeur) / kLargeurReference;
  f.m = f.v >= f.h ? f.h : f.v;
  f.aspect = static_cast<float>(largeur) / static_cast<float>(hauteur);
  f.police = FacteurPolice(f.aspect);
  // Below 1024 x 768 each factor, and m, is raised to 1: the design keeps its size and scrolls.
  // The font factor keeps the real aspect.
  if (f.h < 1.0 || f.v < 1.0) {
    f.defilement = true;
    f.v = std::max(f.v, 1.0);
    f.h = std::max(f.h, 1.0);
    f.m = 1.0;
  }

  f.sxga = f.m >= 1.35;
  if (!f.sxga) {
    // Example: a height of 960 gives v 1.25 and k 141.25, so cards of 125 x 80.
    const double k = f.v * 113;
    if (k < 129) {
      f.hauteurCarte = 100, f.largeurCarte = 64;
    } else if (k < 154) {
      f.hauteurCarte = 125, f.largeurCarte = 80;
    } else {
      f.hauteurCarte = 150, f.largeurCarte = 96;
    }
  } else if (hauteur >= 1100) {
    f.hauteurCarte = 150, f.largeurCarte = 96;
  } else {
    f.hauteurCarte = 125, f.largeurCarte = 80;
  }
  f.dossierCartes = "Cartes_" + std::to_string(f.hauteurCarte);

  // Below an aspect of 1.25, fond stays empty.
  if (f.aspect >= 2.0f) {
    f.fond = "F_213";
  } else if (f.aspect >= 1.77f) {
    f.fond = "F_177";
  } else if (f.aspect >= 1.6f) {
    f.fond = "F_160";
  } else if (f.aspect >= 1.33f) {
    f.fond = "F_133";
  } else if (f.aspect >= 1.25f) {
    f.fond = "F_125";
  }
  return f;
}

}  // namespace karvelto
