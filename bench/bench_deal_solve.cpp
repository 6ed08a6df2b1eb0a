// One solve of one deal of the `karvelto-cli bench` set, for looking at a hard case alone (under
// a profiler, say) rather than through the twenty contracts of every deal:
//
//   bench-deal-solve INDEX STRAIN LEADER
//
// INDEX counts the deals of the set from 0; STRAIN is N (no trump), S, H, D or C; LEADER is N,
// E, S or W. Prints the tricks of the leader's side, the search nodes and the time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench_deals.h"
#include "model/deal.h"
#include "solver/solveur.h"

int main(int argc, char** argv) {
  using namespace karvelto;
  const auto deals = cli::BenchDeals();
  const std::string strains = "NCDHS";  // in strain order: no trump, then clubs up to spades
  char* end = nullptr;
  const long index = argc == 4 ? std::strtol(argv[1], &end, 10) : -1;
  const bool indexOk = argc == 4 && end != argv[1] && *end == '\0' && index >= 0 &&
                       index < static_cast<long>(deals.size());
  const std::size_t strain =
      argc == 4 && std::string(argv[2]).size() == 1 ? strains.find(argv[2][0]) : std::string::npos;
  const Seat leader =
      argc == 4 && std::string(argv[3]).size() == 1 ? SeatFromDealLetter(argv[3][0]) : 0;
  if (!indexOk || strain == std::string::npos || leader == 0) {
    std::fprintf(stderr,
                 "usage: bench-deal-solve INDEX(0..%zu) STRAIN(N S H D C) LEADER(N E S W)\n",
                 deals.size() - 1);
    return 2;
  }

  const DealTextResult deal = ReadDealText(deals[static_cast<std::size_t>(index)]);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  Tfutursplis resultat;
  solveur->Requete.AtoutSolveur = static_cast<std::uint8_t>(strain);
  solveur->Requete.EntameurPli = static_cast<std::uint8_t>(leader);
  solveur->Requete.MainsSolveur = deal.masks;
  solveur->ResultatSolveur = &resultat;
  const auto start = std::chrono::steady_clock::now();
  solveur->ResoudrePosition();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  std::printf("tricks %d, nodes %llu, %.1f ms\n", resultat.plis[1],
              static_cast<unsigned long long>(solveur->NoeudsCherches()), spent.count());
  return 0;
}
