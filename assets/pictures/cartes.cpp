#include "cartes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <cmath>

#include "dessin.h"

namespace karvelto::images {

namespace {

// Every face is designed on 64 x 100 and drawn at its size by one scale.
constexpr double kLargeurDessin = 64, kHauteurDessin = 100;

// The index: the rank over the suit, in a column narrow enough to read on the strip that an
// overlapping card leaves visible.
constexpr double kCentreIndex = 8.6;
constexpr double kHauteurLettre = 15.0;
constexpr double kBaseLettre = 3.4 + kHauteurLettre;
constexpr double kTailleSymboleIndex = 11.6;
constexpr double kCentreSymboleIndex = 27.4;

// The deck draws a figure on a card of 79 x 123, the half figure in hundredths of that.
constexpr double kLargeurDeck = 79, kHauteurDeck = 123;

const QColor kBordCarte{0x55, 0x5B, 0x60};
const QColor kTeinteDiableHaut{0xFF, 0xF1, 0xB8};
const QColor kTeinteDiableBas{0xFF, 0xD2, 0x6A};
const QColor kBordDiable{0xE0, 0x86, 0x00};

QString NomDeck(Suit suit, Rank rank) {
  static constexpr const char* kRangs[] = {"jack", "queen", "king"};
  static constexpr const char* kSuits[] = {"", "clubs", "diamonds", "hearts", "spades"};
  return QString::fromLatin1(kRangs[rank - kValet]) + QString::fromLatin1(kSuits[suit]);
}

QRectF Corps(double largeur, double hauteur) {
  return {0.5, 0.5, largeur - 1, hauteur - 1};
}

void DessineIndex(QPainter& p, Suit suit, Rank rank, Langue langue) {
  const QString lettre = QString::fromStdString(RankLetterShown(rank, langue));
  const QColor couleur = CouleurDeSuit(suit);
  // A hairline of the letter's own colour makes it a little heavier than the font's bold: the
  // index is read in passing, on the smallest cards.
  p.setPen(QPen(couleur, 0.55, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(couleur);
  p.drawPath(
      TexteCentre(lettre, PoliceSans(true, true), kHauteurLettre, kCentreIndex, kBaseLettre));
  p.setPen(Qt::NoPen);
  p.drawPath(Symbole(suit, {kCentreIndex, kCentreSymboleIndex}, kTailleSymboleIndex));
}

// The places of the pips of the small cards on the 64 x 100 design, the lower ones turned round
// as on a printed card.
struct Pip {
  double x, y;
};
std::vector<Pip> Pips(Rank rank) {
  constexpr double g = 21.5, m = 32, d = 42.5;
  constexpr double haut = 17, bas = 83, milieu = 50;
  const double quart1 = haut + (bas - haut) / 3, quart2 = haut + 2 * (bas - haut) / 3;
  const int n = rank + 2;
  std::vector<Pip> pips;
  if (n <= 3) {
    pips = {{m, haut}, {m, bas}};
    if (n == 3) pips.push_back({m, milieu});
    return pips;
  }
  if (n >= 9) {
    for (const double y : {haut, quart1, quart2, bas}) pips.insert(pips.end(), {{g, y}, {d, y}});
    if (n == 9) pips.push_back({m, milieu});
    if (n == 10) pips.insert(pips.end(), {{m, (haut + quart1) / 2}, {m, (quart2 + bas) / 2}});
    return pips;
  }
  pips = {{g, haut}, {d, haut}, {g, bas}, {d, bas}};
  if (n == 5) pips.push_back({m, milieu});
  if (n >= 6) pips.insert(pips.end(), {{g, milieu}, {d, milieu}});
  if (n >= 7) pips.push_back({m, (haut + milieu) / 2});
  if (n == 8) pips.push_back({m, (milieu + bas) / 2});
  return pips;
}

void DessinePips(QPainter& p, Suit suit, Rank rank) {
  p.setPen(Qt::NoPen);
  p.setBrush(CouleurDeSuit(suit));
  if (rank == kAs) {
    p.drawPath(Symbole(suit, {kLargeurDessin / 2, kHauteurDessin / 2}, suit == kPique ? 34 : 30));
    return;
  }
  constexpr double kTaillePip = 11.4;
  for (const Pip& pip : Pips(rank)) {
    p.save();
    p.translate(pip.x, pip.y);
    if (pip.y > kHauteurDessin / 2 + 1) p.rotate(180);
    p.drawPath(Symbole(suit, {0, 0}, kTaillePip));
    p.restore();
  }
}

}  // namespace

Figures::Figures(const QString& fichier) : rendu_(std::make_unique<QSvgRenderer>(fichier)) {}
Figures::~Figures() = default;

bool Figures::Valides() const {
  if (!rendu_->isValid()) return false;
  for (Suit s = kTrefle; s <= kPique; ++s) {
    for (Rank r = kValet; r <= kRoi; ++r) {
      if (!rendu_->elementExists(NomDeck(s, r))) return false;
    }
  }
  return true;
}

QImage Figures::Dessine(Suit suit, Rank rank, int largeur, int hauteur) const {
  QImage image = Toile(largeur, hauteur);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The figure keeps the deck's proportions and fills the card inside a thin margin.
  const double marge = 2.0 * largeur / kLargeurDessin;
  const QRectF cadre(marge, marge, largeur - 2 * marge, hauteur - 2 * marge);
  p.setClipRect(cadre);
  p.translate(cadre.topLeft());
  p.scale(cadre.width() / kLargeurDeck, cadre.height() / kHauteurDeck);
  const QString id = NomDeck(suit, rank);
  const QRectF b = rendu_->boundsOnElement(id);
  const QRectF moitie(b.x() / 100, b.y() / 100, b.width() / 100, b.height() / 100);
  rendu_->render(&p, id, moitie);
  p.translate(kLargeurDeck, kHauteurDeck);
  p.rotate(180);
  rendu_->render(&p, id, moitie);
  return image;
}

QImage Face(Suit suit, Rank rank, Langue langue, int largeur, int hauteur, const QImage& figure,
            bool diable) {
  QImage image = Toile(largeur, hauteur);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = largeur / kLargeurDessin;
  const QRectF corps = Corps(largeur, hauteur);
  const double rayon = 4.5 * s;

  QPainterPath contour;
  contour.addRoundedRect(corps, rayon, rayon);
  QLinearGradient teinte(0, 0, 0, hauteur);
  teinte.setColorAt(0, kTeinteDiableHaut);
  teinte.setColorAt(1, kTeinteDiableBas);
  const QBrush fond = diable ? QBrush(teinte) : QBrush(kBlancCarte);
  p.fillPath(contour, fond);
  p.setClipPath(contour);

  const bool habillee = rank >= kValet && rank <= kRoi;
  if (habillee) p.drawImage(0, 0, figure);

  p.save();
  p.scale(s, s);
  if (!habillee) DessinePips(p, suit, rank);
  for (int coin = 0; coin < 2; ++coin) {
    p.save();
    if (coin == 1) {
      p.translate(kLargeurDessin, kHauteurDessin);
      p.rotate(180);
    }
    if (habillee) {
      // The figure reaches into the corners: the index gets the plain ground of the card.
      QPainterPath coin;
      coin.addRoundedRect(QRectF(0, 0, 2 * kCentreIndex + 0.6, 34.5), 3.5, 3.5);
      const QPainterPath surCarte = p.transform().map(coin);
      p.save();
      p.resetTransform();
      p.fillPath(surCarte, fond);
      p.restore();
    }
    DessineIndex(p, suit, rank, langue);
    p.restore();
  }
  p.restore();

  p.setClipping(false);
  p.setBrush(Qt::NoBrush);
  if (diable) {
    // A glowing rim: the card reads as marked even when only a strip of it shows.
    const double e = 2.4 * s;
    p.setPen(QPen(kBordDiable, e));
    p.drawRoundedRect(corps.adjusted(e / 2, e / 2, -e / 2, -e / 2), rayon - e / 2, rayon - e / 2);
  }
  p.setPen(QPen(kBordCarte, 1.0));
  p.drawRoundedRect(corps, rayon, rayon);
  return image;
}

QImage Dos(int largeur, int hauteur) {
  QImage image = Toile(largeur, hauteur);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = largeur / kLargeurDessin;
  const QRectF corps = Corps(largeur, hauteur);
  const double rayon = 4.5 * s;
  p.setPen(QPen(kBordCarte, 1.0));
  p.setBrush(kBlancCarte);
  p.drawRoundedRect(corps, rayon, rayon);

  // A deep red field with a fine lattice, a gold rule and the four suits in the middle.
  const QRectF champ = corps.adjusted(3.5 * s, 3.5 * s, -3.5 * s, -3.5 * s);
  QPainterPath bordChamp;
  bordChamp.addRoundedRect(champ, 2.5 * s, 2.5 * s);
  QRadialGradient fond(champ.center(), champ.height() * 0.6);
  fond.setColorAt(0, QColor(0x9E, 0x1F, 0x32));
  fond.setColorAt(1, QColor(0x6A, 0x0E, 0x1E));
  p.fillPath(bordChamp, fond);
  p.save();
  p.setClipPath(bordChamp);
  p.setPen(QPen(QColor(0xC9, 0x5A, 0x68, 150), 0.7 * s));
  const double pas = 6.0 * s;
  for (double t = -hauteur; t < largeur + hauteur; t += pas) {
    p.drawLine(QPointF(t, 0), QPointF(t + hauteur, hauteur));
    p.drawLine(QPointF(t, hauteur), QPointF(t + hauteur, 0));
  }
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kOr, 0.9 * s));
  p.drawRoundedRect(champ.adjusted(2.2 * s, 2.2 * s, -2.2 * s, -2.2 * s), 1.5 * s, 1.5 * s);

