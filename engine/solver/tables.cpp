// Tables that outlive a search: position trees, per-deal tables, the suit-analysis index and the
// reply tables of the move ordering. None of them is kept yet, so every lookup finds nothing and
// every store keeps nothing; the search gives the same answers, only more slowly.
#include "solver/solveur.h"

namespace karvelto {

void SolveurDoubleMort::ChercherPosition(TNoeud& /*c*/) {}

void SolveurDoubleMort::RangerPosition(const TNoeud& /*n*/) {}

const TFeuille* SolveurDoubleMort::ChercherFeuille(int /*entameur*/, int /*pli*/) {
  return nullptr;
}

void SolveurDoubleMort::AppliquerFeuille(TNoeud& /*c*/, const TFeuille& /*feuille*/) {}

void SolveurDoubleMort::RangerReponseSecond(int /*couleur*/, int /*rangEntame*/, int /*enJeu*/,
                                            int /*rang*/) {}

int SolveurDoubleMort::ReponseSecond(int /*couleur*/, int /*rangEntame*/, int /*enJeu*/) const {
  return kRangAucun;
}

void SolveurDoubleMort::RangerReponseTroisieme(int /*rangEntame*/, int /*rangSecond*/,
                                               int /*enJeu*/, int /*valeur*/) {}

int SolveurDoubleMort::ReponseTroisieme(int /*rangEntame*/, int /*rangSecond*/,
                                        int /*enJeu*/) const {
  return 0;
}

void SolveurDoubleMort::RefaireTablesDonne() {}

// A fresh index or set of trees replaces any left over, so that nothing leaks when a caller
// asks for a fresh one without having freed the old.
void SolveurDoubleMort::NouvelIndex() {
  LibererIndex();
}

void SolveurDoubleMort::LibererIndex() {
  Index = nullptr;
}

void SolveurDoubleMort::NouveauxArbres() {
  LibererTousLesArbres();
}

void SolveurDoubleMort::LibererArbre(TNoeudArbre*& racine) {
  racine = nullptr;
}

void SolveurDoubleMort::LibererTousLesArbres() {
  for (auto& parSiege : Arbres) {
    for (TNoeudArbre*& racine : parSiege) {
      if (racine != nullptr) LibererArbre(racine);
    }
  }
}

}  // namespace karvelto
