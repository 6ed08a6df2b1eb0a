// The assessment of a contract when only the declaring side's cards are known: the other 26
// cards are dealt at random between the defenders a given number of times, every such deal is
// solved double dummy on the worker threads, and the answers are summed up as the share of deals
// on which the contract makes, a histogram of the declarer's tricks and a list of the deals.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "batch/resolution_lot.h"
#include "model/cards.h"
#include "model/variables_globales.h"
#include "text/language_texts.h"

namespace karvelto {

inline constexpr int kTailleEchantillonDefaut = 100;
// Beyond this the sample would take minutes and its deals hundreds of megabytes.
inline constexpr int kTailleEchantillonMax = 100000;

// The two defenders of `declarant`, the first one first: West then East against South or North,
// South then North against West or East.
std::array<Seat, 2> Defenseurs(Seat declarant);

// A deal in which the declaring side holds its hands of `donne` and the defenders' 26 cards are
// dealt at random: a random order of 1..26 is drawn place by place (a number already placed is
// drawn again), its odd numbers send the card of the same rank in the walk to the first
// defender and its even numbers to the second; the walk goes through the cards that the
// declaring side does not hold, clubs to spades, two to ace. The defenders' hands of `donne`
// are not read. Draws from `etat` (a zero state is replaced, see EchantillonDonnes).
DealMasks DonneAleatoireDeclarant(const DealMasks& donne, Seat declarant, std::uint64_t& etat);

// `taille` such deals, [1..taille] (entry 0 empty). The same state gives the same sample. A
// zero state, which the generator would never leave, is first replaced by a fixed one.
std::vector<DealMasks> EchantillonDonnes(const DealMasks& donne, Seat declarant, int taille,
                                         std::uint64_t& etat);

// The contract to assess.
struct TContratEstime {
  int niveau = 0;  // 1..7
  Strain atout = kSansAtout;
  Seat declarant = kSud;
};

// Why an assessment cannot start; empty when it can. The declaring side's two hands of `donne`
// must hold thirteen cards each, none of them twice.
std::string ErreurEstimation(const DealMasks& donne, const TContratEstime& contrat, int taille);

// Deals the sample into the batch of `vg` (TailleLot, DonnesLot, AtoutLot, DeclarantLot) and
// solves it on the worker threads; vg.PlisLot then holds the declarer's tricks of every deal.
// Returns ErreurEstimation's message, and leaves `vg` and `etat` as they were, when the
// assessment cannot start; "the batch was not solved in full" when a deal could not be solved.
std::string EstimeContrat(VariablesGlobales& vg, const DealMasks& donne,
                          const TContratEstime& contrat, int taille, std::uint64_t& etat,
                          const ProgresLot& progres = {});

// What an assessment writes into the program-wide state, as one value, with the generator's
// state after it: work off the interface thread returns it, and the interface thread stores it
// once the work is over, so an assessment that is abandoned leaves the state as it was.
struct ResultatEstimation {
  TContratEstime contrat;
  int taille = 0;
  std::vector<DealMasks> donnes;    // [1..taille]; empty when the assessment could not start
  std::vector<std::uint16_t> plis;  // [1..taille] the declarer's tricks
  std::string erreur;               // EstimeContrat's message; empty when it went through
  std::uint64_t etat = 0;           // the generator after the sample; the seed when not started
};

// EstimeContrat on `entree` (a copy of the state: it reads its settings), seeded with `graine`.
ResultatEstimation EstimeContratValeur(VariablesGlobales entree, const DealMasks& donne,
                                       const TContratEstime& contrat, int taille,
                                       std::uint64_t graine, const ProgresLot& progres = {});
// Writes the batch of `vg` as EstimeContrat does (TailleLot, DonnesLot, PlisLot, AtoutLot,
// DeclarantLot); nothing when the assessment could not start.
void RangeEstimation(VariablesGlobales& vg, const ResultatEstimation& r);

// Number of deals of tricks[1..taille] for each count of declarer tricks 0..13.
std::array<int, 14> ComptesPlis(const std::vector<std::uint16_t>& plis, int taille);

// made * 100 div taille, truncated; 0 when taille < 1.
int PourcentageReussite(int reussies, int taille);

// " The contract makes in " + the truncated percentage + "% of the deals", in the language of
// `textes`; taille < 1 counts as 0 %.
std::string LigneReussite(const LanguageTexts& textes, int reussies, int taille);

// The 95 % Wilson score interval of the make rate, in percent, [0, 0] when taille < 1. Unlike
// the normal approximation it stays inside 0..100 and says something for 0 or all deals made.
struct IntervalleReussite {
  double bas = 0;
  double haut = 0;
};
IntervalleReussite IntervalleWilson(int reussies, int taille);
// The interval after the result line, " (95 %: 53–72 %)" in both languages, rounded to the
// whole percent.
std::string TexteIntervalle(const IntervalleReussite& intervalle);

// The histogram of the declarer's tricks as the deal sheet draws it, in the units of its
// 1024 x 768 design (the sheet scales them to the screen). Bars stand on the base line at 220 of
// the paint area and are centred on 196; the tallest is 200 high.
inline constexpr std::uint32_t kCouleurChute = 0x0000FF;     // red, as 0x00BBGGRR
inline constexpr std::uint32_t kCouleurReussite = 0x008000;  // green

struct TEtiquetteHisto {  // the trick count under a bar, placed on the sheet
  int gauche = 0;
  int haut = 0;
  int largeur = 0;
  int hauteur = 0;
  std::string texte;  // " 9", "10"
};

struct TBarreHisto {
  int plis = 0;
  int compte = 0;
  int gauche = 0;  // x of the left edge, right edge at gauche + the bar width
  int droite = 0;
  double haut = 0;     // y of the top: 220 - hauteur
  double hauteur = 0;  // compte * the height unit
  bool reussi = false;
  std::uint32_t couleur = kCouleurChute;
  TEtiquetteHisto etiquette;
};

struct THistogramme {
  std::array<int, 14> comptes{};  // deals by declarer tricks
  int premier = 0;                // smallest count of tricks >= 1 that some deal gives
  int dernier = 0;                // largest
  int largeurBarre = 0;
  int gaucheBarres = 0;
  double uniteHauteur = 0;
  std::vector<TBarreHisto> barres;  // empty when no deal gives the declarer a trick
  int reussies = 0;                 // deals of the green bars
};

inline constexpr int kBaseHisto = 220;
inline constexpr int kCentreHisto = 196;
inline constexpr int kLargeurHisto = 397;
inline constexpr int kHauteurHisto = 200;

THistogramme FaitHistogramme(const std::vector<std::uint16_t>& plis, int taille, int niveau);

// The text of the random deals list, one entry a line: a summary line per deal (number, the
// hands of South, West, North and East, the declarer's tricks), then each deal as a diagram.
std::vector<std::string> ListeDonnesAleatoires(const std::vector<DealMasks>& donnes,
                                               const std::vector<std::uint16_t>& plis, int taille,
                                               Langue langue);

}  // namespace karvelto
