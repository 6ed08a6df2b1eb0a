// The picture buttons of the sheets: a picture of the screen class, with or without a caption
// beside it, its font set by the sheet's placement rules.
#pragma once

#include <QToolButton>
#include <string>
#include <string_view>

namespace karvelto {

// A button named `nom` under `parent`, showing `image` of the class folder `dossierImages`
// ("" for none) at the picture's own size.
QToolButton* CreeBoutonImage(QWidget* parent, const QString& nom, const std::string& dossierImages,
                             std::string_view image);

}  // namespace karvelto
