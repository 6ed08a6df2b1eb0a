// A fresh folder for one test, removed with everything in it at the end of the test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace karvelto::testing {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "karvelto-pbn-XXXXXX").string();
    chemin_ = ::mkdtemp(modele.data());
  }
  ~DossierTemporaire() {
    std::error_code ignore;
    std::filesystem::remove_all(chemin_, ignore);
  }
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  const std::string& chemin() const { return chemin_; }
  std::string operator/(std::string_view nom) const { return chemin_ + "/" + std::string(nom); }

  // How many entries the folder holds, to see that nothing was left behind.
  int NombreDeFichiers() const {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(chemin_)) ++n;
    return n;
  }

 private:
  std::string chemin_;
};

inline std::string LitFichier(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void EcritFichier(const std::string& chemin, std::string_view texte) {
  std::ofstream out(chemin, std::ios::binary | std::ios::trunc);
  out << texte;
}

}  // namespace karvelto::testing
