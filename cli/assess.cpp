/*
 * Runs the assess command: it estimates how often a contract makes when the defenders' cards are
 * unknown, by dealing them at random around the declarer's and partner's hands. `Assess` checks
 * every argument first, returning status 2 through `Fail` on the first bad one. It then hands the
 * deal masks, the contract, the sample count and a seeded state to `EstimeContrat`, whose results
 * are read from `vg->PlisLot` and `vg->DonnesLot`. The tricks become a histogram and a Wilson
 * interval, printed either as one JSON line or as text with a bar chart, optionally followed by
 * every sampled deal.
 */
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "batch/estimation_contrat.h"
#include "commands.h"
#include "json.h"
#include "line_command.h"
#include "model/deal.h"
#include "words.h"

namespace karvelto::cli {

namespace {

constexpr const char* kHelp =
    "Usage: karvelto-cli assess DEAL --declarer SEAT --contract CONTRACT\n"
    "                           [--samples N] [--seed S] [--json] [--list]\n"
    "\n"
    "Assesses a contract when the defenders' cards are not seen: keeps the hands of\n"
    "the declarer and of the partner from DEAL, deals the other 26 cards at random\n"
    "between the two defenders N times, solves every such deal double dummy with\n"
    "the opening lead from the declarer's left, and prints how often the contract\n"
    "makes (the percentage truncated), how many deals give the declarer each number\n"
    "of tricks, and a 95 % Wilson score interval for the rate at which it makes.\n"
    "\n"
    "  DEAL             a PBN deal string in quotes, any first seat; the defenders'\n"
    "                   hands are not read and may be left empty (\"...\"):\n"
    "                   \"N:AKQ2.JT9.876.54 ... T9876.AKQ.543.3 ...\"\n"
    "  --declarer SEAT  N, E, S or W\n"
    "  --contract C     the level and the strain: 4S, 3NT, 5C (strains C D H S NT)\n"
    "  --samples N      the number of random deals, 1 to 100000 (default 100)\n"
    "  --seed S         the random generator's seed, a whole number from 0 to\n"
    "                   18446744073709551615; the same seed gives the same deals\n"
    "                   whatever the number of worker threads. Without it the seed\n"
    "                   comes from the clock and is printed.\n"
    "  --json           one JSON line instead of the text:\n"
    "                   {\"samples\":100,\"made\":63,\"percent\":63,\n"
    "                    \"histogram\":{\"8\":5,\"9\":32,\"10\":63},\"interval95\":[53.2,71.8]}\n"
    "                   histogram: deals by the declarer's tricks (counts above 0 only)\n"
    "  --list           also the random deals: with --json a member\n"
    "                   \"deals\":[{\"deal\":\"N:...\",\"tricks\":9},...] (the declarer's\n"
    "                   tricks); without, the list of the deals, one summary line each\n"
    "                   (the hands of South, West, North and East, clubs first), then\n"
    "                   each deal as a diagram\n"
    "\n"
    "The deals are solved on NUMBER_OF_PROCESSORS - 2 worker threads (at least one;\n"
    "the machine's processor count when the variable is unset). While they run, a\n"
    "progress bar is drawn on standard error when it is a terminal. Bad arguments\n"
    "exit with status 2, a batch that could not be solved in full with status 1.\n";

// SeatFromWord gives 0 for a word that is not a seat; `seat` is written even then.
bool ReadSeat(const std::string& text, Seat& seat) {
  seat = SeatFromWord(text);
  return seat != 0;
}

// Accepts only text that is wholly a number of type T. "12x", " 12", "+12" and empty text fail,
// and so does a value outside T's range, such as "-1" or 2^64 for the unsigned seed.
template <typename T>
bool ReadWhole(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc{} && rest == end;
}

// Indexed by the contract's strain: 0 for no trump, then clubs to spades.
constexpr const char* kStrainNames[] = {"NT", "C", "D", "H", "S"};

std::string OneDecimal(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// The deals solved, redrawn on one line of the terminal.
void DrawProgress(int solved, int total) {
  // The bar is 40 characters wide: 25 of 100 deals fill 25 * 40 / 100 = 10 of them. A total of 0
  // draws it full. The leading \r returns to the start of the line, so each call overwrites the
  // last.
  constexpr int kWidth = 40;
  const int filled = total > 0 ? solved * kWidth / total : kWidth;
  std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(static_cast<std::size_t>(filled), '#').c_str(),
               std::string(static_cast<std::size_t>(kWidth - filled), ' ').c_str(), solved, total);
  std::fflush(stderr);
}

// Every argument error ends with status 2, as the help states.
int Fail(const std::string& message) {
  std::fprintf(stderr, "karvelto-cli assess: %s\n", message.c_str());
  return 2;
}

}  // namespace

int Assess(const Arguments& args) {
  LineCommand command;
  // Parse returns a status to exit with, for help or a bad option, or a negative value to go on.
  if (const int status =
          command.Parse("assess", args, {"--json", "--list"},
                        {"--declarer", "--contract", "--samples", "--seed"}, "DEAL", kHelp);
      status >= 0) {
    return status;
  }
  if (command.operand().empty()) return Fail("a DEAL is needed (see --help)");
  // Any hand sizes are accepted, so the defenders' hands may be left empty; only the masks are
  // used from here on.
  DealTextResult deal = ReadDealText(command.operand(), HandSizes::kAny);
  if (!deal.ok()) return Fail("DEAL: " + deal.message);

  TContratEstime contrat;
  const std::string* declarer = command.Value("--declarer");
  if (declarer == nullptr) return Fail("--declarer is needed: N, E, S or W");
  if (!ReadSeat(*declarer, contrat.declarant)) {
    return Fail("--declarer must be N, E, S or W, not '" + *declarer + "'");
  }
  const std::string* contract = command.Value("--contract");
  if (contract == nullptr) return Fail("--contract is needed, e.g. 4S or 3NT");
  if (!ReadContractWord(*contract, contrat.niveau, contrat.atout)) {
    return Fail("--contract must be a level 1 to 7 and a strain C D H S NT, not '" + *contract +
                "'");
  }
  // Only the upper bound is checked here; `samples` also goes to ErreurEstimation below.
  int samples = kTailleEchantillonDefaut;
  if (const std::string* text = command.Value("--samples")) {
    if (!ReadWhole(*text, samples)) {
      return Fail("--samples must be a whole number, not '" + *text + "'");
    }
    if (samples > kTailleEchantillonMax) {
      return Fail("--samples must be at most " + std::to_string(kTailleEchantillonMax));
    }
  }
  std::uint64_t seed = 0;
  if (const std::string* text = command.Value("--seed")) {
    if (!ReadWhole(*text, seed)) {
      return Fail("--seed must be a whole number from 0 to 18446744073709551615, not '" + *text +
                  "'");
    }
  } else {
    // Without --seed, the clock's tick count seeds the generator. The text report prints it, so a
    // run can be repeated.
    seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
  // The deal, contract and sample count are checked together before any solving; a message means
  // status 2.
  if (std::string error = ErreurEstimation(deal.masks, contrat, samples); !error.empty()) {
    return Fail(error);
  }

  auto vg = std::make_unique<VariablesGlobales>();
  InitialiseVariablesGlobales(*vg);
  BuildLanguageTexts(vg->textes, kMotAnglais);
  // The bar is drawn only when standard error is a terminal, so redirected output gets no carriage
  // returns.
  const bool progress = ::isatty(STDERR_FILENO) != 0;
  // `etat` is the state handed to the sampler; `seed` itself is kept for the report line.
  std::uint64_t etat = seed;
  const std::string error = EstimeContrat(*vg, deal.masks, contrat, samples, etat,
                                          progress ? ProgresLot(DrawProgress) : ProgresLot{});
  // Ends the bar's line before any message or result.
  if (progress) std::fputs("\n", stderr);
  if (!error.empty()) {
    std::fprintf(stderr, "karvelto-cli assess: %s\n", error.c_str());
    return 1;
  }

  const THistogramme h = FaitHistogramme(vg->PlisLot, samples, contrat.niveau);
  const int made = h.reussies;
  const auto [low, high] = IntervalleWilson(made, samples);
  const std::array<int, 14>& counts = h.comptes;

  if (command.Has("--json")) {
    std::string out =
        "{\"samples\":" + std::to_string(samples) + ",\"made\":" + std::to_string(made) +
        ",\"percent\":" + std::to_string(PourcentageReussite(made, samples)) + ",\"histogram\":{";
    bool first = true;
    // Only trick totals that have deals appear; `first` puts commas between members only.
    for (int t = 0; t <= 13; ++t) {
      if (counts[t] == 0) continue;
      out += std::string(first ? "" : ",") + "\"" + std::to_string(t) +
             "\":" + std::to_string(counts[t]);
      first = false;
    }
    out += "},\"interval95\":[" + OneDecimal(low) + "," + OneDecimal(high) + "]";
    if (command.Has("--list")) {
      out += ",\"deals\":[";
      // The batch arrays are read from index 1 to samples.
      for (int j = 1; j <= samples; ++j) {
        out += std::string(j > 1 ? "," : "") +
               "{\"deal\":" + JsonString(WriteDealText(vg->DonnesLot[j])) +
               ",\"tricks\":" + std::to_string(vg->PlisLot[j]) + "}";
      }
      out += "]";
    }
    std::printf("%s}\n", out.c_str());
    return 0;
  }

  std::printf("Contract %d%s by %s, %d random deals, seed %llu\n", contrat.niveau,
              kStrainNames[contrat.atout], SeatName(contrat.declarant, Langue::Anglais).c_str(),
              samples, static_cast<unsigned long long>(seed));
  std::printf("%s\n", LigneReussite(vg->textes, made, samples).c_str());
  std::printf("Tricks  Deals\n");
  // The most common trick total gets the full 40 characters and the others scale to it: with 63 at
  // most, 32 deals give 32 * 40 / 63 = 20.
  const int most = *std::max_element(counts.begin(), counts.end());
  const auto shown = [&](int t) { return counts[t] > 0; };
  // The rows run from the lowest to the highest trick total that has deals, with empty totals
  // between them included.
  int lowest = 0;
  while (!shown(lowest)) ++lowest;
  int highest = 13;
  while (!shown(highest)) --highest;
  for (int t = lowest; t <= highest; ++t) {
    const auto bar = static_cast<std::size_t>(counts[t] * 40 / most);
    // A deal counts as made when its tricks reach level plus 6, which is 10 for 4S.
    std::printf("  %4d  %5d  %s  %s\n", t, counts[t], t >= contrat.niveau + 6 ? "made" : "down",
                std::string(bar, '#').c_str());
  }
  std::printf("95%% Wilson score interval of the make rate: %s%% to %s%%\n",
              OneDecimal(low).c_str(), OneDecimal(high).c_str());
  if (command.Has("--list")) {
    std::printf("\n");
    // With --list, the text output adds the summary lines and diagrams of every sampled deal.
    for (const std::string& line :
         ListeDonnesAleatoires(vg->DonnesLot, vg->PlisLot, samples, Langue::Anglais)) {
      std::printf("%s\n", line.c_str());
    }
  }
  return 0;
}

}  // namespace karvelto::cli
