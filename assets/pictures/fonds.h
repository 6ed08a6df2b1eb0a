// The home form's backgrounds, one per aspect of screen, and the picture of the pause screen.
// Both are stretched over the whole window, so every place on them is a place of the 1024 x 768
// design: the title sits above the sentences, and the band of the sentences and of the row of
// flags and buttons stays dark and plain.
#pragma once

#include <QImage>
#include <QString>

namespace karvelto::images {

class Figures;

// `nom`: "F_177.png" and the like; the digits give the aspect the picture is drawn for.
QImage FondAccueil(const QString& nom);
QImage FondPause(const Figures& figures);

}  // namespace karvelto::images
