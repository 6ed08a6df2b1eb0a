#include "batch/table_contrats.h"

#include <chrono>

namespace karvelto {

namespace {

// Leaders within a strain: South's solve starts the position trees, North, West and East reuse
// them, and East frees them. The trees hold their bounds for North-South whichever side leads,
// so what one side's searches stored serves the other side's too: a fresh set for each side took
// the bench 26% more nodes.
constexpr std::array<Seat, 4> kEntameurs{kSud, kNord, kOuest, kEst};

// Table-management bytes by place in kEntameurs: RazArbres, RazOrdre, FinArbres, FinIndex.
// The per-deal tables and the suit-analysis index (RazDonne, RazIndex) are built only at the
// very first solve of the deal.
struct Gestion {
  std::uint8_t razArbres, razOrdre, finArbres, finIndex;
};
constexpr std::array<Gestion, 4> kGestion{{
    {1, 1, 2, 2},  // South: fresh trees and move ordering for the strain
    {2, 2, 2, 2},  // North: South's trees
    {2, 2, 2, 2},  // West: the same trees, for the other side
    {2, 2, 1, 2},  // East: the same trees, freed afterwards
}};

}  // namespace

void ResoudreVingtContrats(const DealMasks& mains, SolveurDoubleMort& solveur,
                           const std::function<void(const SolveContrat&)>& apresChaque) {
  // The first solve starts the suit-analysis index and the trees afresh, which assumes that the
  // previous ones are gone: a solver that served another deal may still hold them.
  solveur.LibereArbres();

  int rang = 0;
  for (Strain strain = kSansAtout; strain <= kPique; ++strain) {
    for (std::size_t place = 0; place < kEntameurs.size(); ++place) {
      const Seat entameur = kEntameurs[place];
      const bool premiere = strain == kSansAtout && place == 0;
      const auto debut = std::chrono::steady_clock::now();

      Tdonne& req = solveur.Requete;
      req = Tdonne{};
      req.ModeSolveur = kModePlis;
      req.AtoutSolveur = static_cast<std::uint8_t>(strain);
      req.EntameurPli = static_cast<std::uint8_t>(entameur);
      req.MainsSolveur = mains;
      req.RazArbres = kGestion[place].razArbres;
      req.RazOrdre = kGestion[place].razOrdre;
      req.RazDonne = premiere ? 1 : 2;
      req.RazIndex = premiere ? 1 : 2;
      req.FinArbres = kGestion[place].finArbres;
      req.FinIndex = kGestion[place].finIndex;

      Tfutursplis resultat;
      solveur.ResultatSolveur = &resultat;
      solveur.ResoudrePosition();
      solveur.ResultatSolveur = nullptr;

      const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
      apresChaque(SolveContrat{++rang, strain, entameur, resultat.plis[1], duree.count()});
    }
  }
}

TricksTable TableDesContrats(const DealMasks& mains, SolveurDoubleMort& solveur) {
  int plisRestants = 0;
  for (Suit s = 1; s <= 4; ++s) plisRestants += SuitLength(mains[kSud][s]);

  TricksTable table{};
  bool valide = true;
  ResoudreVingtContrats(mains, solveur, [&](const SolveContrat& solve) {
    valide = valide && solve.plisEntameur >= 0;
    table[PreviousSeat[solve.entameur]][solve.atout] = plisRestants - solve.plisEntameur;
  });
  if (!valide) {
    for (auto& row : table) row.fill(-1);
  }
  return table;
}

}  // namespace karvelto
