// The look shared by the program's own controls: the gold of the title on the green of the
// table, so that no desktop grey shows through on the sheets.
#pragma once

#include <QString>

namespace karvelto {

QString StyleBoutonDore();
QString StyleBarreProgression();

}  // namespace karvelto
