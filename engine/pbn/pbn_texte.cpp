/*
 * Builds, as strings, the PBN text that the program writes. Each tag line is [name "value"] ended
 * by CR LF, and every board ends with the same seven empty tags and "*". The two board builders
 * differ only in the tags they put before the Deal line, whose value ValeurDeal makes from the
 * four hands.
 */
#include "pbn/pbn_texte.h"

#include "model/deal.h"

namespace karvelto {
namespace {

constexpr std::string_view kFinDeLigne = "\r\n";

void Tag(std::string& out, std::string_view nom, std::string_view valeur) {
  out += '[';
  out += nom;
  out += " \"";
  out += valeur;
  out += "\"]";
  out += kFinDeLigne;
}

// The tags after the Deal line, the same in every board the program writes.
void FinDuBoard(std::string& out) {
  for (const std::string_view nom :
       {"Scoring", "Declarer", "Contract", "Result", "Score", "Auction", "Play"}) {
    Tag(out, nom, "");
  }
  out += '*';
  out += kFinDeLigne;
}

}  // namespace

std::string ValeurDeal(const DealMasks& mains, bool espaceFinal) {
  std::string valeur = "N:";
  Seat siege = kNord;
  for (int i = 0; i < 4; ++i) {
    valeur += HandText(mains[siege]);
    valeur += ' ';
    siege = NextSeat[siege];
  }
  if (!espaceFinal) valeur.pop_back();
  return valeur;
}

std::string BoardFichierUnique(int numero, std::string_view valeurDeal) {
  std::string out;
  // Room for the 22 lines, so the appends rarely reallocate.
  out.reserve(400);
  for (const std::string_view nom : {"Event", "Site", "Date", "HomeTeam", "VisitTeam", "Room"}) {
    Tag(out, nom, "");
  }
  Tag(out, "Board", std::to_string(numero));
  for (const std::string_view nom : {"West", "North", "East", "South"}) Tag(out, nom, "");
  Tag(out, "Dealer", "N");
  Tag(out, "Vulnerable", "None");
  Tag(out, "Deal", valeurDeal);
  FinDuBoard(out);
  return out;
}

std::string BoardAjoute(std::string_view evenement, int numero, std::string_view valeurDeal) {
  std::string out;
  out.reserve(300);
  Tag(out, "Event", evenement);
  Tag(out, "Board", std::to_string(numero));
  // Dealer and Vulnerable stay empty here, whereas a one-board file writes N and None.
  for (const std::string_view nom : {"West", "North", "East", "South", "Dealer", "Vulnerable"}) {
    Tag(out, nom, "");
  }
  Tag(out, "Deal", valeurDeal);
  FinDuBoard(out);
  return out;
}

}  // namespace karvelto
