// `karvelto-cli annotate` on a PBN file of random deals, checked against the reference solver:
// every trick of the DoubleDummyTricks and OptimumResultTable tags and the par score of each
// board's vulnerability. The file also holds what annotate must leave alone (comments, other
// tags, old analysis tags to replace, a board without a full deal), and `karvelto-cli table`
// must read the annotated file back.
//
//   annotate_vs_reference --cli PATH [--deals N] [--seed S]
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "dds_oracle.h"
#include "model/deal.h"
#include "pbn/annotation_pbn.h"
#include "pbn/lecture_pbn.h"
#include "pbn/pbn_texte.h"
#include "random_positions.h"

using namespace karvelto;
using namespace karvelto::testing;

namespace {

// The loops below walk declarers first and strains second in these orders, and k counts through
// them that way; for example k = 6 is South in spades. The test therefore requires annotate to
// write its 20 digits and table rows in this same order.
constexpr std::array<Seat, 4> kDeclarants{kNord, kSud, kEst, kOuest};
constexpr std::array<Strain, 5> kAtouts{kSansAtout, kPique, kCoeur, kCarreau, kTrefle};
// Indexed by (board number) mod 4, so board 1 gets "NS", board 2 "EW", board 3 "All" and board 4
// "None".
constexpr std::array<const char*, 4> kVulnerable{"None", "NS", "EW", "All"};

// Binary mode keeps "\r\n" pairs intact for the byte-for-byte comparisons; a file that cannot be
// opened reads as an empty string.
std::string Lit(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a text that annotate does not write, line ends kept.
std::string SansAnalyse(const std::string& texte) {
  // Matches the four analysis tags and the "SEAT STRAIN TRICKS" rows under a table tag, with or
  // without a trailing carriage return; it is static, so the regex is built only once.
  static const std::regex kLigneAnalyse(
      R"(^(\[(DoubleDummyTricks|OptimumResultTable|OptimumScore|ParContract) .*|[NSEW] (NT|S|H|D|C) \d+)\r?$)");
  std::string out;
  std::size_t debut = 0;
  while (debut < texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    fin = fin == std::string::npos ? texte.size() : fin + 1;
    std::string ligne = texte.substr(debut, fin - debut);
    std::string sansFin = ligne;
    while (!sansFin.empty() && (sansFin.back() == '\n')) sansFin.pop_back();
    // Kept lines go out with their original endings, so comparing two filtered texts also checks
    // that CRLF and LF are preserved on every line annotate does not own.
    if (!std::regex_match(sansFin, kLigneAnalyse)) out += ligne;
    debut = fin;
  }
  return out;
}

// Returns the command's standard output as lines without their '\n', and drops a last line that
// has no '\n'. statut receives the exit code, or -1 when the pipe cannot open or the child does
// not exit normally.
std::vector<std::string> Lance(const std::string& commande, int& statut) {
  std::vector<std::string> lignes;
  FILE* pipe = popen(commande.c_str(), "r");
  if (pipe == nullptr) {
    statut = -1;
    return lignes;
  }
  char tampon[8192];
  std::string ligne;
  while (std::fgets(tampon, sizeof tampon, pipe) != nullptr) {
    // fgets can deliver a long line in several 8 KB pieces; the pieces accumulate here until one
    // ends in '\n'.
    ligne += tampon;
    if (!ligne.empty() && ligne.back() == '\n') {
      ligne.pop_back();
      lignes.push_back(ligne);
      ligne.clear();
    }
  }
  const int s = pclose(pipe);
  statut = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return lignes;
}

// Either case, as files from other programs may hold.
int Hex(char c) {
  // Letters map to 10..15 in either case, and anything below 'A' is read as a digit: 'c' and 'C'
  // both give 12, and '7' gives 7. Trick counts of up to 13 fit in one digit.
  if (c >= 'a') return c - 'a' + 10;
  return c >= 'A' ? c - 'A' + 10 : c - '0';
}

}  // namespace

int main(int argc, char** argv) {
  std::string cli;
  int nombre = 3;
  unsigned long long graine = 20261212;
  // Options are read in pairs, so an unknown option is skipped together with its value, and a
  // trailing option that has no value is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--cli") cli = argv[i + 1];
    if (option == "--deals") nombre = std::atoi(argv[i + 1]);
    if (option == "--seed") graine = std::strtoull(argv[i + 1], nullptr, 10);
  }
  if (cli.empty() || nombre < 1) {
    std::fprintf(stderr, "usage: annotate_vs_reference --cli PATH [--deals N] [--seed S]\n");
    return 2;
  }

  std::mt19937_64 rng(graine);
  std::vector<DealMasks> deals;
  // These comment lines sit before the first board and must come through annotation unchanged.
  std::string texte = "% written for the annotate test\n; a comment before the boards\n";
  for (int i = 0; i < nombre; ++i) {
    deals.push_back(RandomDeal(rng));
    std::string board = BoardFichierUnique(i + 1, ValeurDeal(deals.back(), i % 2 == 0));
    const std::string vide = "[Vulnerable \"None\"]";
    // Every board is built with Vulnerable "None", and that tag is rewritten here so the four
    // vulnerabilities rotate across boards; each board's par score is then checked under its own
    // vulnerability.
    board.replace(board.find(vide), vide.size(),
                  std::string("[Vulnerable \"") + kVulnerable[(i + 1) % 4] + "\"]");
    // Only board 1 carries stale tags. Annotate must replace them, and the uniques count below
    // catches any left beside the new ones; it must also keep the "{ kept }" line, which
    // SansAnalyse does not strip.
    if (i == 0) {
      // Old tags to replace, one with its rows, and a comment to keep.
      board.insert(board.find("[Scoring"),
                   "[OptimumScore \"NS 9999\"]\r\n{ kept }\r\n[OptimumResultTable \"x\"]\r\n"
                   "N NT 1\r\nS NT 1\r\n[ParContract \"old\"]\r\n");
    }
    texte += board;
  }
  // North holds all 13 cards and the other hands are empty, so this board has no full deal. It
  // must still be read back as a game, carry no OptimumScore, and make `table` report an error.
  texte += "[Board \"99\"]\r\n[Deal \"N:AKQJ.AKQ.AKQ.AKQ - - -\"]\r\n*\r\n";

