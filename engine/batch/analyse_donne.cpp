#include "batch/analyse_donne.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "batch/table_contrats.h"
#include "scoring/score_tables.h"

namespace karvelto {

namespace {

constexpr double kSecondesParJour = 86400.0;

using Chrono = std::chrono::steady_clock;

double JoursDepuis(Chrono::time_point debut) {
  const std::chrono::duration<double> duree = Chrono::now() - debut;
  return duree.count() / kSecondesParJour;
}

// The hand strings and the request's hands come from the grid; the analysis always starts
// before the opening lead.
void PreparePosition(VariablesGlobales& vg, SolveurDoubleMort& solveur) {
  solveur.Requete.PliCouleur = {};
  solveur.Requete.PliHauteur = {};
  solveur.Requete.MainsSolveur = MasksFromGrid(vg.grille);
  vg.dil.mains = HandStringsFromGrid(vg.grille);
}

// Values of the 35 contracts for each declarer at one vulnerability: [declarer][contract].
using ValeursContrats = std::array<std::array<std::int32_t, kDernierContrat + 1>, 5>;

ValeursContrats Valeurs(const VariablesGlobales& vg, int vulnerable) {
  ValeursContrats s{};
  for (Seat d = 1; d <= 4; ++d) {
    for (int c = kPremierContrat; c <= kDernierContrat; ++c) {
      s[d][c] = vg.PointsContrats[d][AtoutDuContrat(c)][NiveauDuContrat(c)][vulnerable];
    }
  }
  return s;
}

// Writes the par records of the side of `premier` (South or West) for contract c: the better
// partner in place 1, both partners when their values are equal.
void NoteCamp(VariablesGlobales& vg, int cas, const ValeursContrats& s, Seat premier, int c,
              std::int32_t valeur) {
  const Seat partenaire = PartnerSeat[premier];
  if (s[premier][c] == s[partenaire][c]) {
    NotePar(vg, cas, 1, premier, c, valeur);
    NotePar(vg, cas, 2, partenaire, c, valeur);
  } else if (s[premier][c] > s[partenaire][c]) {
    NotePar(vg, cas, 1, premier, c, valeur);
  } else {
    NotePar(vg, cas, 1, partenaire, c, valeur);
  }
}

void CalculeParDuCas(VariablesGlobales& vg, int a, int b, const ValeursContrats& sNS,
                     const ValeursContrats& sEW) {
  auto ns = [&](int c) { return std::max(sNS[kSud][c], sNS[kNord][c]); };
  auto ew = [&](int c) { return std::max(sEW[kOuest][c], sEW[kEst][c]); };

  // Each side opens with its highest contract of best value.
  std::int32_t bestNS = -10000, bestEW = -10000;
  int cNS = 0, cEW = 0;
  for (int c = kPremierContrat; c <= kDernierContrat; ++c) {
    if (ns(c) >= bestNS) bestNS = ns(c), cNS = c;
    if (ew(c) >= bestEW) bestEW = ew(c), cEW = c;
  }

  // A side that can make nothing has no contract of its own to stop in: above a contract that
  // the other side makes, it can only sacrifice, which the outbidding below weighs. Left where
  // it is, its failing contract would stand as the par over the other side's making one.
  if (bestNS < 0 && bestEW > 0 && cNS >= cEW) cNS = 0;
  if (bestEW < 0 && bestNS > 0 && cEW >= cNS) cEW = 0;

  // The side below outbids when it does at least as well playing a higher contract as
  // defending the other's, until neither side can.
  for (bool change = true; change;) {
    change = false;
    if (cEW < cNS) {
      bestEW = -10000;
      for (int c = cNS + 1; c <= kDernierContrat; ++c) {
        if (-ew(c) <= bestNS && ew(c) >= bestEW) bestEW = ew(c), cEW = c, change = true;
      }
    } else if (cNS < cEW) {
      bestNS = -10000;
      for (int c = cEW + 1; c <= kDernierContrat; ++c) {
        if (-ns(c) <= bestEW && ns(c) >= bestNS) bestNS = ns(c), cNS = c, change = true;
      }
    }
  }

  const int cas = a + 2 * b;
  bool quelqueContrat = false;
  for (Seat d = 1; d <= 4; ++d) {
    for (Strain s = kSansAtout; s <= kPique; ++s) quelqueContrat |= vg.PlisDeclarant[d][s] > 6;
  }
  if (!quelqueContrat) {
    // Passed out. West and East are written last, so they are the ones that remain.
    for (const auto& [siege, place, c] :
         {std::tuple{kSud, 1, cNS}, {kNord, 2, cNS}, {kOuest, 1, cEW}, {kEst, 2, cEW}}) {
      NotePar(vg, cas, place, siege, c, 0);
      vg.dil.par[cas][place].niveau = 0;
    }
    return;
  }
  if (cEW < cNS) {
    NoteCamp(vg, cas, sNS, kSud, cNS, bestNS);
  } else if (cNS < cEW) {
    NoteCamp(vg, cas, sEW, kOuest, cEW, bestEW);
  } else {
    // Both sides stop in the same contract and both make it: East-West are written last.
    NoteCamp(vg, cas, sNS, kSud, cNS, bestNS);
    NoteCamp(vg, cas, sEW, kOuest, cEW, bestEW);
  }
}

// The twenty solves of the position in the request, each timed (the puzzle sheet reads the
// durations too, to judge how long its own solves will take) and counted in the progress, then
// the elapsed time of them all.
template <typename Note>
void VingtResolutions(VariablesGlobales& vg, SolveurDoubleMort& solveur,
                      const Progression& progression, Note note) {
  const auto debut = Chrono::now();
  // A copy: every solve rewrites the request.
  const DealMasks mains = solveur.Requete.MainsSolveur;
  ResoudreVingtContrats(mains, solveur, [&](const SolveContrat& solve) {
    vg.DureesResolution[solve.entameur][solve.atout] = solve.secondes / kSecondesParJour;
    note(solve);
    if (progression) progression(5 * solve.rang);
  });
  vg.legendeCPU = LegendeCPU(JoursDepuis(debut));
}

}  // namespace

std::string NomSiege(Seat siege) {
  switch (siege) {
    case kSud:
      return "Sud   ";
    case kOuest:
      return "Ouest ";
    case kNord:
      return "Nord ";
    case kEst:
      return "Est    ";
    default:
      return "";
  }
}

Seat SiegeDuNom(std::string_view nom) {
  for (Seat siege = 1; siege <= 4; ++siege) {
    if (!nom.empty() && nom == NomSiege(siege)) return siege;
  }
  return 0;
}

std::int32_t ScoreParNordSud(const Tdil& dil, int cas) {
  const contratPar& p = dil.par[cas][1];
  if (p.niveau == 0) return 0;
  return SameSide(SiegeDuNom(p.declarant), kSud) ? p.points : -p.points;
}

std::string LegendeCPU(double jours) {
  long secondes = std::lround(std::max(0.0, jours) * kSecondesParJour);
  char texte[48];
  std::snprintf(texte, sizeof texte, "CPU = %02ld:%02ld:%02ld", secondes / 3600, secondes / 60 % 60,
                secondes % 60);
  return texte;
}

void NotePar(VariablesGlobales& vg, int cas, int place, Seat siege, int numero,
             std::int32_t points) {
  contratPar& p = vg.dil.par[cas][place];
  const Strain atout = AtoutDuContrat(numero);
  p.declarant = NomSiege(siege);
  p.niveau = static_cast<std::uint8_t>(NiveauDuContrat(numero));
  p.atout = static_cast<std::uint8_t>(atout);
  p.numero = static_cast<std::uint8_t>(numero);
  p.plis = static_cast<std::uint8_t>(vg.ContratsDonne[atout][siege].nbPlis);
  p.points = points;
}

void NoteContrat(VariablesGlobales& vg, Seat declarant, Strain atout, int plis) {
  vg.ContratsDonne[atout][declarant].nbPlis = plis;
  vg.PlisDeclarant[declarant][atout] = static_cast<std::uint8_t>(plis);
  for (int v = 0; v <= 1; ++v) {
    for (int niveau = 1; niveau <= 7; ++niveau) {
      vg.PointsContrats[declarant][atout][niveau][v] = ValeurContrat(atout, niveau, plis, v);
    }
  }
}

void CalculeContrats(VariablesGlobales& vg, SolveurDoubleMort& solveur,
                     const Progression& progression) {
  VingtResolutions(vg, solveur, progression, [&](const SolveContrat& solve) {
    NoteContrat(vg, PreviousSeat[solve.entameur], solve.atout, 13 - solve.plisEntameur);
  });
  CalculePar(vg);
}

void CalculeContratsPuzzle(VariablesGlobales& vg, SolveurDoubleMort& solveur,
                           const Progression& progression) {
  VingtResolutions(vg, solveur, progression, [&](const SolveContrat& solve) {
    vg.ContratsPuzzle[solve.atout][solve.entameur].nbPlis = solve.plisEntameur;
  });
}

void CalculePar(VariablesGlobales& vg) {
  for (auto& cas : vg.dil.par) cas.fill(contratPar{});

  std::array<ValeursContrats, 2> s;
  for (int v = 0; v <= 1; ++v) {
    s[v] = Valeurs(vg, v);
    // Among equal values the later, higher contract wins.
    for (Seat d = 1; d <= 4; ++d) {
      std::int32_t best = -100000;
      for (int c = kPremierContrat; c <= kDernierContrat; ++c) {
        if (s[v][d][c] < best) continue;
        best = s[v][d][c];
        const Strain atout = AtoutDuContrat(c);
        vg.dil.meilleurs[d][v] =
            TmeilleurContrat{static_cast<std::uint8_t>(NiveauDuContrat(c)),
                             static_cast<std::uint8_t>(atout), static_cast<std::uint8_t>(c),
                             static_cast<std::uint8_t>(vg.ContratsDonne[atout][d].nbPlis), best};
      }
    }
  }
  for (int a = 0; a <= 1; ++a) {
    for (int b = 0; b <= 1; ++b) CalculeParDuCas(vg, a, b, s[a], s[b]);
  }
}

void AnalyseDonne(VariablesGlobales& vg, SolveurDoubleMort& solveur,
                  const Progression& progression) {
  PreparePosition(vg, solveur);
  CalculeContrats(vg, solveur, progression);
}

void AnalysePuzzle(VariablesGlobales& vg, SolveurDoubleMort& solveur,
                   const Progression& progression) {
  PreparePosition(vg, solveur);
  CalculeContratsPuzzle(vg, solveur, progression);
}

ResultatAnalyse ExtraitResultat(const VariablesGlobales& vg) {
  return {vg.dil.mains,     vg.ContratsDonne,  vg.ContratsPuzzle,
          vg.PlisDeclarant, vg.PointsContrats, vg.DureesResolution,
          vg.dil.meilleurs, vg.dil.par,        vg.legendeCPU};
}

void RangeResultat(VariablesGlobales& vg, const ResultatAnalyse& r) {
  vg.dil.mains = r.mains;
  vg.ContratsDonne = r.ContratsDonne;
  vg.ContratsPuzzle = r.ContratsPuzzle;
  vg.PlisDeclarant = r.PlisDeclarant;
  vg.PointsContrats = r.PointsContrats;
  vg.DureesResolution = r.DureesResolution;
  vg.dil.meilleurs = r.meilleurs;
  vg.dil.par = r.par;
  vg.legendeCPU = r.legendeCPU;
}

ResultatAnalyse Analyse(GenreAnalyse genre, VariablesGlobales entree, SolveurDoubleMort& solveur,
                        const Progression& progression) {
  if (genre == GenreAnalyse::Donne) {
    AnalyseDonne(entree, solveur, progression);
  } else {
    AnalysePuzzle(entree, solveur, progression);
  }
  return ExtraitResultat(entree);
}

}  // namespace karvelto
