// The entry sheet's "create a .pbn file" button: a whole file of random deals or puzzles under
// the generator's bounds, its name and sizes asked through callbacks so that tests answer them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "generator/generateur.h"
#include "model/variables_globales.h"
#include "pbn/fichiers_pbn.h"

namespace karvelto {

// Shows a message to the user (OK box).
using Montre = std::function<void(std::string_view message)>;

struct ResultatCreation {
  bool ecrit = false;  // a file was written (possibly cut short by conflicting bounds)
  std::string chemin;  // the file written; "" when nothing was written
  int boards = 0;      // boards in that file
};

// True for a name that stays inside its folder: not empty, no path separator, no control
// character, and not starting with "." (which covers "." and ".." and keeps hidden files out).
bool NomFichierAccepte(std::string_view nom);

// In the mode of vg.genreFichier, asks the file name (caption "Donnes" or "Puzzles", empty
// default): cancelled or empty, nothing happens; a name that would leave the folder shows the
// input error. For puzzles, then asks the size until a whole number of at least 2 comes (one
// above 13 shows the input error first). Then asks the number of boards until a whole number of
// at least 1 comes. A cancelled box stops without writing. The file goes to
// vg.GestFic.dossierDonnees + "/Donnes/" (or "/Puzzles/") + name + ".pbn", and the message of
// the generation is shown. Answers are read with the blanks around them removed.
ResultatCreation CreeFichierGenere(VariablesGlobales& vg, const DemandeNom& demande,
                                   const Montre& montre);

}  // namespace karvelto