  // The seed and process id in the name keep concurrent runs out of each other's files.
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() /
      ("karvelto-annotate-" + std::to_string(graine) + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  const std::string entree = (dossier / "in.pbn").string();
  const std::string sortie = (dossier / "out.pbn").string();
  std::ofstream(entree, std::ios::binary) << texte;

  int failed = 0;
  int statut = 0;
  Lance("'" + cli + "' annotate '" + entree + "' -o '" + sortie + "' 2>/dev/null", statut);
  const std::string annote = Lit(sortie);
  // The input is read again and must still equal the text written, so annotate must not write over
  // its own input.
  if (statut != 0 || Lit(entree) != texte) {
    std::printf("annotate exited with %d or changed its input\n", statut);
    ++failed;
  }
  // Once analysis lines are stripped from both texts they must match exactly, so the only lines
  // annotate may add or replace are analysis lines.
  if (SansAnalyse(annote) != SansAnalyse(texte)) {
    std::printf("annotate changed lines that are not its own\n");
    ++failed;
  }

  const std::vector<PartiePbn> parties = LitPartiesPbn(annote);
  // Returns at once, because the per-board checks below index games by board and would be
  // misaligned.
  if (static_cast<int>(parties.size()) != nombre + 1) {
    std::printf("%zu games read back, %d expected\n", parties.size(), nombre + 1);
    return 1;
  }
  for (int i = 0; i < nombre; ++i) {
    const PartiePbn& p = parties[i];
    std::string error;
    const ReferenceTricksTable table = ReferenceTable(deals[i], error);
    if (!error.empty()) {
      std::printf("reference failed: %s\n", error.c_str());
      return 2;
    }
    // Counts every occurrence of the four analysis tags, so a stale tag left beside its
    // replacement brings the count to 5 and fails the board.
    int uniques = 0;
    for (const TagPbn& t : p.tags) {
      uniques += t.nom == "DoubleDummyTricks" || t.nom == "OptimumResultTable" ||
                 t.nom == "OptimumScore" || t.nom == "ParContract";
    }
    const TagPbn* dd = p.Tag("DoubleDummyTricks");
    const TagPbn* ort = p.Tag("OptimumResultTable");
    const TagPbn* score = p.Tag("OptimumScore");
    if (uniques != 4 || dd == nullptr || ort == nullptr || score == nullptr ||
        dd->valeur.size() != 20 || ort->section.size() != 60) {
      std::printf("board %d: the analysis tags are not all there once\n", i + 1);
      ++failed;
      continue;
    }
    int k = 0;
    for (const Seat d : kDeclarants) {
      for (const Strain s : kAtouts) {
        const int attendu = table[d][s];
        const int hex = Hex(dd->valeur[k]);
        // The third field of row k, at index 3k+2, holds the trick count; for k = 6 that is field
        // 20.
        const int ligne = std::atoi(ort->section[3 * k + 2].c_str());
        if (hex != attendu || ligne != attendu) {
          std::printf("board %d declarer %d strain %d: %d / %d, reference %d\n", i + 1, d, s, hex,
                      ligne, attendu);
          ++failed;
        }
        ++k;
      }
    }
    const int cas = CasDeVulnerabilite(kVulnerable[(i + 1) % 4]);
    const std::vector<int> par = ReferencePar(table, cas, error);
    const std::string ns = "NS ";
    // OptimumScore must read "NS n", and n must equal one of the two values ReferencePar returns;
    // a value that does not start with "NS " is taken as -1.
    const int notre = score->valeur.rfind(ns, 0) == 0 ? std::atoi(score->valeur.c_str() + 3) : -1;
    if (par.empty() || (notre != par[0] && notre != par[1])) {
      std::printf("board %d: OptimumScore \"%s\", reference %d / %d\n", i + 1,
                  score->valeur.c_str(), par.empty() ? 0 : par[0], par.empty() ? 0 : par[1]);
      ++failed;
    }
  }
  // parties[nombre] is board 99, the one without a full deal.
  if (parties[nombre].Tag("OptimumScore") != nullptr) {
    std::printf("the board without a full deal was annotated\n");
    ++failed;
  }

  // The annotated file reads back through the table command: every full deal, then the error.
  const std::vector<std::string> tables =
      Lance("'" + cli + "' table --json '" + sortie + "'", statut);
  // `table` must print one line per board with the error last, because board 99 comes last, and
  // exit with status 1.
  if (static_cast<int>(tables.size()) != nombre + 1 || statut != 1 ||
      tables.back().find("\"error\"") == std::string::npos) {
    std::printf("table read %zu lines with status %d from the annotated file\n", tables.size(),
                statut);
    ++failed;
  } else {
    for (int i = 0; i < nombre; ++i) {
      // The deal text each line holds must be exactly what WriteDealText gives for the generated
      // deal, so the hands read back from the annotated file are the ones written.
      if (tables[i].find(WriteDealText(deals[i])) == std::string::npos) {
        std::printf("table read board %d as %s\n", i + 1, tables[i].substr(0, 80).c_str());
        ++failed;
      }
    }
  }

  std::filesystem::remove_all(dossier);
  std::printf("%d deals annotated, %d faults\n", nombre, failed);
  return failed == 0 ? 0 : 1;
}
