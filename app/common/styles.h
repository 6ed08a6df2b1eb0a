// The look shared by the program's own controls: the gold of the title on the green of the
// table, so that no desktop grey shows through on the sheets.
#pragma once

#include <QString>

namespace karvelto {

QString StyleBoutonDore();
QString StyleBarreProgression();
// The picture buttons of the sheets: their pictures are painted on the sheet's colour, so the
// button shows that colour and only a frame when the pointer is over it.
QString StyleBoutonImage();
// The toggle buttons of the yellow frames of the analysis sheets: the choice pressed in navy.
QString StyleCadreJaune();

}  // namespace karvelto
