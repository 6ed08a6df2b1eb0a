/*
 * Implements the generate subcommand. It reads the output file, the board count, the hand size,
 * the seed and the bound options into a TContraintes, then hands them to GeneratePbnFile and maps
 * the outcome to an exit status. Bound options are parsed by ReadPlace, and Code turns their seat
 * and suit letters into the codes that index the bound arrays. Every argument error goes through
 * Refuse and exits with status 2.
 */
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "commands.h"
#include "generator/generateur.h"
#include "text/language_texts.h"

namespace karvelto::cli {

namespace {

constexpr const char* kHelp =
    "Usage: karvelto-cli generate OUT.pbn --count N [--size H] [--seed S]\n"
    "           [--hcp SEAT=MIN-MAX]... [--length SEAT:SUIT=MIN-MAX]...\n"
    "           [--points SEAT:SUIT=MIN-MAX]...\n"
    "\n"
    "Writes a PBN file of N random boards, numbered from 1, whose hands satisfy the\n"
    "bounds, as the generator of the program does.\n"
    "\n"
    "  --count N     number of boards, at least 1\n"
    "  --size H      cards in each hand, 1 to 13 (default 13: full deals; fewer make\n"
    "                end positions)\n"
    "  --seed S      seed of the random generator, 0 to 18446744073709551615; the same\n"
    "                seed and bounds give the same file. Without it the generator is\n"
    "                seeded from the clock and the seed is written on standard error.\n"
    "  --hcp SEAT=MIN-MAX             high-card points of a hand, 0 to 40\n"
    "  --length SEAT:SUIT=MIN-MAX     cards of a suit in a hand, 0 to 13\n"
    "  --points SEAT:SUIT=MIN-MAX     high-card points of a suit in a hand, 0 to 10\n"
    "\n"
    "SEAT is N, E, S or W, SUIT is S, H, D or C; bounds are inclusive and the last\n"
    "one given for a place counts. Bounds not given are open.\n"
    "\n"
    "  karvelto-cli generate strong.pbn --count 10 --hcp S=20-40 --length S:S=5-13\n"
    "\n"
    "Each board is dealt up to 50001 times until it satisfies the bounds. When one\n"
    "cannot be dealt, the command prints \" Conflicting settings \", keeps the boards\n"
    "already finished in the file and exits with status 1; otherwise it prints\n"
    "\" File generation completed\". The file is replaced in one step: an interrupted\n"
    "run leaves it as it was. Bad arguments exit with status 2.\n";

// The code is the position plus one: S is 1, W 2, N 3 and E 4; among suits C is 1, up to S at 4.
constexpr std::string_view kSeats = "SWNE";  // by seat code 1..4
constexpr std::string_view kSuits = "CDHS";  // by suit code 1..4

// Seat or suit code of a letter of `letters` (either case), 0 when it is none.
int Code(std::string_view letters, std::string_view text) {
  // Only a single letter counts. It is uppercased by hand for ASCII, so "w" finds 'W' and gives 2,
  // while "SW" or "x" give 0.
  if (text.size() != 1) return 0;
  const char c =
      static_cast<char>(text[0] >= 'a' && text[0] <= 'z' ? text[0] - 'a' + 'A' : text[0]);
  const std::size_t at = letters.find(c);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// Whole must consume all of `text`: "12x", " 12" and "" give nothing, and an unsigned type refuses
// a minus sign and any value beyond its range.
template <typename T>
std::optional<T> Whole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || rest != end) return std::nullopt;
  return value;
}

// One bound option: SEAT=MIN-MAX, or SEAT:SUIT=MIN-MAX when `withSuit`, both bounds in
// 0..limit. A minimum above the maximum is kept: the dealer reports it as conflicting settings.
struct Place {
  // Codes 1..4 once read; suit stays 0 for --hcp, which has no suit.
  Seat seat = 0;
  Suit suit = 0;
  std::uint8_t min = 0, max = 0;
};

// Splits at '=', then for suited options at ':'; "S:H=2-5" gives seat S (1), suit H (3), min 2 and
// max 5. A missing separator, an unknown letter, a non-number or a bound outside 0..limit gives
// nothing.
std::optional<Place> ReadPlace(std::string_view text, bool withSuit, int limit) {
  const std::size_t eq = text.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  std::string_view where = text.substr(0, eq);
  const std::string_view range = text.substr(eq + 1);
  Place place;
  if (withSuit) {
    const std::size_t colon = where.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    place.suit = Code(kSuits, where.substr(colon + 1));
    where = where.substr(0, colon);
    if (place.suit == 0) return std::nullopt;
  }
  place.seat = Code(kSeats, where);
  const std::size_t dash = range.find('-');
  if (place.seat == 0 || dash == std::string_view::npos) return std::nullopt;
  const auto min = Whole<int>(range.substr(0, dash));
  const auto max = Whole<int>(range.substr(dash + 1));
  // The range check runs before the narrowing cast, so every kept bound fits in uint8_t.
  if (!min || !max || *min < 0 || *max < 0 || *min > limit || *max > limit) return std::nullopt;
  place.min = static_cast<std::uint8_t>(*min);
  place.max = static_cast<std::uint8_t>(*max);
  return place;
}

int Refuse(const std::string& message) {
  std::fprintf(stderr, "karvelto-cli generate: %s\n(see karvelto-cli generate --help)\n",
               message.c_str());
  return 2;
}

}  // namespace

