// Pictures of the program folder, read once and kept. A picture that is missing or unreadable
// gives an empty pixmap: its control then shows nothing, and the sheet works on.
#pragma once

#include <QPixmap>
#include <QString>
#include <string>
#include <string_view>

namespace karvelto {

// A file under a folder of the state (written with or without its final "/").
QString CheminDans(const std::string& dossier, std::string_view relatif);

QPixmap ChargeImage(const QString& chemin);
inline QPixmap ChargeImage(const std::string& dossier, std::string_view relatif) {
  return ChargeImage(CheminDans(dossier, relatif));
}

}  // namespace karvelto
