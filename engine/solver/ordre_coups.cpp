// The move-ordering memory: killer moves, the history of cut-off leads and the replies with
// which second and third hand cut off. Only ever a hint: it changes which move is searched
// first, never an answer.
#include "solver/solveur.h"

namespace karvelto {

namespace {

std::size_t CleSecond(int couleur, int rangEntame, int enJeu) {
  return (static_cast<std::size_t>(couleur - 1) * 13 + static_cast<std::size_t>(rangEntame)) *
             kMasquesProprietaires +
         static_cast<std::size_t>(enJeu & kSuitFull);
}

std::size_t CleTroisieme(int rangEntame, int rangSecond, int enJeu) {
  return (static_cast<std::size_t>(rangEntame) * 15 + static_cast<std::size_t>(rangSecond)) *
             kMasquesProprietaires +
         static_cast<std::size_t>(enJeu & kSuitFull);
}

}  // namespace

void SolveurDoubleMort::RangerReponseSecond(int couleur, int rangEntame, int enJeu, int rang) {
  ReponsesSecond.Ecrire(CleSecond(couleur, rangEntame, enJeu), static_cast<std::uint8_t>(rang));
}

int SolveurDoubleMort::ReponseSecond(int couleur, int rangEntame, int enJeu) const {
  return ReponsesSecond.Lire(CleSecond(couleur, rangEntame, enJeu));
}

void SolveurDoubleMort::RangerReponseTroisieme(int rangEntame, int rangSecond, int enJeu,
                                               int valeur) {
  ReponsesTroisieme.Ecrire(CleTroisieme(rangEntame, rangSecond, enJeu),
                           static_cast<std::uint8_t>(valeur));
}

int SolveurDoubleMort::ReponseTroisieme(int rangEntame, int rangSecond, int enJeu) const {
  return ReponsesTroisieme.Lire(CleTroisieme(rangEntame, rangSecond, enJeu));
}

void SolveurDoubleMort::RazOrdreCoups() {
  TueurCouleur.fill(-1);
  TueurHauteur.fill(-1);
  for (auto& parSiege : Historique) {
    for (auto& parCouleur : parSiege) {
      for (auto& parRang : parCouleur) parRang.fill(0);
    }
  }
  ReponsesSecond.Vider();
  ReponsesTroisieme.Vider();
  CartesJouees.fill(-1);
}

}  // namespace karvelto
