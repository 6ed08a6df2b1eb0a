/*
 * Paints the two full-screen backgrounds: a home screen whose aspect ratio comes from its name,
 * and a pause screen showing a fanned hand of cards. Both lay down the felt, then the gold frame
 * and the title. Lengths in both are scaled by the picture's height over the 768-high design. The
 * pause screen draws its cards through Face, taking court figures from a Figures whose SVG the
 * caller supplies.
 */
#include "fonds.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRegularExpression>
#include <cmath>

#include "cartes.h"
#include "dessin.h"

namespace karvelto::images {

namespace {

// The width is fixed; only the height follows the requested aspect.
constexpr int kLargeurFond = 2048;
constexpr double kLargeurDesign = 1024, kHauteurDesign = 768;

// A felt table under a soft light, darker towards the edges.
void Tapis(QPainter& p, double largeur, double hauteur) {
  QRadialGradient lumiere(QPointF(largeur / 2, hauteur * 0.42),
                          std::hypot(largeur, hauteur) * 0.55);
  lumiere.setColorAt(0, QColor(0x0F, 0x4C, 0x46));
  lumiere.setColorAt(0.55, QColor(0x07, 0x33, 0x31));
  lumiere.setColorAt(1, QColor(0x02, 0x17, 0x18));
  p.fillRect(QRectF(0, 0, largeur, hauteur), lumiere);
}

// A gold double rule around the picture, with a suit in each corner.
void Cadre(QPainter& p, double largeur, double hauteur, double unite) {
  const double marge = 18 * unite;
  const QRectF exterieur(marge, marge, largeur - 2 * marge, hauteur - 2 * marge);
  QColor or_ = kOr;
  or_.setAlpha(150);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(or_, 1.6 * unite));
  p.drawRoundedRect(exterieur, 10 * unite, 10 * unite);
  // The weaker alpha also serves the pens of the corner circles below.
  or_.setAlpha(90);
  p.setPen(QPen(or_, 0.8 * unite));
  p.drawRoundedRect(exterieur.adjusted(6 * unite, 6 * unite, -6 * unite, -6 * unite), 6 * unite,
                    6 * unite);
  const Suit suits[] = {kPique, kCoeur, kCarreau, kTrefle};
  const QPointF coins[] = {exterieur.topLeft(), exterieur.topRight(), exterieur.bottomRight(),
                           exterieur.bottomLeft()};
  for (int k = 0; k < 4; ++k) {
    const QPointF c = coins[k];
    const double r = 11 * unite;
    p.setPen(QPen(or_, 0.8 * unite));
    p.setBrush(QColor(0x03, 0x1E, 0x1F));
    // The dark disc hides where the two rules pass under each corner symbol. Its diameter of 22
    // units holds the symbol, which is 11 units high.
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    QColor teinte = kOr;
    teinte.setAlpha(170);
    p.setBrush(teinte);
    p.drawPath(Symbole(suits[k], c, 11 * unite));
  }
}

// The program's name in gold, with a rule of the four suits under it.
void Titre(QPainter& p, double centreX, double base, double hauteurCapitale, double unite) {
  const QPainterPath titre = TexteCentre(QStringLiteral("Karvelto"), PoliceSerif(true, true),
                                         hauteurCapitale, centreX, base);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 120));
  // The shadow is drawn first, offset by (2.5, 3) units, so the gold title covers all of it except
  // that offset.
  p.drawPath(titre.translated(2.5 * unite, 3 * unite));
  const QRectF b = titre.boundingRect();
  QLinearGradient dore(0, b.top(), 0, b.bottom());
  dore.setColorAt(0, QColor(0xFF, 0xE9, 0xA8));
  dore.setColorAt(0.5, kOr);
  dore.setColorAt(1, kOrSombre);
  p.setBrush(dore);
  p.setPen(QPen(QColor(0x5A, 0x3A, 0x08, 160), 0.9 * unite));
  p.drawPath(titre);

  const double y = base + hauteurCapitale * 0.42;
  const double pas = 26 * unite, taille = 14 * unite;
  QColor filet = kOr;
  filet.setAlpha(140);
  p.setPen(QPen(filet, 1.0 * unite));
  // Symbols sit at (k − 1.5)·pas, that is −39, −13, 13 and 39 units. Each rule stops at 2.2·pas =
  // 57.2 units, leaving a gap before the outer symbol's edge at 46 units.
  p.drawLine(QPointF(centreX - 2.5 * pas - 120 * unite, y), QPointF(centreX - 2.2 * pas, y));
  p.drawLine(QPointF(centreX + 2.2 * pas, y), QPointF(centreX + 2.5 * pas + 120 * unite, y));
  const Suit ordre[] = {kPique, kCoeur, kCarreau, kTrefle};
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 4; ++k) {
    const QColor c = k == 1 || k == 2 ? QColor(0xD8, 0x4A, 0x4A) : QColor(0xF3, 0xEA, 0xD2);
    p.setBrush(c);
    p.drawPath(Symbole(ordre[k], {centreX + (k - 1.5) * pas, y}, taille));
  }
}

}  // namespace

