// `karvelto-cli assess` as a user runs it: tiny samples of full deals, since each one is solved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "cli_run.h"
#include "model/deal.h"

namespace {

using karvelto::testing::CliRun;
using karvelto::testing::RunCli;

// North-South's hands; East-West's are dealt at random.
constexpr const char* kDeal =
    "N:AKT.J94.KJ42.T32 J98.K2.T96.AKJ87 Q63.QT6.A53.9654 7542.A8753.Q87.Q";

// NUMBER_OF_PROCESSORS is set only around the child's run, then unset rather than restored to any
// earlier value.
CliRun Assess(const std::string& options, const char* processors = "1") {
  ::setenv("NUMBER_OF_PROCESSORS", processors, 1);
  // The deal is quoted because its four hands are separated by spaces.
  CliRun run = RunCli(KARVELTO_CLI, "assess '" + std::string(kDeal) + "' " + options, {});
  ::unsetenv("NUMBER_OF_PROCESSORS");
  return run;
}

TEST(Assess, JsonSameForOneOrTwoWorkersAndConsistent) {
  const std::string options = "--declarer S --contract 1NT --samples 3 --seed 11 --json --list";
  const CliRun one = Assess(options, "1");
  // With the same seed, 1 and 4 workers must print identical lines, so neither the sampled deals
  // nor their order may depend on how the work is split.
  const CliRun two = Assess(options, "4");
  ASSERT_EQ(one.status, 0);
  ASSERT_EQ(one.lines.size(), 1u);
  EXPECT_EQ(two.lines, one.lines);
  EXPECT_EQ(two.status, 0);

  const std::string& json = one.lines[0];
  std::smatch m;
  // The regex fixes the order of the JSON fields and gives the interval bounds one decimal place;
  // the groups are made, percent, histogram body, the two bounds and the deal list.
  ASSERT_TRUE(std::regex_match(
      json, m,
      std::regex(R"(\{"samples":3,"made":(\d+),"percent":(\d+),"histogram":\{(.*)\},)"
                 R"("interval95":\[(\d+\.\d),(\d+\.\d)\],"deals":\[(.*)\]\})")))
      << json;
  const int made = std::stoi(m[1]);
  // Percent uses integer division: 2 deals made out of 3 gives 66, not 67.
  EXPECT_EQ(std::stoi(m[2]), made * 100 / 3);
  EXPECT_LE(std::stod(m[4]), 100.0 * made / 3);
  // The interval must contain the observed rate 100 × made / 3.
  EXPECT_GE(std::stod(m[5]), 100.0 * made / 3);

  // Every listed deal keeps North-South's hands and counts in the histogram.
  const karvelto::DealTextResult given = karvelto::ReadDealText(kDeal);
  const std::string deals = m[6];
  const std::regex entry(R"re(\{"deal":"([^"]+)","tricks":(\d+)\})re");
  int listed = 0, makes = 0;
  std::vector<int> histogram(14, 0);
  for (auto it = std::sregex_iterator(deals.begin(), deals.end(), entry);
       it != std::sregex_iterator(); ++it) {
    const karvelto::DealTextResult deal = karvelto::ReadDealText((*it)[1].str());
    ASSERT_TRUE(deal.ok()) << (*it)[1];
    EXPECT_EQ(deal.masks[karvelto::kNord], given.masks[karvelto::kNord]);
    EXPECT_EQ(deal.masks[karvelto::kSud], given.masks[karvelto::kSud]);
    const int tricks = std::stoi((*it)[2]);
    ++histogram[tricks];
    // In this test the contract is 1NT, so it makes with 7 or more tricks.
    makes += tricks >= 7;
    ++listed;
  }
  EXPECT_EQ(listed, 3);
  EXPECT_EQ(makes, made);
  std::string expected;
  for (int t = 0; t <= 13; ++t) {
    if (histogram[t] == 0) continue;
    // Rebuilds the histogram from the listed deals in ascending trick order, leaving out zero
    // counts; one deal with 7 tricks and two with 8 give "7":1,"8":2.
    expected += (expected.empty() ? "\"" : ",\"") + std::to_string(t) +
                "\":" + std::to_string(histogram[t]);
  }
  EXPECT_EQ(m[3], expected);
}

TEST(Assess, TextWithTheListOfDeals) {
  const CliRun run = Assess("--declarer N --contract 2H --samples 2 --seed 3 --list");
  ASSERT_EQ(run.status, 0);
  ASSERT_GE(run.lines.size(), 6u);
  EXPECT_EQ(run.lines[0], "Contract 2H by North, 2 random deals, seed 3");
  EXPECT_TRUE(std::regex_match(run.lines[1],
                               std::regex(R"( The contract makes in (0|50|100)% of the deals)")))
      << run.lines[1];
  EXPECT_EQ(run.lines[2], "Tricks  Deals");
  const auto summary = std::find(run.lines.begin(), run.lines.end(), " A. Summary dislay");
  ASSERT_NE(summary, run.lines.end());
  // Lines are found relative to the summary heading: the Wilson interval sits two lines above it,
  // and the first listed deal (number, four hands, tricks) two lines below.
  EXPECT_TRUE(std::regex_match(*(summary - 2), std::regex(R"(95% Wilson score interval .*)")));
  EXPECT_TRUE(std::regex_match(*(summary + 2), std::regex(R"(     1  \S+ - \S+ - \S+ - \S+ +\d+)")))
      << *(summary + 2);
  EXPECT_NE(std::find(run.lines.begin(), run.lines.end(), " B. Classical display"),
            run.lines.end());
}

TEST(Assess, BadArgumentsExitWithTwoBeforeSolving) {
  // Each case must exit with 2 and print nothing on standard output: no level or an unknown
  // strain, a sample count of zero, a negative, non-numeric or above the cap, a bad or missing
  // seat, a bad seed, an unknown option or an extra word.
  const char* cases[] = {
      "--declarer S --contract 4S --samples 0",
      "--declarer S --contract 4S --samples -3",
      "--declarer S --contract 4S --samples many",
      "--declarer S --contract 4S --samples 100001",
      "--declarer S --contract 8S",
      "--declarer S --contract 4X",
      "--declarer S --contract S",
      "--declarer Q --contract 4S",
      "--contract 4S",
      "--declarer S",
      "--declarer S --contract 4S --seed -1",
      "--declarer S --contract 4S --seed",
      "--declarer S --contract 4S --fast",
      "--declarer S --contract 4S extra",
  };
  for (const char* options : cases) {
    const CliRun run = Assess(options);
    EXPECT_EQ(run.status, 2) << options;
    EXPECT_TRUE(run.lines.empty()) << options;
  }
  const CliRun noDeal = RunCli(KARVELTO_CLI, "assess --declarer S --contract 4S", {});
  EXPECT_EQ(noDeal.status, 2);
  const CliRun badDeal = RunCli(KARVELTO_CLI, "assess 'N:AKX... ' --declarer S --contract 4S", {});
  EXPECT_EQ(badDeal.status, 2);
  // East-West's hands left empty: fine for North or South, not for East.
  const std::string northSouth = "'N:AKT.J94.KJ42.T32 ... Q63.QT6.A53.9654 ...'";
  const CliRun east =
      RunCli(KARVELTO_CLI, "assess " + northSouth + " --declarer E --contract 4S", {});
  EXPECT_EQ(east.status, 2);
}

TEST(Assess, HelpOnStandardOutput) {
  const CliRun run = RunCli(KARVELTO_CLI, "assess --help", {});
  EXPECT_EQ(run.status, 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines[0], "Usage: karvelto-cli assess DEAL --declarer SEAT --contract CONTRACT");
}

}  // namespace
