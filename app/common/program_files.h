// Every file the program reads from its program folder, named once. The sheets load through
// these names, the build makes every file listed, and a test checks that each one is there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace karvelto::fichiers {

// Pictures of the decorations that do not depend on the screen class, under "Images/Fonds/".
inline constexpr std::string_view kDossierFonds = "Images/Fonds/";
inline constexpr std::string_view kFondsHome[] = {"F_213.png", "F_177.png", "F_160.png",
                                                  "F_133.png", "F_125.png"};
inline constexpr std::string_view kPause = "PAUSE.png";

// Pictures of the image folder ("Images/XGA/" or "Images/SXGA/").
inline constexpr std::string_view kDrapeauFrancais = "DrapeauFr.bmp";
inline constexpr std::string_view kDrapeauAnglais = "DrapeauAn.bmp";
inline constexpr std::string_view kEmail = "email.bmp";

// Help and information documents, under "Help/".
inline constexpr std::string_view kAideFrancais = "Help/Aide_Fr.pdf";
inline constexpr std::string_view kAideAnglais = "Help/Aide_An.pdf";
inline constexpr std::string_view kInfoFrancais = "Help/info_Fr.pdf";
inline constexpr std::string_view kInfoAnglais = "Help/info_An.pdf";

// Every path above and every other file the sheets load, relative to the program folder.
std::vector<std::string> TousLesFichiers();

}  // namespace karvelto::fichiers