QImage FondAccueil(const QString& nom) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("F_(\\d)(\\d\\d)")).match(nom);
  // "F_177" gives 1 + 77/100 = 1.77 and a height of lround(2048/1.77) = 1157. With no match the
  // ratio is 1.33 and the height 1540.
  const double aspect = m.hasMatch() ? m.captured(1).toInt() + m.captured(2).toInt() / 100.0 : 1.33;
  const int largeur = kLargeurFond;
  const int hauteur = static_cast<int>(std::lround(largeur / aspect));
  // RGB32 is opaque. Tapis fills every pixel, so nothing uninitialised remains.
  QImage image(largeur, hauteur, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Tapis(p, largeur, hauteur);

  // Lengths follow the height, so that the title and the rules keep their shape on any aspect;
  // places follow the design, where the form puts its controls.
  const double v = hauteur / kHauteurDesign, h = largeur / kLargeurDesign;
  const double unite = v;
  Cadre(p, largeur, hauteur, unite);
  Titre(p, largeur / 2.0, 150 * v, 92 * v, unite);

  // A veil behind the seven sentences: white letters on it read on any screen.
  const QRectF phrases(70 * h, 200 * v, 884 * h, 422 * v);
  QPainterPath voile;
  voile.addRoundedRect(phrases, 18 * unite, 18 * unite);
  p.setPen(QPen(QColor(0xE3, 0xB0, 0x4B, 40), 1.0 * unite));
  p.setBrush(QColor(0, 0x0C, 0x0C, 80));
  p.drawPath(voile);
  return image;
}

QImage FondPause(const Figures& figures) {
  // Drawn for 16:10, halfway between the screens it is stretched over.
  constexpr int largeur = 2048, hauteur = 1280;
  QImage image(largeur, hauteur, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  Tapis(p, largeur, hauteur);
  // 1280/768 gives v ≈ 1.667.
  const double v = hauteur / kHauteurDesign;
  Cadre(p, largeur, hauteur, v);
  Titre(p, largeur / 2.0, 118 * v, 56 * v, v);

  // A hand fanned out on the table while the solver thinks it over.
  constexpr int lc = 256, hc = 400;
  const Rank rangs[] = {kAs, kRoi, kDame, kValet, kDix};
  const Suit suits[] = {kPique, kCoeur, kPique, kCarreau, kTrefle};
  const double rayon = hc * 1.5;
  // The pivot is at y ≈ 343 + 600. Each card's top centre is moved 600 above it, so the middle
  // card stands from y 343 to 743.
  const QPointF pivot(largeur / 2.0, 206 * v + rayon);
  for (int k = 0; k < 5; ++k) {
    // Only jack, queen and king get a figure. The other ranks pass a null image, as Face expects.
    const QImage figure = rangs[k] >= kValet && rangs[k] <= kRoi
                              ? figures.Dessine(suits[k], rangs[k], lc, hc)
                              : QImage();
    const QImage carte = Face(suits[k], rangs[k], Langue::Anglais, lc, hc, figure, false);
    p.save();
    p.translate(pivot);
    // The cards turn by −25, −12.5, 0, 12.5 and 25 degrees. Each card painted later covers the one
    // before, so the rightmost card lies on top.
    p.rotate((k - 2) * 12.5);
    p.translate(-lc / 2.0, -rayon);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is the card's outline shifted by (7, 9) and painted before the card.
    p.drawRoundedRect(QRectF(7, 9, lc, hc), 16, 16);
    p.drawImage(0, 0, carte);
    p.restore();
  }

  const QPainterPath pause = TexteCentre(QStringLiteral("P A U S E"), PoliceSerif(true, false),
                                         40 * v, largeur / 2.0, 562 * v);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 120));
  p.drawPath(pause.translated(3, 4));
  p.setBrush(QColor(0xF3, 0xEA, 0xD2));
  p.drawPath(pause);
  QColor filet = kOr;
  filet.setAlpha(150);
  p.setPen(QPen(filet, 1.4 * v));
  // The rule lies at y ≈ 982, about 45 px below the word's baseline at 937. It extends 433 px to
  // each side of centre.
  p.drawLine(QPointF(largeur / 2.0 - 260 * v, 589 * v), QPointF(largeur / 2.0 + 260 * v, 589 * v));
  return image;
}

}  // namespace karvelto::images
