// `karvelto-cli table` and `karvelto-cli bench` as a user runs them.
#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

using karvelto::testing::CliRun;
using karvelto::testing::RunCli;

CliRun Table(const std::vector<std::string>& lines, const std::string& options = "--json") {
  return RunCli(KARVELTO_CLI, "table " + options, lines);
}

// Three cards a hand, checked against the reference solver. Partners take different numbers of
// tricks in most strains because the opening lead comes from a different seat: a declarer looked
// up by the seat on lead, or by its partner, would move the rows.
constexpr const char* kDeal = "N:A6...8 .T..A2 8.A3.. 3.Q6..";
constexpr const char* kDealJson =
    "{\"deal\":\"N:A6...8 .T..A2 8.A3.. 3.Q6..\",\"tricks\":{"
    "\"N\":{\"NT\":1,\"S\":3,\"H\":1,\"D\":1,\"C\":1},"
    "\"E\":{\"NT\":0,\"S\":0,\"H\":1,\"D\":0,\"C\":2},"
    "\"S\":{\"NT\":2,\"S\":3,\"H\":1,\"D\":2,\"C\":1},"
    "\"W\":{\"NT\":1,\"S\":0,\"H\":2,\"D\":1,\"C\":2}}}";

TEST(Table, JsonLineByDealWrittenNorthFirst) {
  // The same deal from West's seat, then from South's.
  const CliRun run =
      Table({kDeal, "W:3.Q6.. A6...8 .T..A2 8.A3..", "s:8.A3.. 3.Q6.. A6...8 .T..A2"});
  EXPECT_EQ(run.lines, std::vector<std::string>(3, kDealJson));
  EXPECT_EQ(run.status, 0);
}

TEST(Table, ReadableGridDeclarersByStrains) {
  const CliRun run = Table({kDeal, kDeal}, "");
  const std::vector<std::string> grid = {
      "N:A6...8 .T..A2 8.A3.. 3.Q6..", "      NT   S   H   D   C", "  N    1   3   1   1   1",
      "  E    0   0   1   0   2",      "  S    2   3   1   2   1", "  W    1   0   2   1   2",
  };
  std::vector<std::string> expected = grid;
  expected.push_back("");
  expected.insert(expected.end(), grid.begin(), grid.end());
  EXPECT_EQ(run.lines, expected);
  EXPECT_EQ(run.status, 0);
}

TEST(Table, PbnFileGivesOnlyTheDealTags) {
  const CliRun run = RunCli(KARVELTO_CLI, "table --json",
                            {
                                "% a PBN file",
                                "[Event \"club night\"]",
                                "[Board \"1\"]",
                                "[Dealer \"N\"]",
                                "[Deal \"E:.T..A2 8.A3.. 3.Q6.. A6...8\"]",
                                "{ N:A... K... Q... J... is commentary }",
                                "N:A... K... Q... J...",
                                "",
                                "[Board \"2\"]",
                                "[Deal \"N:A6...8 .T..A2 8.A3.. 3.Q6..\"]",
                            },
                            ".pbn");
  EXPECT_EQ(run.lines, std::vector<std::string>(2, kDealJson));
  EXPECT_EQ(run.status, 0);
}

TEST(Table, SkipsBlankAndCommentLines) {
  const CliRun run = Table({"", "# deals", "   ", std::string(kDeal) + "\r"});
  EXPECT_EQ(run.lines, std::vector<std::string>(1, kDealJson));
  EXPECT_EQ(run.status, 0);
}

TEST(Table, ReportsEachFaultInPlaceAndGoesOn) {
  struct Case {
    const char* input;
    const char* error;
    const char* extension;
  };
  const Case cases[] = {
      {"N:AK... Q... J... T...", "same number of cards", ".txt"},
      {"N:A... A... Q... J...", "in both", ".txt"},
      {"N:AZ... K... Q... J...", "unknown rank", ".txt"},
      {"N:A... K...", "holds 2 hands", ".txt"},
      {"X:A... K... Q... J...", "first seat", ".txt"},
      {"N:... ... ... ...", "no cards", ".txt"},
      {"[Deal \"N:A... K...", "Deal tag", ".pbn"},
      {"[Deal \"N:AK... Q... J... T...\"]", "same number of cards", ".pbn"},
      {"[Deal \"N:A... - Q... J...\"]", "not given", ".pbn"},
      {"[Deal \"N:A... K... Q... J.Z..\"]", "no rank letter", ".pbn"},
      {"[Board \"1\"]\n", "without a Deal tag", ".pbn"},  // the blank line ends the board
  };
  for (const Case& c : cases) {
    const std::string good = std::string(c.extension) == ".pbn"
                                 ? std::string("[Deal \"") + kDeal + "\"]"
                                 : std::string(kDeal);
    for (const char* options : {"--json", ""}) {
      const CliRun run =
          RunCli(KARVELTO_CLI, std::string("table ") + options, {c.input, good}, c.extension);
      EXPECT_EQ(run.status, 1) << c.input;
      ASSERT_FALSE(run.lines.empty()) << c.input;
      const std::string& first = run.lines[0];
      EXPECT_EQ(first.rfind("{\"error\":\"", 0), 0u) << c.input << " -> " << first;
      EXPECT_NE(first.find(c.error), std::string::npos) << c.input << " -> " << first;
      EXPECT_NE(first.find("\"input\":\""), std::string::npos) << first;
      // The good deal after the bad one is still solved.
      const bool answered = std::string(options) == "--json"
                                ? run.lines.back() == kDealJson
                                : run.lines.back() == "  W    1   0   2   1   2";
      EXPECT_TRUE(answered) << c.input << " " << options << " -> " << run.lines.back();
    }
  }
}

