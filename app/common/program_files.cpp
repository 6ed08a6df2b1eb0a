#include "common/program_files.h"

namespace karvelto::fichiers {

std::vector<std::string> TousLesFichiers() {
  std::vector<std::string> tous;
  for (const std::string_view fond : kFondsHome)
    tous.push_back(std::string(kDossierFonds) + std::string(fond));
  tous.push_back(std::string(kDossierFonds) + std::string(kPause));
  for (const char* classe : {"Images/XGA/", "Images/SXGA/"}) {
    for (const std::string_view nom : {kDrapeauFrancais, kDrapeauAnglais, kEmail}) {
      tous.push_back(classe + std::string(nom));
    }
  }
  for (const std::string_view doc : {kAideFrancais, kAideAnglais, kInfoFrancais, kInfoAnglais}) {
    tous.emplace_back(doc);
  }
  return tous;
}

}  // namespace karvelto::fichiers
