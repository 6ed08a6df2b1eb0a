// What the programs that set karvelto against the reference share: reading their input, and the
// reference's numbering of seats, suits and strains.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "model/deal.h"

namespace karvelto::bench {

// Opens `path` into `file` when one is given (null: standard input). Returns false, having told
// standard error why, when it cannot be read.
inline bool OpenInput(const char* program, const char* path, std::ifstream& file) {
  if (path == nullptr) return true;
  file.open(path);
  if (!file) {
    std::fprintf(stderr, "%s: cannot read '%s'\n", program, path);
    return false;
  }
  return true;
}

// The reference numbers seats North, East, South, West from 0, suits spades to clubs from 0 and
// no trump 4.
inline constexpr int kRefSeat[5] = {-1, 2, 3, 0, 1};
inline int RefSuit(Suit s) {
  return 4 - s;
}
inline int RefStrain(Strain s) {
  return s == kSansAtout ? 4 : RefSuit(s);
}

// The hands as the reference's rank masks (bit r + 2 for rank r), [reference seat][reference
// suit] of `cartes`.
template <typename Cartes>
void RefHands(const DealMasks& mains, Cartes& cartes) {
  for (Seat p = 1; p <= 4; ++p) {
    for (Suit s = 1; s <= 4; ++s) cartes[kRefSeat[p]][RefSuit(s)] = unsigned{mains[p][s]} << 2;
  }
}

// A line DEAL [STRAIN LEADER], as random-deals writes them: the four hands of a deal string, a
// strain letter (N S H D C) and a seat letter.
struct PositionLine {
  bool skip = false;  // blank or a comment
  DealTextResult deal;
  Strain strain = -1;  // -1: missing or not a strain
  Seat leader = 0;     // 0: missing or not a seat
};

inline PositionLine ReadPositionLine(const std::string& line) {
  PositionLine out;
  std::istringstream words(line);
  std::string hands[4], strain, leader;
  words >> hands[0] >> hands[1] >> hands[2] >> hands[3] >> strain >> leader;
  if (hands[0].empty() || hands[0][0] == '#') {
    out.skip = true;
    return out;
  }
  out.deal = ReadDealText(hands[0] + ' ' + hands[1] + ' ' + hands[2] + ' ' + hands[3]);
  const std::size_t s = strain.empty() ? std::string::npos : std::string("NCDHS").find(strain[0]);
  if (s != std::string::npos) out.strain = static_cast<Strain>(s);
  if (!leader.empty()) out.leader = SeatFromDealLetter(leader[0]);
  return out;
}

}  // namespace karvelto::bench
