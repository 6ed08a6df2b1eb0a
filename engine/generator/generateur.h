// Random deals and puzzles under the bounds of TContraintes: one deal, the completion of a
// partly entered deal, and whole PBN files of them.
//
// Every draw goes through RandomBelow on a state the caller owns, so that a seed always gives
// the same deals; the functions that take VariablesGlobales seed it as the program does.
#pragma once

#include <cstdint>
#include <string>

#include "model/contraintes.h"
#include "model/deal.h"
#include "model/variables_globales.h"
#include "text/language_texts.h"

namespace karvelto {

// Every bound back to its default.
void Initialise(TContraintes& contraintes);

// True when every seat's suits have their length and suit points within bounds and every
// seat's high-card points are within bounds.
bool SatisfiesConstraints(const TContraintes& contraintes, const DealMasks& mains);
bool SatisfiesConstraints(const TContraintes& contraintes, const CardGrid& grille);

// Deals tested before DrawConstrainedDeal gives up.
inline constexpr int kDonnesTesteesMax = 50001;

// Deals `cartesParMain` cards to South, West, North and East in turn, each card drawn with
// RandomBelow(52) until a free one comes, until a deal satisfies the bounds. False after
// kDonnesTesteesMax tested deals (`mains` then holds one more deal, drawn and not tested), or at
// once for a hand size outside 0..13.
bool DrawConstrainedDeal(const TContraintes& contraintes, int cartesParMain, std::uint64_t& etat,
                         DealMasks& mains);

// A seed from the clock, as the program seeds its generator: 32 bits, upper half zero.
std::uint64_t GraineHorloge();
// The seed of a completion: the deal number sign-extended to 64 bits, the clock when it is 0.
std::uint64_t GraineDonne(std::int32_t numeroDonne);

// Completions drawn before CompleteDeal gives up; the last one is not tested.
inline constexpr int kCompletionsMax = 20001;

// Gives each seat of `grille`, South to East, random free cards until it holds
// `cartesParMain` (a seat that holds as many or more keeps its cards), drawing again from the
// entered cards until the hands satisfy the bounds. False when the kCompletionsMax-th draw is
// reached, `grille` then holding that last draw; false with `grille` unchanged for a hand size
// outside 1..13 or entered hands that leave too few free cards for the others.
bool CompleteDeal(CardGrid& grille, int cartesParMain, const TContraintes& contraintes,
                  std::uint64_t& etat);

// The completion of the entry sheet: seeds vg.etatAleatoire from vg.numeroDonne (the clock when
// it is 0) and completes vg.grille under vg.contraintes. Returns "" or the message to show.
std::string CompleteCurrentDeal(VariablesGlobales& vg, int cartesParMain);

enum class IssueGeneration {
  kTerminee,
  kParametresContradictoires,  // the finished boards are in the file
  kTailleRefusee,              // nothing written
  kNombreRefuse,               // nothing written
  kEcritureImpossible,         // the target is as it was
};

struct ResultatGeneration {
  IssueGeneration issue = IssueGeneration::kTerminee;
  int boardsEcrits = 0;
  std::string message;  // what the sheet shows
};

// Writes a file of `nombre` boards numbered from 1, each dealt by DrawConstrainedDeal with
// `cartesParMain` cards a hand (1..13). When a board cannot be dealt the file keeps the boards
// already finished and nothing of that board. The file is replaced only when it is complete
// or cut short by conflicting bounds, never seen half-written.
ResultatGeneration GeneratePbnFile(const std::string& chemin, int nombre, int cartesParMain,
                                   const TContraintes& contraintes, std::uint64_t& etat,
                                   const LanguageTexts& textes);

// The same from the sheet: vg.etatAleatoire seeded from the clock, vg's bounds and texts.
ResultatGeneration GeneratePbnFile(VariablesGlobales& vg, const std::string& chemin, int nombre,
                                   int cartesParMain);

}  // namespace karvelto
