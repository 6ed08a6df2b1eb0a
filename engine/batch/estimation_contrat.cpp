/*
 * Assesses a contract from the declaring side's two hands alone. EchantillonDonnes draws the
 * defenders' cards with DonneAleatoireDeclarant from one generator state. EstimeContrat checks the
 * request with ErreurEstimation, stores the sample as the batch of the state and has SolvePlayTH
 * solve it. EstimeContratValeur runs this on a copy so that RangeEstimation can store the outcome
 * later. The tricks then feed the counts, the make percentage and its Wilson interval, the
 * histogram geometry and the printable list of deals.
 */
#include "batch/estimation_contrat.h"

#include <algorithm>
#include <cmath>

#include "model/random.h"
#include "model/text_helpers.h"

namespace karvelto {

namespace {

// Any non-zero word serves: it only has to leave xorshift's fixed point.
constexpr std::uint64_t kEtatDeRemplacement = 0x9E3779B97F4A7C15ULL;

// Ranks from the ace down in the interface letters; `vide` for a void.
std::string Tenue(SuitMask masque, Langue langue, const char* vide) {
  std::string texte;
  // The bit of rank r is 1 << r, so the walk from kAs down gives the letters high to low.
  for (Rank r = kAs; r >= kDeux; --r) {
    if (masque & (1u << r)) texte += RankLetterShown(r, langue);
  }
  return texte.empty() ? vide : texte;
}

// Clubs, diamonds, hearts and spades separated by ".".
std::string MainResumee(const HandMasks& main, Langue langue) {
  std::string texte;
  for (Suit s = kTrefle; s <= kPique; ++s) {
    if (s != kTrefle) texte += '.';
    texte += Tenue(main[s], langue, "");
  }
  return texte;
}

constexpr std::size_t kRetraitDiagramme = 14;  // North and South stand above and below the gap
constexpr std::size_t kLargeurOuest = 28;      // West's column, East's starts after it
constexpr const char* kChicane = "-----";

// Appends twelve lines: North's four suits indented, four West-East lines, then South's four,
// spades first each time; a void shows as the dash string.
void Diagramme(const DealMasks& donne, Langue langue, std::vector<std::string>& lignes) {
  const std::string retrait(kRetraitDiagramme, ' ');
  for (Suit s = kPique; s >= kTrefle; --s) {
    lignes.push_back(retrait + Tenue(donne[kNord][s], langue, kChicane));
  }
  for (Suit s = kPique; s >= kTrefle; --s) {
    std::string ouest = Tenue(donne[kOuest][s], langue, kChicane);
    // West is padded to 28 columns so East lines up; a longer West holding is kept whole and
    // pushes East right.
    ouest.resize(std::max(kLargeurOuest, ouest.size()), ' ');
    lignes.push_back(ouest + Tenue(donne[kEst][s], langue, kChicane));
  }
  for (Suit s = kPique; s >= kTrefle; --s) {
    lignes.push_back(retrait + Tenue(donne[kSud][s], langue, kChicane));
  }
}

}  // namespace

std::array<Seat, 2> Defenseurs(Seat declarant) {
  if (declarant == kSud || declarant == kNord) return {kOuest, kEst};
  return {kSud, kNord};
}

DealMasks DonneAleatoireDeclarant(const DealMasks& donne, Seat declarant, std::uint64_t& etat) {
  const Seat partenaire = PartnerSeat[declarant];
  const auto [premier, second] = Defenseurs(declarant);
  DealMasks aleatoire{};
  aleatoire[declarant] = donne[declarant];
  aleatoire[partenaire] = donne[partenaire];

  // Rejection drawing: a number already placed is drawn again, so ordre[1..26] ends as a
  // permutation of 1..26. Index 0 is unused.
  std::array<int, 27> ordre{};  // [place 1..26]
  std::array<bool, 27> place{};
  for (int i = 1; i <= 26; ++i) {
    int x = 0;
    do {
      x = static_cast<int>(RandomBelow(etat, 26)) + 1;
    } while (place[x]);
    place[x] = true;
    ordre[i] = x;
  }

  int k = 0;
  for (Suit s = kTrefle; s <= kPique; ++s) {
    const SuitMask pris = donne[declarant][s] | donne[partenaire][s];
    for (Rank r = kDeux; r <= kAs; ++r) {
      const auto bit = static_cast<SuitMask>(1u << r);
      // With two valid 13-card hands exactly 26 cards pass. Since 1..26 holds 13 odd and 13 even
      // numbers, each defender gets 13. The k == 26 test stops the walk from reading past ordre.
      if ((pris & bit) || k == 26) continue;
      ++k;
      aleatoire[ordre[k] % 2 == 1 ? premier : second][s] |= bit;
    }
  }
  return aleatoire;
}

std::vector<DealMasks> EchantillonDonnes(const DealMasks& donne, Seat declarant, int taille,
                                         std::uint64_t& etat) {
  if (etat == 0) etat = kEtatDeRemplacement;
  // Entry 0 stays empty so deals are numbered from 1; a negative size gives a vector of one empty
  // entry and no draw.
  std::vector<DealMasks> donnes(static_cast<std::size_t>(std::max(taille, 0)) + 1);
  for (int j = 1; j <= taille; ++j) donnes[j] = DonneAleatoireDeclarant(donne, declarant, etat);
  return donnes;
}

std::string ErreurEstimation(const DealMasks& donne, const TContratEstime& contrat, int taille) {
  if (taille < 1) {
    return "the sample size must be at least 1 deal (it is " + std::to_string(taille) + ")";
  }
  // Checks run in this order and only the first failure is reported.
  if (!InBounds(contrat.declarant, kSud, kEst)) return "the declarer must be a seat";
  if (!InBounds(contrat.niveau, 1, 7)) return "the contract's level must be 1 to 7";
  if (!InBounds(contrat.atout, kSansAtout, kPique)) return "the contract's strain is unknown";
  const Seat declarant = contrat.declarant;
  const Seat partenaire = PartnerSeat[declarant];
  for (const Seat p : {declarant, partenaire}) {
    if (HandLength(donne[p]) != 13) {
      return SeatName(p, Langue::Anglais) + "'s hand must hold 13 cards (it holds " +
             std::to_string(HandLength(donne[p])) + ")";
    }
  }
  for (Suit s = kTrefle; s <= kPique; ++s) {
    if ((donne[declarant][s] & donne[partenaire][s]) != 0) {
      return "a card is in both hands of the declaring side";
    }
  }
  return "";
}

std::string EstimeContrat(VariablesGlobales& vg, const DealMasks& donne,
                          const TContratEstime& contrat, int taille, std::uint64_t& etat,
                          const ProgresLot& progres) {
  if (std::string erreur = ErreurEstimation(donne, contrat, taille); !erreur.empty()) {
    return erreur;
  }
  // Reached only after validation, so a refused request leaves vg and etat untouched.
  vg.TailleLot = taille;
  vg.DonnesLot = EchantillonDonnes(donne, contrat.declarant, taille, etat);
  vg.AtoutLot = contrat.atout;
  vg.DeclarantLot = contrat.declarant;
  if (!SolvePlayTH(vg, progres)) return "the batch was not solved in full";
  return "";
}

ResultatEstimation EstimeContratValeur(VariablesGlobales entree, const DealMasks& donne,
                                       const TContratEstime& contrat, int taille,
                                       std::uint64_t graine, const ProgresLot& progres) {
  ResultatEstimation r;
  r.contrat = contrat;
  r.etat = graine;
  r.erreur = EstimeContrat(entree, donne, contrat, taille, r.etat, progres);
  // A refused request keeps its empty deals, which RangeEstimation reads as "not started". A batch
  // that was not solved in full still carries its deals and tricks.
  if (!ErreurEstimation(donne, contrat, taille).empty()) return r;
  r.taille = entree.TailleLot;
  r.donnes = std::move(entree.DonnesLot);
  r.plis = std::move(entree.PlisLot);
  return r;
}

void RangeEstimation(VariablesGlobales& vg, const ResultatEstimation& r) {
  if (r.donnes.empty()) return;
  vg.TailleLot = r.taille;
  vg.DonnesLot = r.donnes;
  vg.PlisLot = r.plis;
  vg.AtoutLot = r.contrat.atout;
  vg.DeclarantLot = r.contrat.declarant;
}

std::array<int, 14> ComptesPlis(const std::vector<std::uint16_t>& plis, int taille) {
  std::array<int, 14> comptes{};
  // Reads only entries that exist up to taille; tricks above 13 are not counted, and index 0 is
  // skipped.
  const int n = std::min(taille, static_cast<int>(plis.size()) - 1);
  for (int j = 1; j <= n; ++j) {
    if (plis[j] <= 13) ++comptes[plis[j]];
  }
  return comptes;
}

int PourcentageReussite(int reussies, int taille) {
  if (taille < 1) return 0;
  // The product is taken in 64 bits; 73 made of 120 gives 7300 / 120 = 60.
  return static_cast<int>(static_cast<std::int64_t>(reussies) * 100 / taille);
}

std::string LigneReussite(const LanguageTexts& textes, int reussies, int taille) {
  return textes.analysisContractMakesIn + std::to_string(PourcentageReussite(reussies, taille)) +
         textes.analysisPercentOfDeals;
}

IntervalleReussite IntervalleWilson(int reussies, int taille) {
  if (taille < 1) return {};
  // The two-sided 95 % normal quantile. For 0 made out of 100, centre ≈ 0.0185 and the half width
  // ≈ 0.0185, so the interval is about 0 to 3.7 %.
  constexpr double z = 1.959963984540054;
  const double n = taille;
  const double p = reussies / n;
  const double z2n = z * z / n;
  const double centre = (p + z2n / 2) / (1 + z2n);
  const double demi = z / (1 + z2n) * std::sqrt(p * (1 - p) / n + z2n / (4.0 * n));
  return {100 * std::max(0.0, centre - demi), 100 * std::min(1.0, centre + demi)};
}

std::string TexteIntervalle(const IntervalleReussite& intervalle) {
  const auto entier = [](double v) { return std::to_string(std::lround(v)); };
  return " (95 %: " + entier(intervalle.bas) + "\xE2\x80\x93" /* en dash */ +
         entier(intervalle.haut) + " %)";
}

// Bars run from the smallest to the largest count of tricks from 1 upward, counts between them
// included even when zero. The height unit divides 200 by the largest count from 0 to dernier, so
// a count of zero tricks, which has no bar, can leave every bar under 200.
THistogramme FaitHistogramme(const std::vector<std::uint16_t>& plis, int taille, int niveau) {
  THistogramme h;
  h.comptes = ComptesPlis(plis, taille);
  for (int t = 1; t <= 13; ++t) {
    if (h.comptes[t] == 0) continue;
    if (h.premier == 0) h.premier = t;
    h.dernier = t;
  }
  if (h.premier == 0) return h;

  const int n = h.dernier - h.premier + 1;
  // n + 4 leaves room for about two bar widths on each side. For 8 to 11 tricks, n = 4 and w =
  // lround(397 / 8) = 50, so gaucheBarres = 196 − 100 = 96 and the bars span 96..296 around 196.
  h.largeurBarre = static_cast<int>(std::lround(static_cast<double>(kLargeurHisto) / (n + 4)));
  const int w = h.largeurBarre;
  // For odd n, half a bar more to the left centres the middle bar. For n = 3, w = 57 and the left
  // edge is 196 − 57 − 28 = 111.
  h.gaucheBarres = kCentreHisto - (n / 2) * w - (n % 2 == 1 ? w / 2 : 0);
  const int plusGrand = *std::max_element(h.comptes.begin(), h.comptes.begin() + h.dernier + 1);
  h.uniteHauteur = static_cast<double>(kHauteurHisto) / plusGrand;

  // Where the sheet's paint area sits, for the labels that are placed on the sheet itself.
  constexpr int kGaucheZone = 320;
  constexpr int kHautZone = 232;
  for (int i = 0; i < n; ++i) {
    TBarreHisto b;
    b.plis = h.premier + i;
    b.compte = h.comptes[b.plis];
    b.gauche = h.gaucheBarres + i * w;
    b.droite = b.gauche + w;
    b.hauteur = b.compte * h.uniteHauteur;
    b.haut = kBaseHisto - b.hauteur;
    // A contract of level L makes with L + 6 tricks: 4S needs 10.
    b.reussi = b.plis >= niveau + 6;
    b.couleur = b.reussi ? kCouleurReussite : kCouleurChute;
    if (b.reussi) h.reussies += b.compte;
    // The label sits 16 units below the base line in sheet coordinates, and a one-digit count gets
    // a leading blank to match two-digit ones.
    b.etiquette = {kGaucheZone + b.gauche, kHautZone + kBaseHisto + 16, w, 15,
                   (b.plis < 10 ? " " : "") + std::to_string(b.plis)};
    h.barres.push_back(std::move(b));
  }
  return h;
}

std::vector<std::string> ListeDonnesAleatoires(const std::vector<DealMasks>& donnes,
                                               const std::vector<std::uint16_t>& plis, int taille,
                                               Langue langue) {
  const bool anglais = langue == Langue::Anglais;
  // Lists only deals that have both a hand entry and a tricks entry, up to taille.
  const int n =
      std::min({taille, static_cast<int>(donnes.size()) - 1, static_cast<int>(plis.size()) - 1});
  std::vector<std::string> lignes;
  lignes.push_back(anglais ? " A. Summary dislay" : " A. Affichage résumé");
  lignes.push_back("");
  for (int j = 1; j <= n; ++j) {
    std::string ligne = "  " + PadNumber4(j) + "  ";
    // Summary order is South, West, North, East, each hand clubs first with suits joined by dots.
    for (const Seat p : {kSud, kOuest, kNord, kEst}) {
      if (p != kSud) ligne += " - ";
      ligne += MainResumee(donnes[j][p], langue);
    }
    lignes.push_back(ligne + "  " + PadNumber2(plis[j]));
  }
  lignes.push_back("");
  lignes.push_back(anglais ? " B. Classical display" : " B. Affichage classique");
  lignes.push_back("");
  // Each deal takes a header line with number and tricks, twelve diagram lines, a blank line and a
  // 52-character rule.
  for (int j = 1; j <= n; ++j) {
    lignes.push_back(PadNumber4(j) + "  " + PadNumber2(plis[j]));
    Diagramme(donnes[j], langue, lignes);
    lignes.push_back("");
    lignes.push_back(std::string(52, '='));
  }
  return lignes;
}

}  // namespace karvelto
