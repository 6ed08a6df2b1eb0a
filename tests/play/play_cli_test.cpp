// `karvelto-cli play` as a user runs it: arguments, commands in, one answer a command out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"

namespace karvelto::testing {
namespace {

// One spade a hand, in the order North, East, South, West: North SA, East SK, South SQ, West SJ.
// The single quotes keep the deal one shell argument.
constexpr const char* kOneCard = "'N:A... K... Q... J...'";
// Each hand holds one whole suit: North clubs, East diamonds, South spades, West hearts. With West
// declaring 7C, North leads and ruffs every trick.
constexpr const char* kOneSuitEach =
    "'N:...AKQJT98765432 ..AKQJT98765432. AKQJT98765432... .AKQJT98765432..'";

// The commands go to standard input.
CliRun RunPlay(const std::string& options, const std::vector<std::string>& commands) {
  return RunCli(KARVELTO_CLI, "play " + options + " <",
                commands.empty() ? std::vector<std::string>{""} : commands);
}

TEST(PlayCli, EveryCommandShowsThePosition) {
  const CliRun run = RunPlay(std::string("--json --puzzle ") + kOneCard + " --leader S --strain N",
                             {"SQ", "devil", "next", "SA", "SK"});
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 6u);
  // The first line answers no command. It is the position as loaded, with South's only card SQ
  // worth the 1 trick North-South can make.
  EXPECT_EQ(run.lines[0],
            "{\"command\":\"validate\",\"played\":null,\"judgement\":null,\"picture\":\"sensTapis."
            "bmp\",\"sound\":null,\"projection\":\" North-South will make 1 trick\",\"toplay\":"
            "\"S\",\"cards\":{\"SQ\":1},\"devil\":[],\"cardsPlayed\":0,\"won\":{\"declarer\":0,"
            "\"defence\":0},\"result\":[]}");
  EXPECT_EQ(run.lines[1],
            "{\"command\":\"SQ\",\"played\":\"SQ\",\"judgement\":\"Correct Card\",\"picture\":"
            "\"GoodMove.bmp\",\"sound\":null,\"projection\":\" North-South will make 1 trick\","
            "\"toplay\":\"W\",\"cards\":{\"SJ\":0},\"devil\":[],\"cardsPlayed\":1,\"won\":{"
            "\"declarer\":0,\"defence\":0},\"result\":[]}");
  // `devil` plays nothing. It only shows the hidden hand's cards, here West's SJ.
  EXPECT_NE(run.lines[2].find("\"played\":null"), std::string::npos) << run.lines[2];
  EXPECT_NE(run.lines[2].find("\"devil\":[\"SJ\"]"), std::string::npos) << run.lines[2];
  // The card that `next` chooses comes back with no judgement, unlike a card typed by the user.
  EXPECT_NE(run.lines[3].find("\"played\":\"SJ\",\"judgement\":null"), std::string::npos)
      << run.lines[3];
  // After the fourth card the trick is settled. North's SA wins it for North-South, nothing is
  // left to play, and a puzzle shows no result text.
  EXPECT_NE(run.lines[5].find("\"toplay\":null,\"cards\":{},\"devil\":[],\"cardsPlayed\":4,"
                              "\"won\":{\"declarer\":1,\"defence\":0},\"result\":[]"),
            std::string::npos)
      << run.lines[5];
}

TEST(PlayCli, RefusedCommandsSayWhyAndChangeNothing) {
  const CliRun run =
      RunPlay(std::string("--json ") + kOneSuitEach + " --declarer W --contract 7C",
              {"SA", "CA", "CA", "C2", "HA", "auto x", "jump", "next", "quit", "next"});
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> errors = {
      "{\"command\":\"SA\",\"error\":\"SA is not in the hand on move (N)\"}",
      "",
      "{\"command\":\"CA\",\"error\":\"CA has already been played\"}",
      "{\"command\":\"C2\",\"error\":\"C2 is not in the hand on move (E)\"}",
      "{\"command\":\"HA\",\"error\":\"HA is not in the hand on move (E)\"}",
      "{\"command\":\"auto x\",\"error\":\"'auto' needs a whole number of cards\"}",
      "{\"command\":\"jump\",\"error\":\"unknown command (a card such as SA, next, auto N, undo, "
      "begin, devil or quit)\"}",
  };
  // The first 1 is the opening line and the last 1 is the answer to the first `next`. The `next`
  // after `quit` is never read.
  ASSERT_EQ(run.lines.size(), 1 + errors.size() + 1);  // nothing after quit
  for (std::size_t i = 0; i < errors.size(); ++i) {
    // An empty entry is the accepted CA, whose answer is a full position and is not compared here.
    if (!errors[i].empty()) {
      EXPECT_EQ(run.lines[1 + i], errors[i]);
    }
  }
  // Only CA and the card from `next` were played, so none of the refused commands moved the game
  // on.
  EXPECT_NE(run.lines.back().find("\"cardsPlayed\":2"), std::string::npos) << run.lines.back();
}

TEST(PlayCli, AutomaticPlayToTheEndShowsTheResult) {
  const CliRun run = RunPlay(std::string(kOneSuitEach) + " --declarer W --contract 7C --lang fr",
                             {"auto 50", "auto 60"});
  ASSERT_EQ(run.status, 0);
  std::string out;
  for (const std::string& line : run.lines) out += line + "\n";
  EXPECT_NE(out.find("auto 60\n  played: H2\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  projection: Est-Ouest feront 0 levée\n"), std::string::npos) << out;
  // `auto 60` asks for more cards than remain, yet the play simply stops at 52. North ruffs all 13
  // tricks, so the declaring side takes none.
  EXPECT_NE(out.find("cards played: 52, tricks: declaring side 0, defence 13"), std::string::npos)
      << out;
  // Thirteen undertricks at 50 each, non-vulnerable, give 650 points to the defenders.
  EXPECT_NE(out.find("         0 Levée réalisée 13 de chute\n"
                     "       650 points pour Nord-Sud (E-O NV)\n"),
            std::string::npos)
      << out;
}

TEST(PlayCli, BadArgumentsExitWithTwo) {
  // These cases are in order: a contract without a declarer, a declarer without a contract, level
  // 8, an unknown seat, a one-card deal played as a contract, a puzzle without a strain, an
  // unsupported language, only three hands, and no deal at all.
  const std::vector<std::string> cases = {
      std::string(kOneSuitEach) + " --contract 3NT",
      std::string(kOneSuitEach) + " --declarer S",
      std::string(kOneSuitEach) + " --declarer S --contract 8NT",
      std::string(kOneSuitEach) + " --declarer X --contract 3NT",
      std::string(kOneCard) + " --declarer S --contract 3NT",
      std::string("--puzzle ") + kOneCard + " --leader S",
      std::string("--puzzle ") + kOneCard + " --leader S --strain N --lang de",
      "'N:A... K... Q...' --declarer S --contract 3NT",
      "--declarer S --contract 3NT",
  };
  for (const std::string& c : cases) {
    // Standard error is thrown away, so `lines` holds standard output only, which must stay empty.
    const CliRun run = RunPlay(c + " 2>/dev/null", {});
    EXPECT_EQ(run.status, 2) << c;
    EXPECT_TRUE(run.lines.empty()) << c;
  }
  const CliRun help = RunCli(KARVELTO_CLI, "play --help", {});
  EXPECT_EQ(help.status, 0);
  ASSERT_FALSE(help.lines.empty());
  // `rfind` with position 0 tests whether the first line starts with the usage text.
  EXPECT_EQ(help.lines[0].rfind("Usage: karvelto-cli play", 0), 0u);
}

}  // namespace
}  // namespace karvelto::testing