int Generate(const Arguments& args) {
  std::string out;
  std::optional<int> count;
  int size = 13;
  std::optional<std::uint64_t> seed;
  TContraintes bounds;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    const bool takesValue = a == "--count" || a == "--size" || a == "--seed" || a == "--hcp" ||
                            a == "--length" || a == "--points";
    if (!takesValue) {
      // A lone "-" is not taken as an option, so it is accepted as the output name.
      if (a.size() > 1 && a[0] == '-') return Refuse("unknown option '" + a + "'");
      if (!out.empty()) return Refuse("only one output file may be given");
      out = a;
      continue;
    }
    if (i + 1 >= args.size()) return Refuse(a + " needs a value");
    // The value is consumed here, so a value that starts with '-' is never read as an option.
    const std::string& v = args[++i];
    if (a == "--count") {
      count = Whole<int>(v);
      if (!count || *count < 1) return Refuse("--count takes a whole number of at least 1");
    } else if (a == "--size") {
      const auto h = Whole<int>(v);
      if (!h || *h < 1 || *h > 13) return Refuse("--size takes a whole number from 1 to 13");
      size = *h;
    } else if (a == "--seed") {
      seed = Whole<std::uint64_t>(v);
      if (!seed) return Refuse("--seed takes a whole number from 0 to 2^64 - 1");
    } else if (a == "--hcp") {
      const auto p = ReadPlace(v, false, TContraintes::kPointsMainMax);
      if (!p)
        return Refuse("--hcp takes SEAT=MIN-MAX, SEAT one of N E S W, bounds 0 to 40, not '" + v +
                      "'");
      // A later option for the same seat overwrites an earlier one, which is why the last bound
      // given counts.
      bounds.hcpMin[p->seat] = p->min;
      bounds.hcpMax[p->seat] = p->max;
    } else {
      // Length bounds and suit-point bounds share the parsing and differ only in the limit and the
      // arrays they write.
      const bool length = a == "--length";
      const int limit = length ? TContraintes::kLongueurMax : TContraintes::kPointsCouleurMax;
      const auto p = ReadPlace(v, true, limit);
      if (!p) {
        return Refuse(a + " takes SEAT:SUIT=MIN-MAX, SEAT one of N E S W, SUIT one of S H D C, " +
                      "bounds 0 to " + std::to_string(limit) + ", not '" + v + "'");
      }
      (length ? bounds.longueurMin : bounds.pointsMin)[p->seat][p->suit] = p->min;
      (length ? bounds.longueurMax : bounds.pointsMax)[p->seat][p->suit] = p->max;
    }
  }
  if (out.empty()) return Refuse("the output file is missing");
  if (!count) return Refuse("--count is missing");

  // A clock seed is printed so that the same file can be made again with --seed.
  if (!seed) {
    seed = GraineHorloge();
    std::fprintf(stderr, "karvelto-cli generate: seed %llu\n",
                 static_cast<unsigned long long>(*seed));
  }
  // The generator is given the English texts of the program.
  LanguageTexts texts;
  BuildLanguageTexts(texts, "anglais");
  std::uint64_t state = *seed;
  const ResultatGeneration r = GeneratePbnFile(out, *count, size, bounds, state, texts);
  // Status 0 when every board was written; 1 when the bounds could not be met, with the number of
  // boards already written on standard error; 2 when the file cannot be written or any other
  // refusal comes back.
  switch (r.issue) {
    case IssueGeneration::kTerminee:
      std::printf("%s\n", r.message.c_str());
      return 0;
    case IssueGeneration::kParametresContradictoires:
      std::printf("%s\n", r.message.c_str());
      std::fprintf(stderr, "karvelto-cli generate: %d of %d boards written to '%s'\n",
                   r.boardsEcrits, *count, out.c_str());
      return 1;
    case IssueGeneration::kEcritureImpossible:
      std::fprintf(stderr, "karvelto-cli generate: %s\n", r.message.c_str());
      return 2;
    default:  // a size or a count refused, which the arguments already ruled out
      return Refuse(r.message);
  }
}

}  // namespace karvelto::cli
