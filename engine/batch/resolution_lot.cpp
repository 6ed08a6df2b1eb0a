/*
 * Solves a batch of deals for one contract on worker threads and turns each result into the
 * declarer's tricks. SolvePlayTH builds every deal's request and weight, fixes the order, and
 * starts the workers on one shared TEtatLot. Each worker takes the next place in that order from
 * an atomic counter and writes only the entry of the deal it took. The caller polls the locked
 * counters until no worker is active, then RecueilleLot joins the threads and reads the results.
 */
#include "batch/resolution_lot.h"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace karvelto {

namespace {

using ListeTravailleurs = std::vector<std::unique_ptr<TListeSDM>>;

// The request as a worker solves it: the strain as its slot, every table fresh.
Tdonne RequeteDeTravail(const Tdonne& requete, int i, int indiceAtout) {
  Tdonne copie = requete;
  copie.RazArbres = copie.RazOrdre = copie.RazDonne = copie.RazIndex = 1;
  copie.FinArbres = copie.FinIndex = 1;
  copie.AtoutSolveur = static_cast<std::uint8_t>(indiceAtout);
  copie.NumeroDonne = i;
  return copie;
}

// Waits for every worker's thread to end, then turns the defenders' tricks into the declarer's.
bool RecueilleLot(VariablesGlobales& vg, TEtatLot& lot, ListeTravailleurs& travailleurs) {
  // Destroying the workers joins their threads, so the last worker has released VerrouLot and its
  // results are visible before the reads below.
  travailleurs.clear();
  bool toutes = true;
  for (int j = 1; j <= vg.TailleLot; ++j) {
    const int defense = lot.ResultatsLot[j].plis[1];
    // A deal left unsolved keeps -1, and 13 - (-1) gives 14, the same mark as an invalid batch; 5
    // defensive tricks give 8.
    const int declarant = std::max(0, 13 - defense);
    vg.PlisLot[j] = static_cast<std::uint16_t>(declarant);
    toutes = toutes && defense >= 0;
  }
  return toutes;
}

}  // namespace

int PoidsDonne(const DealMasks& donne, Strain atout) {
  int chicanes = 0;
  int singletons = 0;
  for (Seat p = 1; p <= 4; ++p) {
    for (Suit s = 1; s <= 4; ++s) {
      const int longueur = SuitLength(donne[p][s]);
      chicanes += longueur == 0;
      singletons += longueur == 1;
    }
  }
  const TPoids& table = atout == kSansAtout ? PoidsSansAtout : PoidsAtout;
  // The caps keep the counts inside the table: one void and two singletons read row 1, column 2,
  // which is 91 in no trump and 102 in a suit.
  return table[std::min(chicanes, 4)][std::min(singletons, 6)];
}

std::vector<std::int32_t> OrdreLot(const std::vector<int>& poids) {
  std::vector<std::int32_t> ordre;
  // Entry 0 is skipped, so weights {0, 50, 90, 50} give the order 2, 1, 3.
  for (std::int32_t i = 1; i < static_cast<std::int32_t>(poids.size()); ++i) ordre.push_back(i);
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&poids](std::int32_t a, std::int32_t b) { return poids[a] > poids[b]; });
  return ordre;
}

Tdonne PrepareDonneLot(const VariablesGlobales& vg, int i) {
  Tdonne requete;
  requete.ModeSolveur = kModePlis;
  requete.MainsSolveur = vg.DonnesLot[i];
  requete.PliCouleur = {};
  requete.PliHauteur = {};
  requete.AtoutSolveur = static_cast<std::uint8_t>(vg.AtoutLot);
  requete.EntameurPli = static_cast<std::uint8_t>(NextSeat[vg.DeclarantLot]);
  requete.ConsigneEntame = requete.CouleurEntame = requete.JoueurConsigne = 0;
  return requete;
}

TListeSDM::~TListeSDM() {
  if (thread_.joinable()) thread_.join();
}

void TListeSDM::Demarre() {
  try {
    // Run inline, this worker takes every deal still left before the next worker is started, so
    // the later ones only count themselves out.
    thread_ = std::thread([this] { Execute(); });
  } catch (const std::system_error&) {
    Execute();
  }
}

