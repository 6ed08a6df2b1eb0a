/*
 * Keeps the shared drawing helpers used for every picture. Suit symbols are built once as paths in
 * a unit square and then placed and scaled by a QTransform. Text is turned into outlines at a
 * large pixel size and rescaled, so only the requested height or box decides its final size.
 * Images start on a transparent canvas and are saved as PNG, or flattened onto a colour first when
 * the name ends in .bmp.
 */
#include "dessin.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace karvelto::images {

// Diamonds and hearts are red; every other value, clubs and spades included, is black.
QColor CouleurDeSuit(Suit suit) {
  return suit == kCarreau || suit == kCoeur ? kRougeCarte : kNoirCarte;
}

namespace {

QPainterPath Coeur() {
  QPainterPath p;
  p.moveTo(0, -0.24);
  p.cubicTo(-0.02, -0.42, -0.16, -0.5, -0.27, -0.5);
  p.cubicTo(-0.42, -0.5, -0.5, -0.38, -0.5, -0.23);
  p.cubicTo(-0.5, 0.02, -0.2, 0.2, 0, 0.5);
  p.cubicTo(0.2, 0.2, 0.5, 0.02, 0.5, -0.23);
  p.cubicTo(0.5, -0.38, 0.42, -0.5, 0.27, -0.5);
  p.cubicTo(0.16, -0.5, 0.02, -0.42, 0, -0.24);
  p.closeSubpath();
  return p;
}

QPainterPath Carreau() {
  // Sides slightly hollow, as printed diamonds are: a straight rhombus looks thin when small.
  QPainterPath p;
  p.moveTo(0, -0.5);
  p.quadTo(0.17, -0.23, 0.4, 0);
  p.quadTo(0.17, 0.23, 0, 0.5);
  p.quadTo(-0.17, 0.23, -0.4, 0);
  p.quadTo(-0.17, -0.23, 0, -0.5);
  p.closeSubpath();
  return p;
}

QPainterPath Pied(double largeurHaut) {
  QPainterPath p;
  p.moveTo(-largeurHaut, 0.16);
  p.cubicTo(-0.05, 0.36, -0.1, 0.45, -0.22, 0.5);
  p.lineTo(0.22, 0.5);
  p.cubicTo(0.1, 0.45, 0.05, 0.36, largeurHaut, 0.16);
  p.closeSubpath();
  return p;
}

QPainterPath Pique() {
  QPainterPath p;
  p.moveTo(0, -0.5);
  p.cubicTo(-0.18, -0.24, -0.5, -0.1, -0.5, 0.13);
  p.cubicTo(-0.5, 0.29, -0.39, 0.37, -0.27, 0.37);
  p.cubicTo(-0.15, 0.37, -0.07, 0.31, -0.03, 0.22);
  p.lineTo(0.03, 0.22);
  p.cubicTo(0.07, 0.31, 0.15, 0.37, 0.27, 0.37);
  p.cubicTo(0.39, 0.37, 0.5, 0.29, 0.5, 0.13);
  p.cubicTo(0.5, -0.1, 0.18, -0.24, 0, -0.5);
  p.closeSubpath();
  // Uniting with the stem gives a single outline, so one fill draws the whole spade.
  return p.united(Pied(0.035));
}

QPainterPath Trefle() {
  QPainterPath p;
  const double r = 0.215;
  p.addEllipse(QPointF(0, -0.27), r, r);
  p.addEllipse(QPointF(-0.265, 0.08), r, r);
  p.addEllipse(QPointF(0.265, 0.08), r, r);
  p.addEllipse(QPointF(0, 0.0), 0.13, 0.13);
  // The ellipses overlap. Under the default odd-even rule the overlaps would be holes. Winding
  // fill plus simplified() merges them into one solid outline before the stem is added.
  p.setFillRule(Qt::WindingFill);
  return p.simplified().united(Pied(0.04));
}

}  // namespace

QPainterPath Symbole(Suit suit) {
  switch (suit) {
    case kTrefle:
      return Trefle();
    case kCarreau:
      return Carreau();
    case kCoeur:
      return Coeur();
    // Any suit not named above, kPique included, gets the spade.
    default:
      return Pique();
  }
}

QPainterPath Symbole(Suit suit, QPointF centre, double taille) {
  QTransform t;
  t.translate(centre.x(), centre.y());
  // Scale applies before translation, so a path point (x, y) lands at centre + taille·(x, y). With
  // taille 11.4 the symbol spans 11.4 units around `centre`.
  t.scale(taille, taille);
  return t.map(Symbole(suit));
}

QFont PoliceSans(bool grasse, bool etroite) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(grasse);
  if (etroite) f.setStretch(QFont::Condensed);
  // This pixel size only sets the scale of the raw outlines. TexteCentre and TexteDansBoite
  // rescale them, so the drawn size never depends on it.
  f.setPixelSize(200);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QFont PoliceSerif(bool grasse, bool italique) {
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setBold(grasse);
  f.setItalic(italique);
  f.setPixelSize(200);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QPainterPath TexteCentre(const QString& texte, const QFont& police, double hauteurCapitale,
                         double centreX, double base) {
  QPainterPath brut;
  // addText puts the baseline at y = 0. That is why only the horizontal offset is removed below,
  // and the baseline lands exactly on `base`.
  brut.addText(0, 0, police, texte);
  const double capitale = QFontMetricsF(police).capHeight();
  // If the font's cap height were 140 px and hauteurCapitale 15, k would be 15/140 ≈ 0.107.
  const double k = hauteurCapitale / capitale;
  const QRectF b = brut.boundingRect();
  QTransform t;
  t.translate(centreX, base);
  t.scale(k, k);
  t.translate(-b.center().x(), 0);
  return t.map(brut);
}

QPainterPath TexteDansBoite(const QString& texte, const QFont& police, const QRectF& boite) {
  QPainterPath brut;
  brut.addText(0, 0, police, texte);
  const QRectF b = brut.boundingRect();
  // Taking the smaller ratio keeps the text's proportions: the tighter of the two box dimensions
  // limits the size.
  const double k = std::min(boite.width() / b.width(), boite.height() / b.height());
  QTransform t;
  t.translate(boite.center().x(), boite.center().y());
  t.scale(k, k);
  t.translate(-b.center().x(), -b.center().y());
  return t.map(brut);
}

bool Enregistre(const QImage& image, const QString& chemin, const QColor& fond) {
  QDir().mkpath(QFileInfo(chemin).absolutePath());
  if (chemin.endsWith(QLatin1String(".bmp"))) {
    // Format_RGB32 has no alpha channel. Painting the image over `fond` decides what transparent
    // pixels become.
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(fond);
    QPainter p(&opaque);
    p.drawImage(0, 0, image);
    p.end();
    return opaque.save(chemin, "BMP");
  }
  // Any name that does not end in ".bmp" is written as PNG, whatever its extension.
  return image.save(chemin, "PNG");
}

QImage Toile(int largeur, int hauteur) {
  QImage image(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
  // A fresh QImage's pixels are not initialised, so the canvas is cleared to transparent before
  // anything is drawn.
  image.fill(Qt::transparent);
  return image;
}

}  // namespace karvelto::images