  const QPointF c = champ.center();
  const double r = 13.5 * s;
  QPainterPath losange;
  losange.moveTo(c.x(), c.y() - r * 1.35);
  losange.lineTo(c.x() + r, c.y());
  losange.lineTo(c.x(), c.y() + r * 1.35);
  losange.lineTo(c.x() - r, c.y());
  losange.closeSubpath();
  p.setPen(QPen(kOr, 0.9 * s));
  p.setBrush(QColor(0x5A, 0x0A, 0x18));
  p.drawPath(losange);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF6, 0xE7, 0xC1));
  const double d = 6.0 * s, taille = 6.6 * s;
  p.drawPath(Symbole(kPique, {c.x(), c.y() - d}, taille));
  p.drawPath(Symbole(kCoeur, {c.x() + d, c.y()}, taille));
  p.drawPath(Symbole(kCarreau, {c.x(), c.y() + d}, taille));
  p.drawPath(Symbole(kTrefle, {c.x() - d, c.y()}, taille));
  return image;
}

QImage Miniature(Suit suit, Rank rank, Langue langue, int largeurCarte, int hauteurCarte) {
  // A fifth of the card's height, as wide as the rank and the suit side by side need.
  const int largeur = static_cast<int>(std::lround(largeurCarte * 0.5625));
  const int hauteur = static_cast<int>(std::lround(hauteurCarte * 0.2));
  QImage image(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
  image.fill(kBlancCarte);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kBordCarte, 1.0));
  p.drawRect(QRectF(0.5, 0.5, largeur - 1, hauteur - 1));
  p.setPen(Qt::NoPen);
  p.setBrush(CouleurDeSuit(suit));
  const double h = hauteur;
  const QString lettre = QString::fromStdString(RankLetterShown(rank, langue));
  p.drawPath(TexteCentre(lettre, PoliceSans(true, true), h * 0.6, largeur * 0.3, h * 0.8));
  p.drawPath(Symbole(suit, {largeur * 0.68, h * 0.5}, h * 0.62));
  return image;
}

}  // namespace karvelto::images
