#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "batch/table_contrats.h"
#include "commands.h"
#include "deal_input.h"
#include "json.h"
#include "line_command.h"

namespace karvelto::cli {

namespace {

constexpr const char* kHelp =
    "Usage: karvelto-cli table [--json] [--time] [FILE]\n"
    "\n"
    "Computes the contract table of deals: the tricks that each player takes as\n"
    "declarer in each strain with best play by all four hands. The deals come from\n"
    "FILE or standard input, one PBN deal string a line, any first seat:\n"
    "\n"
    "  N:AKQ2.JT9.876.54 JT98.AKQ.543.32 ...\n"
    "\n"
    "or, when FILE ends in .pbn, from the [Deal \"...\"] tags of a PBN file (the\n"
    "rest of the file is passed over). Hands of fewer than 13 cards are read as an\n"
    "end position before the lead, and the tricks count out of those that remain.\n"
    "\n"
    "For every deal it prints the deal, North first, then a grid of the declarers\n"
    "N E S W by the strains NT S H D C. With --json, one line a deal:\n"
    "  {\"deal\":\"N:...\",\"tricks\":{\"N\":{\"NT\":9,\"S\":8,\"H\":7,\"D\":6,\"C\":5},\n"
    "   \"E\":{...},\"S\":{...},\"W\":{...}}}\n"
    "With --time, the solving time of each deal goes to standard error as a line\n"
    "'time_ms N'.\n"
    "\n"
    "Blank lines and lines starting with # are skipped. A deal that cannot be read\n"
    "prints {\"error\":\"...\",\"input\":\"...\"} instead, the other deals are still\n"
    "solved, and the command then exits with status 1.\n";

// Output order: declarers clockwise from North, strains from no trump down.
constexpr Seat kDeclarants[] = {kNord, kEst, kSud, kOuest};
constexpr char kSeatLetters[] = {'?', 'S', 'W', 'N', 'E'};
constexpr Strain kStrains[] = {kSansAtout, kPique, kCoeur, kCarreau, kTrefle};
constexpr const char* kStrainNames[] = {"NT", "C", "D", "H", "S"};

std::string TableJson(const DealMasks& mains, const TricksTable& table) {
  std::string out = "{\"deal\":" + JsonString(WriteDealText(mains)) + ",\"tricks\":{";
  for (const Seat d : kDeclarants) {
    if (d != kDeclarants[0]) out += ',';
    out += std::string("\"") + kSeatLetters[d] + "\":{";
    for (const Strain s : kStrains) {
      if (s != kStrains[0]) out += ',';
      out += std::string("\"") + kStrainNames[s] + "\":" + std::to_string(table[d][s]);
    }
    out += '}';
  }
  return out + "}}";
}

std::string TableGrid(const DealMasks& mains, const TricksTable& table) {
  std::string out = WriteDealText(mains) + "\n    ";
  char cell[16];
  for (const Strain s : kStrains) {
    std::snprintf(cell, sizeof cell, "%4s", kStrainNames[s]);
    out += cell;
  }
  out += '\n';
  for (const Seat d : kDeclarants) {
    out += std::string("  ") + kSeatLetters[d] + ' ';
    for (const Strain s : kStrains) {
      std::snprintf(cell, sizeof cell, "%4d", table[d][s]);
      out += cell;
    }
    out += '\n';
  }
  return out;
}

}  // namespace

int Table(const Arguments& args) {
  LineCommand command;
  if (const int status = command.Parse("table", args, {"--json", "--time"}, kHelp); status >= 0) {
    return status;
  }
  const bool json = command.Has("--json");
  const bool times = command.Has("--time");
  DealReader reader(command.in(), IsPbnFile(command.file()));

  auto solveur = std::make_unique<SolveurDoubleMort>();
  int status = 0;
  bool first = true;
  DealInput deal;
  while (reader.Next(deal)) {
    if (!json && !first) std::fputs("\n", stdout);
    first = false;
    if (!deal.ok()) {
      std::printf("{\"error\":%s,\"input\":%s}\n", JsonString(deal.error).c_str(),
                  JsonString(deal.text).c_str());
      status = 1;
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    const TricksTable table = TableDesContrats(deal.masks, *solveur);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    const std::string text =
        json ? TableJson(deal.masks, table) + '\n' : TableGrid(deal.masks, table);
    std::fputs(text.c_str(), stdout);
    // A table can take long: let a reader downstream see each one as it comes.
    std::fflush(stdout);
    if (times) std::fprintf(stderr, "time_ms %.3f\n", spent.count());
  }
  return status;
}

}  // namespace karvelto::cli
