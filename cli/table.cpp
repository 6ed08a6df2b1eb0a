/*
 * Implements the table command. A DealReader yields deals from plain lines or from PBN boards, and
 * each deal is analysed with one solver and one Analysis object kept for all deals. The result is
 * printed either as a text grid or as one JSON line. A 13-card deal goes through AnalyseDonne,
 * which also yields best contracts and par, while a shorter end position gets only the trick grid
 * from TableDesContrats. The full flag set by Analyse decides which parts both writers print. An
 * unreadable deal prints a JSON error and sets exit status 1, and the loop carries on.
 */
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "batch/analyse_donne.h"
#include "batch/cellules_analyse.h"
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
    "or, when FILE ends in .pbn, from the boards of a PBN file: the Deal tag of\n"
    "each board, whatever else the file holds (comments, other tags and their\n"
    "sections, LF or CR LF line ends). Hands of fewer than 13 cards are read as an\n"
    "end position before the lead, and the tricks count out of those that remain.\n"
    "\n"
    "For every deal it prints the deal, North first, then a grid of the declarers\n"
    "N E S W by the strains NT S H D C. For a full deal it then gives each\n"
    "player's best contract, not vulnerable and vulnerable, and the par of the\n"
    "deal for the four vulnerabilities (North-South's first: NV-NV, NV-V, V-NV,\n"
    "V-V), as the analysis sheet shows them. A failing contract counts as doubled.\n"
    "\n"
    "With --json, one line a deal:\n"
    "  {\"deal\":\"N:...\",\"tricks\":{\"N\":{\"NT\":9,\"S\":8,\"H\":7,\"D\":6,\"C\":5},\n"
    "   \"E\":{...},\"S\":{...},\"W\":{...}},\n"
    "   \"best\":{\"N\":{\"nv\":{\"contract\":\"4S\",\"tricks\":10,\"points\":420},\n"
    "   \"v\":{...}},\"E\":{...},\"S\":{...},\"W\":{...}},\n"
    "   \"par\":{\"none\":{\"score\":420,\"records\":[{\"declarer\":\"S\",\"contract\":\"4S\",\n"
    "   \"tricks\":10,\"points\":420},...]},\"ns\":{...},\"ew\":{...},\"both\":{...}}}\n"
    "where tricks[D][X] is what declarer D takes in strain X, a par score is from\n"
    "North-South's side (0 when the deal is passed out, its contract \"Pass\"), and\n"
    "the records are the par contract's declarers, the better one first. Deals of\n"
    "fewer than 13 cards a hand have no best contracts and no par.\n"
    "With --time, the solving time of each deal goes to standard error as a line\n"
    "'time_ms N'.\n"
    "\n"
    "Blank lines and lines starting with # are skipped. A deal that cannot be read\n"
    "(in a PBN file also a board without a Deal tag or with a hand given as \"-\")\n"
    "prints {\"error\":\"...\",\"input\":\"...\"} instead, the other deals are still\n"
    "solved, and the command then exits with status 1.\n";

// Output order: declarers clockwise from North, strains from no trump down.
constexpr Seat kDeclarants[] = {kNord, kEst, kSud, kOuest};
// Indexed by seat value; entry 0 is unused.
constexpr char kSeatLetters[] = {'?', 'S', 'W', 'N', 'E'};
constexpr Strain kStrains[] = {kSansAtout, kPique, kCoeur, kCarreau, kTrefle};
// Indexed by the strain value itself, not by position in kStrains, so the loops and Contract look
// names up the same way.
constexpr const char* kStrainNames[] = {"NT", "C", "D", "H", "S"};

// "4S", "3NT"; "Pass" for a deal passed out (level 0).
std::string Contract(int niveau, Strain atout) {
  if (niveau == 0) return "Pass";
  return std::to_string(niveau) + kStrainNames[atout];
}

// The analysis of a full deal: the contract table, best contracts and par.
struct Analysis {
  TricksTable tricks{};
  bool full = false;  // best contracts and par only for a full deal
  // Holds AnalyseDonne's input grid and results; its dil member supplies best contracts and par
  // and is read only when full is set.
  VariablesGlobales vg;
};

