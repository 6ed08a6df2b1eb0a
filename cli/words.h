// The words of the command lines: seats, strains, suits, cards and contracts, in English
// letters, any case.
#pragma once

#include <string>

#include "model/cards.h"

namespace karvelto::cli {

std::string Upper(std::string s);

// N E S W; 0 for any other word.
Seat SeatFromWord(const std::string& w);
// NT or N, S, H, D, C; -1 for any other word.
int StrainFromWord(const std::string& w);
// S H D C; 0 for any other letter.
Suit SuitFromLetter(char c);
// "4S", "3NT", "3N": false unless a level 1..7 is followed by a strain.
bool ReadContractWord(const std::string& w, int& level, Strain& strain);

}  // namespace karvelto::cli
