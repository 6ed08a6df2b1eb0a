/*
 * Sets up the program-wide state and works out the processor count from the environment.
 */
#include "model/variables_globales.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace karvelto {

int NombreProcesseurs(const char* valeurEnvironnement, int nombrePlateforme) {
  // hardware_concurrency may report 0, which becomes 1.
  const int plateforme = nombrePlateforme > 0 ? nombrePlateforme : 1;
  if (valeurEnvironnement == nullptr) return plateforme;
  const char* debut = valeurEnvironnement;
  const char* fin = debut + std::strlen(debut);
  int n = 0;
  const auto [reste, erreur] = std::from_chars(debut, fin, n);
  // The whole value must be a positive decimal number: "8 ", " 8" and "0" all fall back to the
  // platform count.
  if (erreur != std::errc{} || reste != fin || n <= 0) return plateforme;
  return n;
}

void InitialiseVariablesGlobales(VariablesGlobales& vg) {
  // The reset comes first so that it does not wipe the texts and counts set below; the worker
  // count follows from the processor count, so 8 processors give 6 workers.
  vg = VariablesGlobales{};
  BuildLanguageTexts(vg.textes, vg.langue);
  vg.nombreProcesseurs = NombreProcesseurs(std::getenv("NUMBER_OF_PROCESSORS"),
                                           static_cast<int>(std::thread::hardware_concurrency()));
  vg.nombreTravailleurs = NombreTravailleurs(vg.nombreProcesseurs);
}

}  // namespace karvelto