void TListeSDM::Execute() {
  try {
    // Made here rather than by the driver so that a worker that cannot get the memory for its
    // solver fails on its own thread, where the failure is caught and the worker counted out.
    solveur_ = std::make_unique<SolveurDoubleMort>();
    auto resultat = std::make_unique<Tfutursplis>();
    const auto n = static_cast<std::int32_t>(lot_.Ordre.size());
    for (;;) {
      // Each place goes to one worker only; relaxed order suffices because Ordre and Requetes are
      // complete before the threads start.
      const std::int32_t k = lot_.Prochain.fetch_add(1, std::memory_order_relaxed);
      if (k >= n) break;
      NumeroDonne = lot_.Ordre[static_cast<std::size_t>(k)];
      DonneCourante = lot_.Requetes[static_cast<std::size_t>(NumeroDonne)];
      IndiceAtout = DonneCourante.AtoutSolveur;
      *resultat = Tfutursplis{};
      Resultat = resultat.get();

      // Whatever the request says, nothing carries over from one deal to the next: the answer
      // depends on the deal alone, not on which worker solved it or what it solved before.
      solveur_->Requete = DonneCourante;
      Tdonne& requete = solveur_->Requete;
      requete.RazArbres = requete.RazOrdre = requete.RazDonne = requete.RazIndex = 1;
      requete.FinArbres = requete.FinIndex = 1;
      solveur_->ResultatSolveur = Resultat;
      solveur_->ResoudrePosition();
      solveur_->ResultatSolveur = nullptr;

      // Indexed by deal number, so the result lands where the driver reads it whatever the order
      // of solving.
      Tfutursplis& copie = lot_.ResultatsLot[static_cast<std::size_t>(NumeroDonne)];
      copie.nbCartes = Resultat->nbCartes;
      copie.joueur = Resultat->joueur;
      copie.couleur = Resultat->couleur;
      copie.hauteur = Resultat->hauteur;
      copie.plis = Resultat->plis;
      Resultat = nullptr;
      const std::lock_guard<std::mutex> verrou(lot_.VerrouLot);
      ++lot_.DonnesResolues;
    }
  } catch (...) {
    // The deal being solved keeps plis[1] = -1, which the driver reports.
  }
  solveur_.reset();
  const std::lock_guard<std::mutex> verrou(lot_.VerrouLot);
  --lot_.ThreadsActifs;
}

bool SolvePlayTH(VariablesGlobales& vg, const ProgresLot& progres) {
  const int n = std::max(vg.TailleLot, 0);
  vg.PlisLot.assign(static_cast<std::size_t>(n) + 1, 0);
  if (n == 0) return true;
  const bool contratValide =
      InBounds(vg.DeclarantLot, kSud, kEst) && InBounds(vg.AtoutLot, kSansAtout, kPique);
  if (!contratValide || vg.DonnesLot.size() < static_cast<std::size_t>(n) + 1) {
    // With no valid declarer or strain, or with fewer deals than TailleLot, every deal gets 14 and
    // nothing is solved.
    std::fill(vg.PlisLot.begin() + 1, vg.PlisLot.end(), std::uint16_t{14});
    return false;
  }
  const int nbThreads = std::max(vg.nombreTravailleurs, 1);

  TEtatLot lot;
  lot.ResultatsLot.resize(static_cast<std::size_t>(n) + 1);
  for (Tfutursplis& r : lot.ResultatsLot) r.plis[1] = -1;
  const int indiceAtout = vg.AtoutLot == kSansAtout ? 5 : vg.AtoutLot;

  lot.Requetes.resize(static_cast<std::size_t>(n) + 1);
  std::vector<int> poids(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    lot.Requetes[i] = RequeteDeTravail(PrepareDonneLot(vg, i), i, indiceAtout);
    poids[i] = PoidsDonne(vg.DonnesLot[i], vg.AtoutLot);
  }
  lot.Ordre = OrdreLot(poids);
  ListeTravailleurs travailleurs(static_cast<std::size_t>(nbThreads) + 1);
  for (int k = 1; k <= nbThreads; ++k) travailleurs[k] = std::make_unique<TListeSDM>(lot);
  // Set before any worker starts: if it were set after, a worker ending at once would have its
  // count-out overwritten and the wait below would not end.
  lot.ThreadsActifs = nbThreads;
  if (progres) progres(0, n);
  lot.DonnesResolues = 0;

  for (int k = 1; k <= nbThreads; ++k) travailleurs[k]->Demarre();

  int vu = 0;
  int actifs = 0;
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    int resolues = 0;
    {
      // Both counters are read under one lock, so the poll that sees no worker active also reports
      // the final count.
      const std::lock_guard<std::mutex> verrou(lot.VerrouLot);
      resolues = lot.DonnesResolues;
      actifs = lot.ThreadsActifs;
    }
    if (resolues > vu) {
      vu = resolues;
      if (progres) progres(vu, n);
    }
  } while (actifs != 0);

  return RecueilleLot(vg, lot, travailleurs);
}

}  // namespace karvelto