// A full deal: East-West make one club, North-South can only go down one doubled in their best
// contracts; both East and West declare the par.
constexpr const char* kFullDeal =
    "N:AKT.J94.KJ42.T32 J98.K2.T96.AKJ87 Q63.QT6.A53.9654 7542.A8753.Q87.Q";

TEST(Table, FullDealBestContractsAndParInJson) {
  const CliRun run = Table({kFullDeal});
  const std::string best1NT = R"({"nv":{"contract":"1NT","tricks":6,"points":-100},)"
                              R"("v":{"contract":"1NT","tricks":6,"points":-200}})";
  const std::string best1C = R"({"nv":{"contract":"1C","tricks":7,"points":70},)"
                             R"("v":{"contract":"1C","tricks":7,"points":70}})";
  const std::string par = R"({"score":-70,"records":[)"
                          R"({"declarer":"W","contract":"1C","tricks":7,"points":70},)"
                          R"({"declarer":"E","contract":"1C","tricks":7,"points":70}]})";
  const std::string expected =
      std::string(R"({"deal":")") + kFullDeal + R"(","tricks":{)" +
      R"("N":{"NT":6,"S":5,"H":6,"D":6,"C":6},"E":{"NT":6,"S":6,"H":5,"D":5,"C":7},)" +
      R"("S":{"NT":6,"S":5,"H":6,"D":6,"C":6},"W":{"NT":6,"S":6,"H":5,"D":5,"C":7}},)" +
      R"("best":{"N":)" + best1NT + R"(,"E":)" + best1C + R"(,"S":)" + best1NT + R"(,"W":)" +
      best1C + R"(},"par":{"none":)" + par + R"(,"ns":)" + par + R"(,"ew":)" + par + R"(,"both":)" +
      par + "}}";
  EXPECT_EQ(run.lines, std::vector<std::string>{expected});
  EXPECT_EQ(run.status, 0);
}

TEST(Table, FullDealReadableCells) {
  const CliRun run = Table({kFullDeal}, "");
  const std::vector<std::string> expected = {
      kFullDeal,
      "      NT   S   H   D   C",
      "  N    6   5   6   6   6",
      "  E    6   6   5   5   7",
      "  S    6   5   6   6   6",
      "  W    6   6   5   5   7",
      "Best contracts, not vulnerable",
      "  N  1NT    6 tricks     -100 Pts  ",
      "  E  1C     7 tricks        70 Pts  ",
      "  S  1NT    6 tricks     -100 Pts  ",
      "  W  1C     7 tricks        70 Pts  ",
      "Best contracts, vulnerable",
      "  N  1NT    6 tricks     -200 Pts  ",
      "  E  1C     7 tricks        70 Pts  ",
      "  S  1NT    6 tricks     -200 Pts  ",
      "  W  1C     7 tricks        70 Pts  ",
      "Par",
      "  NV-NV  1C   OE     7 tricks     70 Pts  ",
      "  NV-V   1C   OE     7 tricks     70 Pts  ",
      "  V-NV   1C   OE     7 tricks     70 Pts  ",
      "  V-V    1C   OE     7 tricks     70 Pts  ",
  };
  EXPECT_EQ(run.lines, expected);
  EXPECT_EQ(run.status, 0);
}

TEST(Table, RejectsUnknownOptions) {
  EXPECT_EQ(Table({kDeal}, "--fast").status, 2);
}

TEST(Bench, SameNodeCountsOnEveryRun) {
  // End positions of the fixed deals keep the run short; the node counts are the search's
  // signature and must not depend on the run.
  const CliRun first = RunCli(KARVELTO_CLI, "bench --deals 3 --cards 4", {});
  const CliRun second = RunCli(KARVELTO_CLI, "bench --deals 3 --cards 4", {});
  ASSERT_EQ(first.status, 0);
  ASSERT_EQ(second.status, 0);
  ASSERT_EQ(first.lines.size(), second.lines.size());
  // Title, column heads, three deals, the total, tables per second, median and worst.
  ASSERT_EQ(first.lines.size(), 2u + 3u + 3u);
  // The columns are deal, nodes, milliseconds: compare all but the time, whose width varies
  // with the machine's load.
  const auto withoutTime = [](const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
    if (!words.empty()) words.pop_back();
    return words;
  };
  for (std::size_t i = 2; i <= 5; ++i) {
    EXPECT_EQ(withoutTime(first.lines[i]), withoutTime(second.lines[i])) << i;
  }
  EXPECT_EQ(first.lines[6].rfind("tables per second: ", 0), 0u) << first.lines[6];
  EXPECT_EQ(first.lines[7].rfind("per deal: median ", 0), 0u) << first.lines[7];
}

TEST(Bench, RejectsBadCounts) {
  for (const char* args : {"--deals 0", "--deals 1000", "--cards 14", "--cards", "--deals x"}) {
    EXPECT_EQ(RunCli(KARVELTO_CLI, std::string("bench ") + args, {}).status, 2) << args;
  }
}

}  // namespace
