// The three forms of a deal: the card grid, the deal masks and the deal text, and
// the conversions between them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/cards.h"

namespace karvelto {

// [seat 1..4][suit 1..4][rank 0..12]: 1 when the seat holds the card, 0 when it does not.
// Entry 0 of the seat and suit levels is unused. A value-initialised grid (`CardGrid{}`) is
// clear.
using CardGrid = std::array<std::array<std::array<std::uint16_t, 13>, 5>, 5>;

// Sets all entries to 0.
void ClearGrid(CardGrid& grid);

// Bit r of mask [seat][suit] set for every grid entry equal to 1; everything else zero.
DealMasks MasksFromGrid(const CardGrid& grid);
// Grid entry 1 for every set bit 0..12 of the masks (seats and suits 1..4); bits above 12
// and entry 0 are ignored.
CardGrid GridFromMasks(const DealMasks& masks);

// Number of cards of a hand (suits 1..4).
int HandLength(const HandMasks& hand);

// The hand text: spades, hearts, diamonds, clubs separated by ".", English rank letters from
// the ace down, a void being empty, e.g. "AKQ.JT9.876.5432".
std::string HandText(const HandMasks& hand);

// "N:" followed by the hand texts of North, East, South and West separated by single spaces
// (no trailing space).
std::string WriteDealText(const DealMasks& masks);

// The four hand strings of the current deal as the program stores them (record `dil`,
// kept with the analysis results), indexed by seat 1..4 (entry 0 empty): the hand text of the seat
// followed by one space.
std::array<std::string, 5> HandStringsFromGrid(const CardGrid& grid);

enum class DealTextError {
  kNone,
  kMissingPrefix,   // the text does not start with a seat letter and ":"
  kUnknownSeat,     // "X:" with X none of N E S W O (any case)
  kWrongHandCount,  // not exactly four hands separated by whitespace
  kWrongSuitCount,  // a hand without exactly four suits separated by "."
  kUnknownRank,     // a character that is no rank letter
  kRepeatedInSuit,  // the same rank twice in one suit of one hand
  kCardInTwoHands,  // the same card in two hands
  kTooManyCards,    // a hand of more than 13 cards
  kUnequalHands,    // the four hands do not hold the same number of cards
};

// Short name of an error kind, e.g. "UnknownRank" (for tests and logs).
std::string_view DealTextErrorName(DealTextError error);

// Seat of the first-seat letter of a deal text (N, E, S, W or O, either case), 0 when it is none.
Seat SeatFromDealLetter(char c);

struct DealTextResult {
  DealMasks masks{};     // all zero unless ok()
  int cardsPerHand = 0;  // 0 unless ok()
  DealTextError error = DealTextError::kNone;
  std::string message;  // English, says what is wrong; empty when ok()

  bool ok() const { return error == DealTextError::kNone; }
};

// Reads a deal text: optional blanks, a first-seat letter (N E S W, O for West, either case),
// ":", optional blanks, then four hands clockwise from that seat separated by whitespace,
// optional trailing blanks. A hand is four suits (spades, hearts, diamonds, clubs) separated
// by "."; a suit is rank letters of either set (A K/R Q/D J/V T/X 9..2, upper case; "10" is
// also read as the ten) in any order. Hands may hold fewer than 13 cards but must all hold the
// same number, which is returned as cardsPerHand (0 for four empty hands). Any fault gives an
// error kind and message and leaves masks all zero.
//
// With HandSizes::kAny the hands may differ in size (the hands of a trick in progress, whose
// cards on the table are held apart); cardsPerHand is then the size of the first hand.
enum class HandSizes { kEqual, kAny };
DealTextResult ReadDealText(std::string_view text, HandSizes sizes = HandSizes::kEqual);

}  // namespace karvelto