// Builds nested objects, declarer then strain, in kDeclarants and kStrains order, with a comma
// before every entry but the first of each level.
std::string TricksJson(const TricksTable& table) {
  std::string out = "{";
  for (const Seat d : kDeclarants) {
    if (d != kDeclarants[0]) out += ',';
    out += std::string("\"") + kSeatLetters[d] + "\":{";
    for (const Strain s : kStrains) {
      if (s != kStrains[0]) out += ',';
      out += std::string("\"") + kStrainNames[s] + "\":" + std::to_string(table[d][s]);
    }
    out += '}';
  }
  return out + "}";
}

std::string ContractJson(int niveau, Strain atout, int plis, std::int32_t points) {
  return "{\"contract\":\"" + Contract(niveau, atout) + "\",\"tricks\":" + std::to_string(plis) +
         ",\"points\":" + std::to_string(points) + "}";
}

// Index 0 of meilleurs is the not-vulnerable best contract and index 1 the vulnerable one, written
// as nv and v.
std::string BestJson(const Tdil& dil) {
  std::string out = "{";
  for (const Seat d : kDeclarants) {
    if (d != kDeclarants[0]) out += ',';
    out += std::string("\"") + kSeatLetters[d] + "\":{";
    for (int v = 0; v <= 1; ++v) {
      const TmeilleurContrat& m = dil.meilleurs[d][v];
      out += std::string(v == 0 ? "\"nv\":" : ",\"v\":") +
             ContractJson(m.niveau, m.atout, m.plis, m.points);
    }
    out += '}';
  }
  return out + "}";
}

// Keys for the four vulnerability cases, in the order of cas from 0 to 3.
constexpr const char* kCaseNames[] = {"none", "ns", "ew", "both"};

std::string ParJson(const Tdil& dil) {
  std::string out = "{";
  for (int cas = 0; cas < 4; ++cas) {
    if (cas > 0) out += ',';
    out += std::string("\"") + kCaseNames[cas] +
           "\":{\"score\":" + std::to_string(ScoreParNordSud(dil, cas)) + ",\"records\":[";
    for (int place = 1; place <= 2; ++place) {
      const contratPar& p = dil.par[cas][place];
      const Seat siege = SiegeDuNom(p.declarant);
      // A par slot whose declarer name gives no seat is left out of the records.
      if (siege == 0) continue;
      if (place > 1) out += ',';
      std::string record = ContractJson(p.niveau, p.atout, p.plis, p.points);
      // Splices the declarer field in just after the record's opening brace, giving
      // {"declarer":"S","contract":"4S",...}.
      record.insert(1, std::string("\"declarer\":\"") + kSeatLetters[siege] + "\",");
      out += record;
    }
    out += "]}";
  }
  return out + "}";
}

std::string TableJson(const DealMasks& mains, const Analysis& a) {
  std::string out =
      "{\"deal\":" + JsonString(WriteDealText(mains)) + ",\"tricks\":" + TricksJson(a.tricks);
  // A short deal's JSON stops after tricks, since best contracts and par exist only for a full
  // deal.
  if (a.full) out += ",\"best\":" + BestJson(a.vg.dil) + ",\"par\":" + ParJson(a.vg.dil);
  return out + "}";
}

// Padded to five characters so the par contracts line up in one column.
constexpr const char* kRowNames[] = {"NV-NV", "NV-V ", "V-NV ", "V-V  "};

