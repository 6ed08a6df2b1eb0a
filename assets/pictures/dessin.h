// What every picture of the program folder is drawn with: one palette, the four suit symbols,
// letters turned into outlines, and the way a picture is written to its file.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include "model/cards.h"

namespace karvelto::images {

// The sheets are dark teal; every picture is drawn to be read on it.
inline const QColor kFondFiche{0x00, 0x33, 0x33};
inline const QColor kFondInfo{0xFF, 0xFF, 0xE1};
inline const QColor kCreme{0xF3, 0xEA, 0xD2};  // the glyphs of the buttons
inline const QColor kOr{0xE3, 0xB0, 0x4B};
inline const QColor kOrSombre{0xA8, 0x74, 0x1E};
inline const QColor kRougeCarte{0xCC, 0x10, 0x24};
inline const QColor kNoirCarte{0x16, 0x16, 0x1A};
inline const QColor kBlancCarte{0xFF, 0xFF, 0xFF};
inline const QColor kVertVerdict{0x2E, 0x9E, 0x58};
inline const QColor kOrangeVerdict{0xE8, 0x7D, 0x1E};
inline const QColor kRougeVerdict{0xC8, 0x2A, 0x2A};
inline const QColor kTapis{0x0D, 0x5C, 0x4A};

QColor CouleurDeSuit(Suit suit);

// The symbol of a suit in the square of side 1 centred on the origin, point down for the heart.
QPainterPath Symbole(Suit suit);
// The same, of height `taille`, centred on `centre`.
QPainterPath Symbole(Suit suit, QPointF centre, double taille);

// Fonts named by family, so that the same machine always draws the same letters; the build
// installs both families.
QFont PoliceSans(bool grasse, bool etroite);
QFont PoliceSerif(bool grasse, bool italique);

// The outline of a text whose capital letters are `hauteurCapitale` high, its baseline at
// `base` and its horizontal middle at `centreX`. Outlines scale without the font's hinting, so a
// letter looks the same on a card of any size.
QPainterPath TexteCentre(const QString& texte, const QFont& police, double hauteurCapitale,
                         double centreX, double base);
// The same text fitted in a box: as large as the box allows, centred in it.
QPainterPath TexteDansBoite(const QString& texte, const QFont& police, const QRectF& boite);

// A .png keeps its transparency; a .bmp cannot, so it is first laid on `fond`.
bool Enregistre(const QImage& image, const QString& chemin, const QColor& fond = kFondFiche);

// An empty picture to paint on, transparent.
QImage Toile(int largeur, int hauteur);

}  // namespace karvelto::images
