// The search nodes of karvelto's solver against the reference's on the same positions, one
// solve at a time from fresh tables on both sides, in trick mode (best play only) and in card
// mode (every card of the player to move):
//
//   nodes-vs-reference [FILE]     DEAL STRAIN LEADER lines, as `random-deals --lead` writes
//
// Times say how fast a node is; nodes say how much a search prunes, whatever the machine. The
// reference counts only the cards that complete a trick, so the ratio printed sets karvelto's
// cards of that kind against them: near 1, trees of about the same size. Karvelto's count of
// every card it played is printed beside it; between two of its own builds, that one shows all
// the work. The tricks of trick mode are compared too.
#include <dds/dll.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "model/deal.h"
#include "reference_input.h"
#include "solver/solveur.h"

namespace {

using namespace karvelto;

struct Position {
  DealMasks mains;
  int strain;  // karvelto's: 0 no trump, 1..4 clubs to spades
  Seat leader;
};

struct Counts {
  unsigned long long nodes = 0;
  unsigned long long trickNodes = 0;  // karvelto's only: the cards that complete a trick
  std::vector<int> tricks;
};

Counts Ours(const std::vector<Position>& positions, std::int32_t mode) {
  Counts counts;
  auto solveur = std::make_unique<SolveurDoubleMort>();
  for (const Position& p : positions) {
    Tfutursplis resultat;
    solveur->Requete = Tdonne{};
    solveur->Requete.ModeSolveur = mode;
    solveur->Requete.AtoutSolveur = static_cast<std::uint8_t>(p.strain);
    solveur->Requete.EntameurPli = static_cast<std::uint8_t>(p.leader);
    solveur->Requete.MainsSolveur = p.mains;
    solveur->ResultatSolveur = &resultat;
    const std::uint64_t before = solveur->NoeudsCherches();
    const std::uint64_t tricksBefore = solveur->NoeudsFinDePli();
    solveur->ResoudrePosition();
    counts.nodes += solveur->NoeudsCherches() - before;
    counts.trickNodes += solveur->NoeudsFinDePli() - tricksBefore;
    counts.tricks.push_back(resultat.plis[1]);
  }
  return counts;
}

// One pass a mode: consecutive lines hold different deals, so the reference starts every solve
// from an empty table, as it would not on a second solve of the same deal.
Counts Reference(const std::vector<Position>& positions, int solutions) {
  Counts counts;
  for (const Position& p : positions) {
    deal dl{};
    dl.trump = bench::RefStrain(p.strain);
    dl.first = bench::kRefSeat[p.leader];
    bench::RefHands(p.mains, dl.remainCards);
    futureTricks fut{};
    if (SolveBoard(dl, -1, solutions, 1, &fut, 0) != RETURN_NO_FAULT) {
      counts.tricks.push_back(-1);
      continue;
    }
    counts.nodes += static_cast<unsigned long long>(fut.nodes);
    counts.tricks.push_back(fut.score[0]);
  }
  return counts;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: nodes-vs-reference [FILE]\n");
    return 2;
  }
  std::ifstream file;
  if (!bench::OpenInput("nodes-vs-reference", argc == 2 ? argv[1] : nullptr, file)) return 2;
  std::istream& in = file.is_open() ? file : std::cin;
  SetMaxThreads(1);

  std::vector<Position> positions;
  std::string line;
  while (std::getline(in, line)) {
    const bench::PositionLine read = bench::ReadPositionLine(line);
    if (read.skip) continue;
    if (!read.deal.ok() || read.strain < 0 || read.leader == 0) {
      std::fprintf(stderr, "nodes-vs-reference: not a DEAL STRAIN LEADER line: %s\n", line.c_str());
      return 2;
    }
    positions.push_back({read.deal.masks, read.strain, read.leader});
  }

  const Counts oursTricks = Ours(positions, kModePlis);
  const Counts theirsTricks = Reference(positions, 1);
  const Counts oursCards = Ours(positions, kModeCartes);
  const Counts theirsCards = Reference(positions, 3);
  int differ = 0;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    differ += oursTricks.tricks[i] != theirsTricks.tricks[i];
  }
  std::printf("%zu positions\n", positions.size());
  const auto print = [](const char* title, const Counts& ours, const Counts& theirs) {
    std::printf("  %-11s karvelto %12llu trick nodes (%llu cards), reference %12llu: %.2f\n", title,
                ours.trickNodes, ours.nodes, theirs.nodes,
                theirs.nodes > 0 ? static_cast<double>(ours.trickNodes) / theirs.nodes : 0.0);
  };
  print("trick mode", oursTricks, theirsTricks);
  print("card mode", oursCards, theirsCards);
  std::printf("  the tricks %s\n",
              differ == 0 ? "agree" : ("DIFFER on " + std::to_string(differ)).c_str());
  return differ == 0 ? 0 : 1;
}
