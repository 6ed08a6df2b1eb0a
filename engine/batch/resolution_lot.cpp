#include "batch/resolution_lot.h"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace karvelto {

namespace {

// Where a deal's request goes: its worker and its place in that worker's lists.
struct TProprietaire {
  int travailleur = 0;
  int indice = 0;
};

using ListeTravailleurs = std::vector<std::unique_ptr<TListeSDM>>;

// Creates the workers, gives each its share and sizes its lists; returns the owner of each deal.
std::vector<TProprietaire> RepartitLot(const VariablesGlobales& vg, int nbThreads, TEtatLot& lot,
                                       ListeTravailleurs& travailleurs) {
  const int n = vg.TailleLot;
  std::vector<std::int64_t> cumul(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    cumul[i] = cumul[i - 1] + PoidsDonne(vg.DonnesLot[i], vg.AtoutLot);
  }
  const std::vector<TPlage> plages = PlagesLot(cumul, nbThreads);

  std::vector<TProprietaire> proprietaires(static_cast<std::size_t>(n) + 1);
  travailleurs.resize(static_cast<std::size_t>(nbThreads) + 1);
  for (int k = 1; k <= nbThreads; ++k) {
    auto travailleur = std::make_unique<TListeSDM>(lot);
    travailleur->FixePlage(plages[k].Premiere, plages[k].Derniere);
    for (int i = plages[k].Premiere; i <= plages[k].Derniere; ++i) {
      proprietaires[i] = {k, i - plages[k].Premiere + 1};
    }
    const int taille = std::max(0, plages[k].Derniere - plages[k].Premiere + 1) + 1;
    travailleur->ListeDonnes.resize(static_cast<std::size_t>(taille));
    travailleur->ListeParametres.resize(static_cast<std::size_t>(taille));
    travailleurs[k] = std::move(travailleur);
  }
  lot.ThreadsActifs = nbThreads;
  return proprietaires;
}

// The worker's copy of the request: the strain as its slot, every table fresh.
void ConfieDonne(TListeSDM& travailleur, int j, int i, const Tdonne& requete, int indiceAtout) {
  Tdonne copie = requete;
  copie.RazArbres = copie.RazOrdre = copie.RazDonne = copie.RazIndex = 1;
  copie.FinArbres = copie.FinIndex = 1;
  copie.AtoutSolveur = static_cast<std::uint8_t>(indiceAtout);
  copie.NumeroDonne = i;
  travailleur.ListeDonnes[j] = copie;
  TParametresThread& parametres = travailleur.ListeParametres[j];
  parametres.NumeroDonne = i;
  parametres.IndiceAtout = static_cast<std::uint8_t>(indiceAtout);
  parametres.Resultat = std::make_unique<Tfutursplis>();
  parametres.serie = 0;
}

// Waits for every worker's thread to end, then turns the defenders' tricks into the declarer's.
bool RecueilleLot(VariablesGlobales& vg, TEtatLot& lot, ListeTravailleurs& travailleurs) {
  travailleurs.clear();
  bool toutes = true;
  for (int j = 1; j <= vg.TailleLot; ++j) {
    const int defense = lot.ResultatsLot[j].plis[1];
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
  return table[std::min(chicanes, 4)][std::min(singletons, 6)];
}

std::vector<TPlage> PlagesLot(const std::vector<std::int64_t>& cumul, int nbThreads) {
  nbThreads = std::max(nbThreads, 1);
  const int n = static_cast<int>(cumul.size()) - 1;
  std::vector<TPlage> plages(static_cast<std::size_t>(nbThreads) + 1);
  if (n < 1) return plages;  // every share empty
  const std::int64_t part = cumul[n] / nbThreads;
  int p = 1;
  plages[1].Premiere = 1;
  for (int k = 1; k < nbThreads; ++k) {
    // k * part never exceeds cumul[n], so p stays a deal; the bound only guards odd weights.
    while (p < n && k * part > cumul[p]) ++p;
    plages[k].Derniere = p;
    plages[k + 1].Premiere = p + 1;
  }
  plages[nbThreads].Derniere = n;
  return plages;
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

void TListeSDM::FixePlage(std::int32_t premiere, std::int32_t derniere) {
  Premiere = premiere;
  Derniere = derniere;
}

void TListeSDM::Demarre() {
  try {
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
    for (std::int32_t i = Premiere; i <= Derniere; ++i) {
      const std::size_t j = static_cast<std::size_t>(i - Premiere + 1);
      DonneCourante = ListeDonnes[j];
      NumeroDonne = ListeParametres[j].NumeroDonne;
      IndiceAtout = ListeParametres[j].IndiceAtout;
      Resultat = ListeParametres[j].Resultat.get();

      // Whatever the request says, nothing carries over from one deal to the next: the answer
      // depends on the deal alone, not on which worker solved it or what it solved before.
      solveur_->Requete = DonneCourante;
      Tdonne& requete = solveur_->Requete;
      requete.RazArbres = requete.RazOrdre = requete.RazDonne = requete.RazIndex = 1;
      requete.FinArbres = requete.FinIndex = 1;
      solveur_->ResultatSolveur = Resultat;
      solveur_->ResoudrePosition();
      solveur_->ResultatSolveur = nullptr;

      {
        const std::lock_guard<std::mutex> verrou(lot_.VerrouLot);
        ++lot_.DonnesResolues;
      }
      Tfutursplis& copie = lot_.ResultatsLot[NumeroDonne];
      copie.nbCartes = Resultat->nbCartes;
      copie.joueur = Resultat->joueur;
      copie.couleur = Resultat->couleur;
      copie.hauteur = Resultat->hauteur;
      copie.plis = Resultat->plis;
      ListeParametres[j].Resultat.reset();
      Resultat = nullptr;
    }
  } catch (...) {
    // The deals left keep plis[1] = -1, which the driver reports.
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
    std::fill(vg.PlisLot.begin() + 1, vg.PlisLot.end(), std::uint16_t{14});
    return false;
  }
  const int nbThreads = std::max(vg.nombreTravailleurs, 1);

  TEtatLot lot;
  lot.ResultatsLot.resize(static_cast<std::size_t>(n) + 1);
  for (Tfutursplis& r : lot.ResultatsLot) r.plis[1] = -1;
  const int indiceAtout = vg.AtoutLot == kSansAtout ? 5 : vg.AtoutLot;

  ListeTravailleurs travailleurs;
  const std::vector<TProprietaire> proprietaires = RepartitLot(vg, nbThreads, lot, travailleurs);
  for (int i = 1; i <= n; ++i) {
    const TProprietaire& o = proprietaires[i];
    ConfieDonne(*travailleurs[o.travailleur], o.indice, i, PrepareDonneLot(vg, i), indiceAtout);
  }
  if (progres) progres(0, n);
  lot.DonnesResolues = 0;

  for (int k = 1; k <= nbThreads; ++k) travailleurs[k]->Demarre();

  int vu = 0;
  int actifs = 0;
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    int resolues = 0;
    {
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
