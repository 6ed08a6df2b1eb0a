// The deals that the batch commands read: one deal string a line, or the deals of a PBN file.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "model/deal.h"

namespace karvelto::cli {

struct DealInput {
  std::string text;   // what the deal was read from, for error reports
  DealMasks masks{};  // the four hands when ok()
  int cardsPerHand = 0;
  std::string error;  // empty when the deal can be solved
  bool ok() const { return error.empty(); }
};

// Reads the next deal from `in`; false at the end of the input. In line mode every line that is
// neither blank nor a # comment is a deal string (any first seat). In PBN mode every board of
// the file (a game with a Board or a Deal tag) is one deal, read from its Deal tag.
class DealReader {
 public:
  DealReader(std::istream& in, bool pbn) : in_(in), pbn_(pbn) {}
  bool Next(DealInput& deal);

 private:
  std::istream& in_;
  bool pbn_;
  bool pbnLu_ = false;
  std::vector<DealInput> boards_;
  std::size_t suivant_ = 0;
};

// The boards of a PBN text, each with its four hands or the reason why it cannot be solved.
std::vector<DealInput> ReadPbnBoards(std::string_view text);

// True when the file name ends in ".pbn" (any case).
bool IsPbnFile(std::string_view file);

// A deal string read into hands, with the reason when it cannot be solved.
DealInput ReadDeal(std::string_view text);

}  // namespace karvelto::cli
