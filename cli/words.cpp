/*
 * Parses single words into seats, strains, suits and contracts, ignoring case; each parser signals
 * an unknown word with 0, -1 or false rather than throwing.
 */
#include "words.h"

#include <cctype>

namespace karvelto::cli {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

Seat SeatFromWord(const std::string& w) {
  const std::string u = Upper(w);
  if (u == "N") return kNord;
  if (u == "E") return kEst;
  if (u == "S") return kSud;
  if (u == "W") return kOuest;
  return 0;
}

int StrainFromWord(const std::string& w) {
  const std::string u = Upper(w);
  // Both N and NT mean no trump.
  if (u == "N" || u == "NT") return kSansAtout;
  if (u == "S") return kPique;
  if (u == "H") return kCoeur;
  if (u == "D") return kCarreau;
  if (u == "C") return kTrefle;
  return -1;
}

Suit SuitFromLetter(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'S':
      return kPique;
    case 'H':
      return kCoeur;
    case 'D':
      return kCarreau;
    case 'C':
      return kTrefle;
    default:
      return 0;
  }
}

// The first character is the level from 1 to 7 and the rest is a strain word. "3nt" gives level 3
// in no trump, while "8S" or "S" fail and leave level and strain unchanged.
bool ReadContractWord(const std::string& w, int& level, Strain& strain) {
  if (w.size() < 2 || w[0] < '1' || w[0] > '7') return false;
  const int s = StrainFromWord(w.substr(1));
  if (s < 0) return false;
  level = w[0] - '0';
  strain = s;
  return true;
}

}  // namespace karvelto::cli
