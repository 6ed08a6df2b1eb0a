// Pictures of the program folder, read once and kept. A picture that is missing or unreadable
// gives an empty pixmap: its control then shows nothing, and the sheet works on.
#pragma once

#include <QPixmap>
#include <QString>

namespace karvelto {

QPixmap ChargeImage(const QString& chemin);

}  // namespace karvelto
