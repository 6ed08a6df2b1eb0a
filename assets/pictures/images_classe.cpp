/*
 * Draws the pictures of each screen class: button glyphs, coloured badges, the two flags, the
 * vulnerability boards, the contract cards and the suit tiles. Glyphes::Dessine takes a picture
 * name and a scale, finds which drawing that name belongs to and draws it at its XGA size
 * multiplied by the scale. Glyphs are QPainterPaths on a 16 grid, built by uniting and subtracting
 * shapes and filled in one colour; the coloured pictures are painted on a 64 grid; a painter scale
 * stretches either grid to the pixel size. Some buttons reuse symbolic icons found in an icon
 * theme folder and recoloured.
 */
#include "images_classe.h"

#include <QDirIterator>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "common/program_files.h"
#include "dessin.h"

namespace karvelto::images {

namespace {

// XGA sizes, in pixels.
constexpr int kBouton = 40;     // the glyph of a speed button
constexpr int kCentre = 64;     // the centre of the card table, the logo
constexpr int kEnveloppe = 48;  // the update box
constexpr int kCouleurTaille = 24;
// 108 x 72 is 3:2, the proportion both flag drawings assume.
constexpr int kLargeurDrapeau = 108, kHauteurDrapeau = 72;
// These match the 60 x 26 grid that Vulnerabilite scales its painter to.
constexpr int kLargeurVulnerabilite = 60, kHauteurVulnerabilite = 26;
// The contract pictures keep the proportions of their cell.
constexpr int kLargeurContratXGA = 20;

// Rounds to the nearest pixel, halves away from zero: a base of 40 at 1.25 gives 50, and 26 at
// 1.25 gives 32.5, which becomes 33.
int Taille(int base, double echelle) {
  return static_cast<int>(std::lround(base * echelle));
}

// Turns a line into a filled outline epaisseur wide, so it can be united with or subtracted from
// other glyph shapes.
QPainterPath Trait(const QPainterPath& chemin, double epaisseur,
                   Qt::PenCapStyle bout = Qt::RoundCap) {
  QPainterPathStroker s;
  s.setWidth(epaisseur);
  s.setCapStyle(bout);
  s.setJoinStyle(Qt::RoundJoin);
  // As one plain outline: a stroke overlaps itself, and the subtractions of the glyphs would
  // leave holes where it does.
  return s.createStroke(chemin).united(QPainterPath());
}

QPainterPath Rond(QPointF centre, double rayon) {
  QPainterPath p;
  p.addEllipse(centre, rayon, rayon);
  return p;
}

QPainterPath Arrondi(const QRectF& r, double rayon) {
  QPainterPath p;
  p.addRoundedRect(r, rayon, rayon);
  return p;
}

// The subpath is closed so that the last point joins the first even when the caller does not
// repeat it.
QPainterPath Polygone(std::initializer_list<QPointF> points) {
  QPainterPath p;
  p.addPolygon(QPolygonF(points));
  p.closeSubpath();
  return p;
}

// ---- Glyphs of the buttons, on the 16 x 16 grid of symbolic icons ----

QPainterPath GlypheDes() {
  // Two dice: the front one with five pips cut out, the back one with three pips, partly hidden
  // behind it.
  const QPainterPath devant = Arrondi({1, 6, 9, 9}, 2);
  QPainterPath derriere = Arrondi({6, 1, 9, 9}, 2);
  for (const QPointF pip : {QPointF(8.4, 3.4), QPointF(12.6, 3.4), QPointF(12.6, 7.6)}) {
    derriere = derriere.subtracted(Rond(pip, 1.0));
  }
  // This rounded rectangle is the front die grown by one unit on every side, so a one-unit gap
  // separates the two dice.
  derriere = derriere.subtracted(Arrondi({0, 5, 11, 11}, 2.6));
  QPainterPath face = devant;
  for (const QPointF pip : {QPointF(3.4, 8.4), QPointF(7.6, 8.4), QPointF(5.5, 10.5),
                            QPointF(3.4, 12.6), QPointF(7.6, 12.6)}) {
    face = face.subtracted(Rond(pip, 1.0));
  }
  return derriere.united(face);
}

QPainterPath GlypheRoue() {
  // A wheel of fortune: the generator deals at random within its bounds.
  const QPointF c(8, 8.8);
  // A rim 1.3 wide, between radii 5.6 and 6.9.
  QPainterPath roue = Rond(c, 6.9).subtracted(Rond(c, 5.6));
  // k takes 0, 2, 4 and 6, so four filled sectors of 45 degrees start at 22.5, 112.5, 202.5 and
  // 292.5 degrees and alternate with four empty ones.
  for (int k = 0; k < 8; k += 2) {
    QPainterPath part;
    part.moveTo(c);
    part.arcTo(QRectF(c.x() - 5.0, c.y() - 5.0, 10, 10), k * 45.0 + 22.5, 45.0);
    part.closeSubpath();
    roue = roue.united(part);
  }
  roue = roue.subtracted(Rond(c, 1.3));
  const QPainterPath aiguille = Polygone({{5.9, 0.2}, {10.1, 0.2}, {8, 3.4}});
  // A 1.6 stroke around the pointer is cut away first and the pointer added back, which leaves a
  // gap of 0.8 between the pointer and the rim it overlaps.
  roue = roue.subtracted(Trait(aiguille, 1.6)).united(aiguille);
  return roue;
}

QPainterPath GlypheBalle() {
  const QPointF c(8, 8);
  QPainterPath balle = Rond(c, 6.8);
  QPainterPath couture;
  // The seam ellipses are centred outside the ball, at x -1.2 and 17.2; with a horizontal radius
  // of 5.6 they reach x 4.4 and 11.6, so only their inner curves cross the ball.
  couture.addEllipse(QPointF(-1.2, 8), 5.6, 6.6);
  couture.addEllipse(QPointF(17.2, 8), 5.6, 6.6);
  return balle.subtracted(Trait(couture, 1.2));
}

QPainterPath GlypheParchemin() {
  QPainterPath corps = Arrondi({3, 3, 10, 10}, 0.5);
  for (const double y : {6.2, 8.1, 10.0}) {
    // Three text lines; only the one at y 10.0 passes y > 9.5, so the last line is 4 long and the
    // others 6.
    corps = corps.subtracted(Arrondi({5, y - 0.45, y > 9.5 ? 4.0 : 6.0, 0.9}, 0.45));
  }
  QPainterPath rouleaux = Arrondi({1, 1.2, 14, 3.4}, 1.7).united(Arrondi({1, 11.4, 14, 3.4}, 1.7));
  // The stroked outline of the rollers is cut from the body before the rollers are added back, so
  // a thin gap separates the rollers from the sheet.
  corps = corps.subtracted(Trait(rouleaux, 1.4));
  return corps.united(
      rouleaux.subtracted(Rond({2.7, 2.9}, 0.7)).subtracted(Rond({13.3, 13.1}, 0.7)));
}

QPainterPath GlyphePomme() {
  // Newton's apple, for the analysis: the answer falls from the hands.
  QPainterPath pomme;
  // The outline is symmetric about x = 8: each control point on the left has a mirror on the
  // right.
  pomme.moveTo(8, 5.6);
  pomme.cubicTo(6.4, 4.2, 1.6, 4.0, 1.6, 9.0);
  pomme.cubicTo(1.6, 12.8, 4.2, 15.2, 5.9, 15.2);
  pomme.cubicTo(6.9, 15.2, 7.3, 14.7, 8, 14.7);
  pomme.cubicTo(8.7, 14.7, 9.1, 15.2, 10.1, 15.2);
  pomme.cubicTo(11.8, 15.2, 14.4, 12.8, 14.4, 9.0);
  pomme.cubicTo(14.4, 4.0, 9.6, 4.2, 8, 5.6);
  pomme.closeSubpath();
  // The highlight is a curve, not a shape; only its 1.1 stroke is cut from the apple.
  pomme = pomme.subtracted(Trait(
      [] {
        QPainterPath reflet;
        reflet.moveTo(4.4, 10.8);
        reflet.quadTo(4.0, 8.4, 5.6, 7.2);
        return reflet;
      }(),
      1.1));
  QPainterPath queue;
  queue.moveTo(8, 6.0);
  queue.quadTo(8.0, 3.2, 9.2, 1.4);
  QPainterPath feuille;
  feuille.moveTo(9.4, 3.6);
  feuille.quadTo(10.4, 0.6, 14.2, 1.4);
  feuille.quadTo(13.0, 4.4, 9.4, 3.6);
  feuille.closeSubpath();
  // The stem is an open curve, so it is added as its stroke; the leaf is a closed shape and is
  // added as it is.
  return pomme.united(Trait(queue, 1.2)).united(feuille);
}

QPainterPath GlypheCarteSuivante() {
  QPainterPath carte = Arrondi({1.2, 1.6, 8.6, 12.8}, 1.6);
  // The spade is cut out of the card, so it shows as a hole in the one-colour glyph.
  carte = carte.subtracted(Symbole(kPique, {5.5, 8.0}, 5.2));
  const QPainterPath fleche = Polygone({{11.4, 4.0}, {15.4, 8.0}, {11.4, 12.0}});
  // Uniting the triangle with its round-joined stroke gives a slightly larger arrow with rounded
  // corners.
  return carte.united(Trait(fleche, 1.0).united(fleche));
}

QPainterPath GlypheMesure() {
  // The ruler runs from x -0.8 to 16.8, past the grid, so after the rotation its ends are cut by
  // the image edge.
  QPainterPath regle = Arrondi({-0.8, 5.3, 17.6, 5.4}, 0.9);
  for (int k = 0; k < 10; ++k) {
    // Ten notches 1.55 apart, from x 1.0 to 14.95; even k gives long notches (2.8) and odd k short
    // ones (1.6).
    const double x = 1.0 + k * 1.55;
    const double longueur = k % 2 == 0 ? 2.8 : 1.6;
    // Each notch starts at y 4.8, above the ruler's top edge at 5.3, so it opens through that edge
    // instead of being a closed hole.
    regle = regle.subtracted(Arrondi({x, 4.8, 0.7, longueur + 0.5}, 0.3));
  }
  QTransform t;
  t.translate(8, 8);
  // Turning about the grid centre (8, 8) keeps the rotated ruler centred in the glyph.
  t.rotate(-35);
  t.translate(-8, -8);
  return t.map(regle);
}

QPainterPath GlypheDisquette() {
  QPainterPath corps;
  corps.moveTo(2.5, 1.5);
  corps.lineTo(11.8, 1.5);
  corps.lineTo(14.5, 4.2);
  corps.lineTo(14.5, 13.0);
  corps.quadTo(14.5, 14.5, 13.0, 14.5);
  corps.lineTo(3.0, 14.5);
  corps.quadTo(1.5, 14.5, 1.5, 13.0);
  corps.lineTo(1.5, 2.5);
  corps.quadTo(1.5, 1.5, 2.5, 1.5);
  corps.closeSubpath();
  QPainterPath volet = Arrondi({4.4, 0.5, 6.6, 5.0}, 0.6);
  // The shutter area is cut out and a small window added back inside it.
  corps = corps.subtracted(volet).united(Arrondi({8.4, 2.2, 1.5, 2.4}, 0.3));
  return corps.subtracted(Arrondi({3.6, 8.4, 8.8, 4.6}, 0.8));
}

// ---- Pictures in colour, drawn on a grid of 64 ----

void Coche(QPainter& p, const QColor& couleur, double epaisseur, QPointF decalage = {}) {
  QPainterPath c;
  c.moveTo(QPointF(19, 33) + decalage);
  c.lineTo(QPointF(28, 42) + decalage);
  c.lineTo(QPointF(45, 23) + decalage);
  p.setPen(QPen(couleur, epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(c);
}

// Two diagonals crossing at the grid centre (32, 32), each reaching demi along both axes.
void Croix(QPainter& p, const QColor& couleur, double demi, double epaisseur) {
  p.setPen(QPen(couleur, epaisseur, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(32 - demi, 32 - demi), QPointF(32 + demi, 32 + demi));
  p.drawLine(QPointF(32 + demi, 32 - demi), QPointF(32 - demi, 32 + demi));
}

// A lit disc, a badge: brighter above, a darker rim.
void Pastille(QPainter& p, const QPainterPath& forme, const QColor& couleur) {
  // The gradient is fixed at y 4 to 60 on the 64 grid, so it suits shapes that fill most of the
  // picture.
  QLinearGradient g(0, 4, 0, 60);
  g.setColorAt(0, couleur.lighter(125));
  g.setColorAt(1, couleur.darker(118));
  p.setPen(QPen(couleur.darker(150), 1.6));
  p.setBrush(g);
  p.drawPath(forme);
}

void DessineBonCoup(QPainter& p) {
  Pastille(p, Rond({32, 32}, 26), kVertVerdict);
  Coche(p, Qt::white, 6.5);
}

void DessineTresBonCoup(QPainter& p) {
  QPainterPath etoile;
  // Ten points 36 degrees apart, starting straight up, alternating an outer radius of 30.5 and an
  // inner one of 15.5, which gives a five-pointed star.
  for (int k = 0; k < 10; ++k) {
    const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
    const double r = k % 2 == 0 ? 30.5 : 15.5;
    // The star is centred at y 34, two units lower than the grid centre, and its tick is moved
    // down the same two units.
    const QPointF pt(32 + r * std::cos(a), 34 + r * std::sin(a));
    if (k == 0) {
      etoile.moveTo(pt);
    } else {
      etoile.lineTo(pt);
    }
  }
  etoile.closeSubpath();
  p.setPen(QPen(kOrSombre, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QLinearGradient g(0, 4, 0, 62);
  g.setColorAt(0, QColor(0xFF, 0xE0, 0x7A));
  g.setColorAt(1, kOr.darker(110));
  p.setBrush(g);
  p.drawPath(etoile);
  Coche(p, Qt::white, 5.5, {0, 2});
}

void DessineMauvaisCoup(QPainter& p) {
  Pastille(p, Rond({32, 32}, 26), kOrangeVerdict);
  Croix(p, Qt::white, 10.5, 6.5);
}

void DessineTresMauvaisCoup(QPainter& p) {
  QPainterPath octogone;
  for (int k = 0; k < 8; ++k) {
    // Starting at pi/8 puts flat sides at the top and bottom instead of corners.
    const double a = std::numbers::pi / 8 + k * std::numbers::pi / 4;
    const QPointF pt(32 + 28.5 * std::cos(a), 32 + 28.5 * std::sin(a));
    if (k == 0) {
      octogone.moveTo(pt);
    } else {
      octogone.lineTo(pt);
    }
  }
  octogone.closeSubpath();
  Pastille(p, octogone, kRougeVerdict);
  p.setPen(QPen(QColor(255, 255, 255, 210), 1.6));
  p.setBrush(Qt::NoBrush);
  QTransform t;
  t.translate(32, 32);
  // A copy scaled to 0.86 about the centre draws a thin white inner rim.
  t.scale(0.86, 0.86);
  t.translate(-32, -32);
  p.drawPath(t.map(octogone));
  Croix(p, Qt::white, 11, 7);
}

void DessineSensDuJeu(QPainter& p) {
  // The table seen from above and the turn going round it, clockwise as on the screen.
  QRadialGradient tapis(QPointF(28, 26), 26);
  tapis.setColorAt(0, kTapis.lighter(135));
  tapis.setColorAt(1, kTapis.darker(115));
  p.setPen(QPen(kTapis.darker(160), 1.2));
  p.setBrush(tapis);
  p.drawEllipse(QPointF(32, 32), 19, 19);
  p.setPen(Qt::NoPen);
  p.setBrush(kCreme);
  // Four seats at 0, 90, 180 and 270 degrees, 12.5 from the centre.
  for (int k = 0; k < 4; ++k) {
    const double a = k * std::numbers::pi / 2;
    p.drawPath(Arrondi(
        QRectF(32 + 12.5 * std::cos(a) - 2.6, 32 + 12.5 * std::sin(a) - 2.6, 5.2, 5.2), 1.2));
  }
  const double r = 26.5;
  QPainterPath arc;
  // In Qt arc angles, positive runs anticlockwise with y pointing up; the arc starts at 120
  // degrees and sweeps -300, that is clockwise on the screen, leaving a 60-degree opening at the
  // top.
  arc.arcMoveTo(QRectF(32 - r, 32 - r, 2 * r, 2 * r), 120);
  arc.arcTo(QRectF(32 - r, 32 - r, 2 * r, 2 * r), 120, -300);
  p.setPen(QPen(kCreme, 4.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  // The head at the end of the arc, pointing along it.
  const double fin = (120 - 300) * std::numbers::pi / 180;
  const QPointF bout(32 + r * std::cos(fin), 32 - r * std::sin(fin));
  // At -180 degrees the tangent is (0, -1), straight up on the screen, which is the clockwise
  // direction at the left of the circle; the normal (-1, 0) points outwards, and the head's base
  // spans 6.5 on each side of the arc.
  const QPointF tangente(std::sin(fin), std::cos(fin));  // clockwise on the screen
  const QPointF normale(std::cos(fin), -std::sin(fin));
  const QPointF pointe = bout + tangente * 7.5;
  p.setPen(QPen(kCreme, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kCreme);
  p.drawPolygon(QPolygonF({pointe, bout + normale * 6.5, bout - normale * 6.5}));
}

void DessineSablier(QPainter& p) {
  const QColor bois(0x9C, 0x6B, 0x3A);
  QPainterPath verre;
  verre.moveTo(20, 12);
  verre.cubicTo(20, 24, 29, 27, 29.5, 32);
  verre.cubicTo(29, 37, 20, 40, 20, 52);
  verre.lineTo(44, 52);
  verre.cubicTo(44, 40, 35, 37, 34.5, 32);
  verre.cubicTo(35, 27, 44, 24, 44, 12);
  verre.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xDD, 0xEE, 0xEE, 70));
  // The glass is painted first as a faint fill, so the sand and the frame drawn later sit on top
  // of it.
  p.drawPath(verre);
  // The sand: what is left above, the heap below and the thread between.
  p.save();
  // The clip cuts the sand to the inside of the glass; save and restore keep the clip from
  // reaching the thread, the outline and the wooden frame drawn next.
  p.setClipPath(verre);
  p.setBrush(kOr);
  p.drawPolygon(QPolygonF({QPointF(22, 22), QPointF(42, 22), QPointF(32, 33)}));
  QPainterPath tas;
  tas.moveTo(18, 53);
  tas.quadTo(32, 36, 46, 53);
  tas.closeSubpath();
  p.drawPath(tas);
  p.restore();
  p.setPen(QPen(kOr, 1.4));
  // The falling thread, from the neck at y 32 down to the heap.
  p.drawLine(QPointF(32, 32), QPointF(32, 46));
  p.setPen(QPen(kCreme, 2.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(verre);
  QLinearGradient g(0, 0, 0, 64);
  g.setColorAt(0, bois.lighter(130));
  g.setColorAt(1, bois.darker(120));
  p.setPen(QPen(bois.darker(170), 1.0));
  p.setBrush(g);
  // Wooden caps at y 6 to 12 and 52 to 58, just above and below the glass, which spans y 12 to 52.
  p.drawRoundedRect(QRectF(14, 6, 36, 6), 2.2, 2.2);
  p.drawRoundedRect(QRectF(14, 52, 36, 6), 2.2, 2.2);
  p.setBrush(bois);
  p.drawRect(QRectF(16.5, 12, 2.4, 40));
  p.drawRect(QRectF(45.1, 12, 2.4, 40));
}

void DessineLogo(QPainter& p) {
  // Four aces fanned out on a gold rivet, the program's mark.
  const Suit ordre[] = {kTrefle, kCarreau, kCoeur, kPique};
  for (int k = 0; k < 4; ++k) {
    p.save();
    // Each card turns about the point (32, 56), at -33, -11, 11 and 33 degrees, fanning out
    // upwards.
    p.translate(32, 56);
    p.rotate(-33 + k * 22);
    // The card spans -44 to -4 above the pivot, so its lower end stays 4 above the rivet's centre.
    const QRectF carte(-11, -44, 22, 40);
    p.setPen(QPen(QColor(0x4A, 0x50, 0x55), 1.0));
    p.setBrush(kBlancCarte);
    p.drawRoundedRect(carte, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(CouleurDeSuit(ordre[k]));
    p.drawPath(Symbole(ordre[k], {-5, -36}, 9));
    p.restore();
  }
  p.setPen(QPen(kOrSombre, 1.0));
  p.setBrush(kOr);
  // The rivet is drawn last, over the pivot where the cards meet.
  p.drawEllipse(QPointF(32, 56), 4.5, 4.5);
}

// ---- Flags, the vulnerabilities, the contracts, the suits ----

QImage DrapeauFrancais(int largeur, int hauteur) {
  QImage image(largeur, hauteur, QImage::Format_RGB32);
  QPainter p(&image);
  const double tiers = largeur / 3.0;
  // Three vertical bands, each a third of the width; the last one takes whatever width is left.
  p.fillRect(QRectF(0, 0, tiers, hauteur), QColor(0x00, 0x55, 0xA4));
  p.fillRect(QRectF(tiers, 0, tiers, hauteur), Qt::white);
  p.fillRect(QRectF(2 * tiers, 0, largeur - 2 * tiers, hauteur), QColor(0xEF, 0x41, 0x35));
  return image;
}

QImage DrapeauAnglais(int largeur, int hauteur) {
  // The Union Flag drawn to 3:2 like its neighbour, on a grid of 45 x 30.
  QImage image(largeur, hauteur, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Everything below is drawn on a 45 x 30 grid, stretched to the pixel size.
  p.scale(largeur / 45.0, hauteur / 30.0);
  const QColor bleu(0x01, 0x21, 0x69), rouge(0xC8, 0x10, 0x2E);
  p.fillRect(QRectF(0, 0, 45, 30), bleu);
  const QPointF c(22.5, 15);
  const QPointF coins[] = {{0, 0}, {45, 0}, {45, 30}, {0, 30}};
  p.setPen(Qt::NoPen);
  for (const QPointF coin : coins) {
    // For the corner (45, 0), d is (22.5, -15) and l is about 27.04; after dividing, d is a unit
    // vector from the centre to that corner.
    QPointF d = coin - c;
    const double l = std::hypot(d.x(), d.y());
    d /= l;
    const QPointF n(-d.y(), d.x());
    p.setBrush(Qt::white);
    p.drawPolygon(
        QPolygonF({c - n * 3, c + n * 3, c + n * 3 + d * (l + 4), c - n * 3 + d * (l + 4)}));
  }
  // The red saltire is counterchanged: each arm is offset towards the arm that follows it
  // anticlockwise, so the flag turns like a wheel and has a right way up.
  p.setClipRect(QRectF(0, 0, 45, 30));
  for (const QPointF coin : coins) {
    QPointF d = coin - c;
    const double l = std::hypot(d.x(), d.y());
    d /= l;
    const QPointF n(d.y(), -d.x());  // anticlockwise on the screen
    p.setBrush(rouge);
    // The red arm is 2 wide and lies wholly on one side of the diagonal, from c to c + n * 2, not
    // centred on it.
    p.drawPolygon(QPolygonF({c, c + n * 2, c + n * 2 + d * (l + 4), c + d * (l + 4)}));
  }
  p.setBrush(Qt::white);
  // The white cross (10 wide) and then the red cross (6 wide) go over the saltires, leaving a
  // white edge 2 wide on each side of the red.
  p.drawRect(QRectF(17.5, 0, 10, 30));
  p.drawRect(QRectF(0, 10, 45, 10));
  p.setBrush(rouge);
  p.drawRect(QRectF(19.5, 0, 6, 30));
  p.drawRect(QRectF(0, 12, 45, 6));
  return image;
}

QImage Vulnerabilite(bool nordSud, bool estOuest, double echelle) {
  const int largeur = Taille(kLargeurVulnerabilite, echelle);
  const int hauteur = Taille(kHauteurVulnerabilite, echelle);
  QImage image = Toile(largeur, hauteur);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The boxes are laid out on a 60 x 26 grid whatever the pixel size.
  p.scale(largeur / 60.0, hauteur / 26.0);
  // North-South on the left, East-West on the right, as the name reads; red when vulnerable, as
  // on the boards of a club.
  const bool cotes[] = {nordSud, estOuest};
  for (int k = 0; k < 2; ++k) {
    // Two boxes 28 wide, at x 1 and x 31, with a gap of 2 between them.
    const QRectF boite(1 + k * 30, 1.5, 28, 23);
    const QColor couleur = cotes[k] ? kRougeVerdict : kVertVerdict;
    QLinearGradient g(0, 1, 0, 25);
    g.setColorAt(0, couleur.lighter(118));
    g.setColorAt(1, couleur.darker(112));
    p.setPen(QPen(couleur.darker(160), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(boite, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(TexteCentre(cotes[k] ? QStringLiteral("V") : QStringLiteral("NV"),
                           PoliceSans(true, false), 11, boite.center().x(), 18.5));
  }
  return image;
}

QImage Contrat(int niveau, Strain atout, Langue langue, bool perte, double echelle) {
  const int largeur = Taille(kLargeurContratXGA, echelle);
  // Multiplying before dividing keeps precision in integer arithmetic; the 20 x 40 grid set below
  // is then stretched to this size.
  const int hauteur = largeur * fichiers::kHauteurContrat / fichiers::kLargeurContrat;
  QImage image(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
  // A bidding card: the level above the strain; a contract that loses points is on red.
  const QColor fond = perte ? QColor(0xF6, 0xD2, 0xCC) : QColor(0xFF, 0xFB, 0xEE);
  const QColor bord = perte ? QColor(0xB0, 0x24, 0x24) : QColor(0x3A, 0x46, 0x52);
  image.fill(fond);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(largeur / 20.0, hauteur / 40.0);
  p.setPen(QPen(bord, perte ? 2.0 : 1.0));
  p.setBrush(Qt::NoBrush);
  // Both borders stay inside the picture: the 2.0 pen on the rectangle from 1 to 19 covers 0 to
  // 20, and the 1.0 pen on 0.5 to 19.5 covers the same span.
  p.drawRect(perte ? QRectF(1, 1, 18, 38) : QRectF(0.5, 0.5, 19, 39));
  p.setPen(Qt::NoPen);
  p.setBrush(perte ? QColor(0x8A, 0x14, 0x14) : kNoirCarte);
  p.drawPath(TexteCentre(QString::number(niveau), PoliceSerif(true, false), 13.5, 10, 17.5));
  // A no-trump contract shows its label, in the given language, fitted into a box; any other
  // strain shows its suit symbol.
  if (atout == kSansAtout) {
    p.setBrush(QColor(0x1B, 0x3A, 0x8C));
    p.drawPath(TexteDansBoite(QString::fromStdString(StrainLabel(atout, langue)),
                              PoliceSans(true, true), QRectF(2.5, 24.5, 15, 9.5)));
  } else {
    p.setBrush(CouleurDeSuit(atout));
    p.drawPath(Symbole(atout, {10, 29.2}, 13));
  }
  return image;
}

QImage Couleur(Suit suit, double echelle) {
  const int taille = Taille(kCouleurTaille, echelle);
  QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
  image.fill(kBlancCarte);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x55, 0x5B, 0x60), 1.0));
  // The 1-pixel pen drawn on the half pixel lands exactly on the outer row and column of pixels.
  p.drawRect(QRectF(0.5, 0.5, taille - 1, taille - 1));
  p.setPen(Qt::NoPen);
  p.setBrush(CouleurDeSuit(suit));
  // The symbol is centred and sized to 72 per cent of the tile: 24 pixels at scale 1.0 give 17.28.
  p.drawPath(Symbole(suit, {taille / 2.0, taille / 2.0}, taille * 0.72));
  return image;
}

QImage Dessin(int taille, const std::function<void(QPainter&)>& dessine) {
  QImage image = Toile(taille, taille);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The drawing functions all use the 64 grid, so this scale fits any of them to taille pixels.
  p.scale(taille / 64.0, taille / 64.0);
  dessine(p);
  return image;
}

// A glyph of the 16 grid, in one colour.
QImage Glyphe(int taille, const QPainterPath& forme, const QColor& couleur) {
  QImage image = Toile(taille, taille);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The glyph paths are all on the 16 grid: a 40-pixel button scales them by 2.5.
  p.scale(taille / 16.0, taille / 16.0);
  p.setPen(Qt::NoPen);
  p.setBrush(couleur);
  p.drawPath(forme);
  return image;
}

}  // namespace

Glyphes::Glyphes(QString theme) : theme_(std::move(theme)) {}

// Searches the theme's scalable folder and its subfolders for nom.svg; returns a null image when
// none is found or the file does not render.
QImage Glyphes::Icone(const QString& nom, int taille) const {
  QDirIterator it(theme_ + QStringLiteral("/scalable"), {nom + QStringLiteral(".svg")}, QDir::Files,
                  QDirIterator::Subdirectories);
  QStringList trouves;
  while (it.hasNext()) trouves << it.next();
  if (trouves.isEmpty()) return {};
  trouves.sort();  // the same file every time, should a theme hold two of that name
  QSvgRenderer rendu(trouves.front());
  if (!rendu.isValid()) return {};
  QImage image = Toile(taille, taille);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  rendu.render(&p, QRectF(0, 0, taille, taille));
  // A symbolic icon is one colour: it becomes the colour of the other glyphs.
  p.setCompositionMode(QPainter::CompositionMode_SourceIn);
  p.fillRect(image.rect(), kCreme);
  return image;
}

// Tries the kinds of picture in a fixed order (theme icons, path glyphs, 64-grid pictures, flags,
// the envelope, vulnerabilities, suit tiles, contracts) and returns the first match; a name
// matching none gives an ImageDeClasse whose image is null, which the generator reports as a
// missing drawing.
ImageDeClasse Glyphes::Dessine(const std::string& nom, double echelle) const {
  using namespace fichiers;
  const int bouton = Taille(kBouton, echelle);
  const auto icone = [&](const char* theme) {
    return ImageDeClasse{Icone(QString::fromLatin1(theme), bouton), kFondFiche};
  };
  const auto glyphe = [&](const QPainterPath& forme) {
    return ImageDeClasse{Glyphe(bouton, forme, kCreme), kFondFiche};
  };
  // The 64-grid pictures are drawn at kCentre size, not at button size.
  const auto dessin = [&](void (*dessine)(QPainter&)) {
    return ImageDeClasse{Dessin(Taille(kCentre, echelle), dessine), kFondFiche};
  };

  // The static maps are built on the first call and shared by later calls.
  static const std::map<std::string_view, const char*> kIcones = {
      {kCreerFichier, "document-new-symbolic"},
      {kFichier, "x-office-document-symbolic"},
      {kDossier, "folder-symbolic"},
      {kHome, "go-home-symbolic"},
      {kLuke, "application-exit-symbolic"},
      {kBouee, "help-browser-symbolic"},
      {kInfo, "help-about-symbolic"},
      {kPremier, "go-first-symbolic"},
      {kPrecedent, "go-previous-symbolic"},
      {kAllerA, "go-jump-symbolic"},
      {kSuivant, "go-next-symbolic"},
      {kDernier, "go-last-symbolic"},
      {kDefaire, "edit-undo-symbolic"},
      {kDebut, "go-first-symbolic"},
      {kUC, "computer-symbolic"},
      {kNonVoir, "view-conceal-symbolic"},
      {kVoir, "view-reveal-symbolic"},
      {kLivre, "accessories-dictionary-symbolic"},
      {kHPPlus, "audio-volume-high-symbolic"},
      {kHPMoins, "audio-volume-muted-symbolic"},
  };
  // nom converts to std::string_view for the lookup, so its text is compared with the keys' text.
  if (const auto i = kIcones.find(nom); i != kIcones.end()) return icone(i->second);

  static const std::map<std::string_view, QPainterPath (*)()> kGlyphes = {
      {kDes, GlypheDes},       {kRoue, GlypheRoue},
      {kBalle, GlypheBalle},   {kParchemin, GlypheParchemin},
      {kNewton, GlyphePomme},  {kAvant, GlypheCarteSuivante},
      {kMesure, GlypheMesure}, {kDisquette, GlypheDisquette},
  };
  if (const auto i = kGlyphes.find(nom); i != kGlyphes.end()) return glyphe(i->second());

  static const std::map<std::string_view, void (*)(QPainter&)> kDessins = {
      {kGoodMove, DessineBonCoup},    {kVeryGoodMove, DessineTresBonCoup},
      {kBadMove, DessineMauvaisCoup}, {kVeryBadMove, DessineTresMauvaisCoup},
      {kSensTapis, DessineSensDuJeu}, {kSablier, DessineSablier},
      {kJokerMaitre, DessineLogo},
  };
  if (const auto i = kDessins.find(nom); i != kDessins.end()) return dessin(i->second);

  if (nom == kDrapeauFrancais || nom == kDrapeauAnglais) {
    const int l = Taille(kLargeurDrapeau, echelle), h = Taille(kHauteurDrapeau, echelle);
    return {nom == kDrapeauFrancais ? DrapeauFrancais(l, h) : DrapeauAnglais(l, h), kFondFiche};
  }
  if (nom == kEmail) {
    // Shown in the update box, on its light colour.
    const int taille = Taille(kEnveloppe, echelle);
    // Icone has already recoloured the icon to kCreme; painting again with SourceIn turns it to
    // kFondFiche, the colour that reads on the update box's kFondInfo background.
    QImage image = Icone(QStringLiteral("mail-unread-symbolic"), taille);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), kFondFiche);
    p.end();
    return {image, kFondInfo};
  }
  // All four vulnerability combinations are tried, each compared by the name ImageVulnerabilite
  // gives it.
  for (const bool ns : {false, true}) {
    for (const bool eo : {false, true}) {
      if (nom == ImageVulnerabilite(ns, eo)) return {Vulnerabilite(ns, eo, echelle), kFondFiche};
    }
  }
  for (Suit s = kTrefle; s <= kPique; ++s) {
    if (nom == ImageCouleur(s)) return {Couleur(s, echelle), kFondFiche};
  }
  // Contracts are matched by building every name, 7 levels by every strain, language and loss
  // flag, and comparing each with nom.
  for (int niveau = 1; niveau <= 7; ++niveau) {
    for (Strain atout = kSansAtout; atout <= kPique; ++atout) {
      for (const Langue langue : kLangues) {
        for (const bool perte : {false, true}) {
          if (nom == ImageContrat(niveau, atout, langue, perte)) {
            return {Contrat(niveau, atout, langue, perte, echelle), kFondFiche};
          }
        }
      }
    }
  }
  return {};
}

}  // namespace karvelto::images
