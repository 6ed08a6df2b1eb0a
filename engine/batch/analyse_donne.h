// The analysis of a deal before play: the contract table, the value of every contract, the best
// contract of each player and the par for the four vulnerability cases; and the trick table of
// an end position. Everything lands in the program-wide state, where the sheets read it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "model/variables_globales.h"
#include "solver/solveur.h"

namespace karvelto {

// Told the percentage of the twenty solves done (5, 10, ..., 100) after each of them.
using Progression = std::function<void(int pourcent)>;

// A full deal of 52 cards in vg.grille: the hand strings of vg.dil, ContratsDonne, PlisDeclarant,
// PointsContrats, DureesResolution, vg.dil.meilleurs, vg.dil.par and vg.legendeCPU.
void AnalyseDonne(VariablesGlobales& vg, SolveurDoubleMort& solveur,
                  const Progression& progression = {});
// An end position in vg.grille (hands of the same size): the hand strings, ContratsPuzzle,
// DureesResolution and vg.legendeCPU. No scores, best contracts or par.
void AnalysePuzzle(VariablesGlobales& vg, SolveurDoubleMort& solveur,
                   const Progression& progression = {});

// What an analysis writes into the program-wide state, as one value: work off the interface
// thread returns it, and the interface thread stores it once the work is over, so an analysis
// that is abandoned leaves the state as it was.
struct ResultatAnalyse {
  std::array<std::string, 5> mains;
  TcontratsJeu ContratsDonne{};
  TcontratsJeu ContratsPuzzle{};
  std::array<std::array<std::uint8_t, 5>, 5> PlisDeclarant{};
  TPointsContrats PointsContrats{};
  std::array<std::array<double, 5>, 5> DureesResolution{};
  std::array<std::array<TmeilleurContrat, 2>, 5> meilleurs{};
  std::array<std::array<contratPar, 3>, 4> par{};
  std::string legendeCPU;
};

enum class GenreAnalyse { Donne, Puzzle };

// The analysis of `entree` (a copy of the state: it reads its grid and settings), as a value.
ResultatAnalyse Analyse(GenreAnalyse genre, VariablesGlobales entree, SolveurDoubleMort& solveur,
                        const Progression& progression = {});
ResultatAnalyse ExtraitResultat(const VariablesGlobales& vg);
void RangeResultat(VariablesGlobales& vg, const ResultatAnalyse& r);

void CalculeContrats(VariablesGlobales& vg, SolveurDoubleMort& solveur,
                     const Progression& progression);
void CalculeContratsPuzzle(VariablesGlobales& vg, SolveurDoubleMort& solveur,
                           const Progression& progression);
// Records what `declarant` takes in `atout` (ContratsDonne, PlisDeclarant) and the value of
// every contract it gives (PointsContrats).
void NoteContrat(VariablesGlobales& vg, Seat declarant, Strain atout, int plis);
// Best contracts and par from PointsContrats, ContratsDonne and PlisDeclarant.
void CalculePar(VariablesGlobales& vg);
// Writes one par record: contract `numero` played by `siege` for `points`.
void NotePar(VariablesGlobales& vg, int cas, int place, Seat siege, int numero,
             std::int32_t points);

// The seat's French name padded as the par records keep it: "Sud   ", "Ouest ", "Nord ",
// "Est    " (whatever the interface language); "" outside 1..4.
std::string NomSiege(Seat siege);

// The seat of a par record's declarer name, 0 for an empty or unknown name.
Seat SiegeDuNom(std::string_view nom);

// The par of vulnerability case `cas` from North-South's side: place 1's points, negated when
// East or West declares; 0 when the deal is passed out or no par was computed.
std::int32_t ScoreParNordSud(const Tdil& dil, int cas);

// "CPU = " and a duration given in days, as hours, minutes and seconds ("CPU = 00:01:05").
std::string LegendeCPU(double jours);

}  // namespace karvelto
