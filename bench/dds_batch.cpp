// The reference solver's batch entry on the deals of an assessment, for the speed comparison of
// assess_speed.sh:
//
//   dds-batch STRAIN DECLARER THREADS [FILE]
//
// reads one deal string a line (STRAIN N S H D C, DECLARER N E S W), solves every deal with the
// opening lead from the declarer's left (target -1, one solution) on THREADS threads, and
// prints for each deal {"deal":"N:...","tricks":T} with the declarer's tricks, in the input's
// order. The solving time of the whole batch goes to standard error as 'time_ms N'.
#include <dds/dll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "model/deal.h"
#include "reference_input.h"

int main(int argc, char** argv) {
  using namespace karvelto;
  if (argc < 4 || argc > 5) {
    std::fprintf(stderr, "usage: dds-batch STRAIN DECLARER THREADS [FILE]\n");
    return 2;
  }
  // The reference numbers seats North, East, South, West from 0 and strains spades, hearts,
  // diamonds, clubs, no trump.
  const std::string strains = "SHDCN";
  const std::string seats = "NESW";
  const std::size_t trump = strains.find(argv[1][0]);
  const std::size_t declarer = seats.find(argv[2][0]);
  const int threads = std::atoi(argv[3]);
  if (trump == std::string::npos || declarer == std::string::npos || threads < 1) {
    std::fprintf(stderr, "dds-batch: bad strain, declarer or thread count\n");
    return 2;
  }
  std::ifstream file;
  if (!bench::OpenInput("dds-batch", argc == 5 ? argv[4] : nullptr, file)) return 2;
  std::istream& in = file.is_open() ? file : std::cin;

  std::vector<std::string> deals;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const DealTextResult read = ReadDealText(line);
    if (!read.ok() || read.cardsPerHand != 13) {
      std::fprintf(stderr, "dds-batch: not a full deal: %s\n", line.c_str());
      return 2;
    }
    deals.push_back(WriteDealText(read.masks));
  }

  SetMaxThreads(threads);
  auto batch = std::make_unique<boardsPBN>();
  auto solved = std::make_unique<solvedBoards>();
  std::vector<int> tricks;
  double millis = 0;
  for (std::size_t first = 0; first < deals.size(); first += MAXNOOFBOARDS) {
    const std::size_t count = std::min<std::size_t>(MAXNOOFBOARDS, deals.size() - first);
    *batch = boardsPBN{};
    batch->noOfBoards = static_cast<int>(count);
    for (std::size_t i = 0; i < count; ++i) {
      dealPBN& d = batch->deals[i];
      d.trump = static_cast<int>(trump);
      d.first = static_cast<int>((declarer + 1) % 4);
      std::strncpy(d.remainCards, deals[first + i].c_str(), sizeof d.remainCards - 1);
      batch->target[i] = -1;
      batch->solutions[i] = 1;
      batch->mode[i] = 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const int rc = SolveAllBoards(batch.get(), solved.get());
    millis +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (rc != RETURN_NO_FAULT) {
      std::fprintf(stderr, "dds-batch: reference code %d\n", rc);
      return 1;
    }
    for (std::size_t i = 0; i < count; ++i) {
      tricks.push_back(13 - solved->solvedBoard[i].score[0]);
    }
  }
  for (std::size_t i = 0; i < deals.size(); ++i) {
    std::printf("{\"deal\":\"%s\",\"tricks\":%d}\n", deals[i].c_str(), tricks[i]);
  }
  std::fprintf(stderr, "time_ms %.3f\n", millis);
  return 0;
}
