// The pictures of the two screen classes: the buttons, the centre of the card table, the rows
// and cells of the results grid, the flags. One look for all: the buttons are light glyphs on
// the sheet's teal, in the manner of the icon theme some of them come from; the pictures that
// tell something (a judgement, a vulnerability, a contract) carry their colours.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <string>

namespace karvelto::images {

// The SXGA pictures are those of XGA drawn this much larger.
inline constexpr double kEchelleSXGA = 1.4;

struct ImageDeClasse {
  QImage image;  // null when the name has no drawing
  QColor fond;   // what a .bmp is laid on
};

class Glyphes {
 public:
  // `theme`: the folder of a freedesktop icon theme with symbolic icons under "scalable/".
  explicit Glyphes(QString theme);
  ImageDeClasse Dessine(const std::string& nom, double echelle) const;

 private:
  QImage Icone(const QString& nom, int taille) const;
  QString theme_;
};

}  // namespace karvelto::images