std::string TableGrid(const DealMasks& mains, const Analysis& a) {
  std::string out = WriteDealText(mains) + "\n    ";
  char cell[16];
  for (const Strain s : kStrains) {
    // Strain names and trick counts are right-aligned in four characters, so the header and the
    // declarer rows share columns.
    std::snprintf(cell, sizeof cell, "%4s", kStrainNames[s]);
    out += cell;
  }
  out += '\n';
  for (const Seat d : kDeclarants) {
    out += std::string("  ") + kSeatLetters[d] + ' ';
    for (const Strain s : kStrains) {
      std::snprintf(cell, sizeof cell, "%4d", a.tricks[d][s]);
      out += cell;
    }
    out += '\n';
  }
  if (!a.full) return out;

  // The cells of the analysis sheet, each after the contract that its picture shows.
  const Tdil& dil = a.vg.dil;
  for (int v = 0; v <= 1; ++v) {
    out += v == 0 ? "Best contracts, not vulnerable\n" : "Best contracts, vulnerable\n";
    for (const Seat d : kDeclarants) {
      const TmeilleurContrat& m = dil.meilleurs[d][v];
      // Left-aligned in four characters, e.g. "4S  ", before the sheet's text for that contract.
      std::snprintf(cell, sizeof cell, "%-4s", Contract(m.niveau, m.atout).c_str());
      out += std::string("  ") + kSeatLetters[d] + "  " + cell + " " +
             TexteMeilleurContrat(m, Langue::Anglais) + '\n';
    }
  }
  out += "Par\n";
  for (int ligne = 0; ligne < 4; ++ligne) {
    // Rows follow kRowNames, and CasDeLaLigne gives the par case index that each row reads.
    const int cas = CasDeLaLigne(ligne);
    const contratPar& p = dil.par[cas][1];
    std::snprintf(cell, sizeof cell, "%-4s", Contract(p.niveau, p.atout).c_str());
    // The row shows the first par record's contract and passes both records to TextePar.
    out += std::string("  ") + kRowNames[ligne] + "  " + cell +
           TextePar(p, dil.par[cas][2], Langue::Anglais) + '\n';
  }
  return out;
}

void Analyse(const DealInput& deal, SolveurDoubleMort& solveur, Analysis& a) {
  // Any hand size other than 13 is treated as an end position with no best contracts or par. vg
  // then keeps whatever the previous deal left there, which the false flag hides.
  a.full = deal.cardsPerHand == 13;
  if (!a.full) {
    a.tricks = TableDesContrats(deal.masks, solveur);
    return;
  }
  a.vg.grille = GridFromMasks(deal.masks);
  AnalyseDonne(a.vg, solveur);
  for (Seat d = 1; d <= 4; ++d) {
    // Copies AnalyseDonne's per-declarer tricks into the same table that short deals fill, so the
    // writers read one layout.
    for (Strain s = kSansAtout; s <= kPique; ++s) a.tricks[d][s] = a.vg.PlisDeclarant[d][s];
  }
}

}  // namespace

int Table(const Arguments& args) {
  LineCommand command;
  if (const int status = command.Parse("table", args, {"--json", "--time"}, kHelp); status >= 0) {
    return status;
  }
  const bool json = command.Has("--json");
  const bool times = command.Has("--time");
  // PBN board parsing is chosen from the file name, not from the contents.
  DealReader reader(command.in(), IsPbnFile(command.file()));

  auto solveur = std::make_unique<SolveurDoubleMort>();
  auto analysis = std::make_unique<Analysis>();
  int status = 0;
  bool first = true;
  DealInput deal;
  while (reader.Next(deal)) {
    // Text grids are separated by a blank line, which also comes before an error line; JSON output
    // is one line per deal and needs no separator.
    if (!json && !first) std::fputs("\n", stdout);
    first = false;
    if (!deal.ok()) {
      std::printf("{\"error\":%s,\"input\":%s}\n", JsonString(deal.error).c_str(),
                  JsonString(deal.text).c_str());
      status = 1;
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    // The timing covers only the analysis, not reading or formatting.
    Analyse(deal, *solveur, *analysis);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    const std::string text =
        json ? TableJson(deal.masks, *analysis) + '\n' : TableGrid(deal.masks, *analysis);
    std::fputs(text.c_str(), stdout);
    // A table can take long: let a reader downstream see each one as it comes.
    std::fflush(stdout);
    if (times) std::fprintf(stderr, "time_ms %.3f\n", spent.count());
  }
  return status;
}

}  // namespace karvelto::cli
