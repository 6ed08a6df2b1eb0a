// `karvelto-cli solve` as a user runs it: lines in, JSON lines out, faults reported in place.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct SolveRun {
  std::string out;
  int status;
};

SolveRun RunSolve(const std::string& input, const std::string& options = "") {
  static int serial = 0;
  const auto file = std::filesystem::temp_directory_path() /
                    ("karvelto-solve-test-" + std::to_string(::getpid()) + "-" +
                     std::to_string(++serial) + ".txt");
  std::ofstream(file) << input;
  const std::string command =
      std::string(KARVELTO_CLI) + " solve " + options + " '" + file.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  SolveRun run{"", -1};
  for (int c; (c = std::fgetc(pipe)) != EOF;) run.out += static_cast<char>(c);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::filesystem::remove(file);
  return run;
}

TEST(Solve, ValuesEveryLegalCardHighestFirst) {
  // North's A-K-2 of spades against Q-J-T in East: whatever North leads, East's ten wins the
  // third round, and each of the three cards is listed on its own.
  const SolveRun run = RunSolve("N:AK2... QJT... 543... 876... N N\n");
  EXPECT_EQ(run.out, "{\"toplay\":\"N\",\"cards\":{\"SA\":2,\"SK\":2,\"S2\":2}}\n");
  EXPECT_EQ(run.status, 0);
}

TEST(Solve, TrickModeAndCardsOnTheTable) {
  // West has led the nine of hearts; North, second to play, holds the jack of hearts and must
  // follow with it.
  const std::string line = "N:K2.J..5 A8.3.4. .AK.J.2 Q3...T S W H9\n";
  const SolveRun cards = RunSolve(line);
  EXPECT_EQ(cards.out.rfind("{\"toplay\":\"N\",\"cards\":{\"HJ\":", 0), 0u) << cards.out;
  const SolveRun tricks = RunSolve(line, "--trick");
  EXPECT_EQ(tricks.out.rfind("{\"toplay\":\"N\",\"tricks\":", 0), 0u) << tricks.out;
  EXPECT_EQ(tricks.status, 0);
}

TEST(Solve, SkipsBlankAndCommentLines) {
  const SolveRun run = RunSolve("\n# a comment\n   \nN:A... K... Q... J... N S\r\n");
  EXPECT_EQ(run.out, "{\"toplay\":\"S\",\"cards\":{\"SQ\":1}}\n");
  EXPECT_EQ(run.status, 0);
}

TEST(Solve, ReportsEachFaultInPlaceAndExitsWithOne) {
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"N:AK... Q... J... T... N S", "wrong card counts"},
      {"N:A... A... Q... J... N S", "is in both"},
      {"N:A... K... Q... J... X S", "unknown strain"},
      {"N:A... K... Q... J... N Z", "unknown leader"},
      {"N:A... K... Q... J... N S SA", "on the table and in a hand"},
      {"N:A.2.. K.5.. .4.. J... N S S9 H3", "revoke"},
      {"N:A... K... Q... J... N S S9 S9", "on the table twice"},
      {"N:A... K... Q... J... N S Z9", "is not a card"},
      {"N:AZ... K... Q... J... N S", "rank"},
      {"N:A... K...", "expected DEAL STRAIN LEADER"},
      {"N:... ... ... ... N S", "no cards"},
  };
  for (const Case& c : cases) {
    const SolveRun run = RunSolve(std::string(c.line) + "\nN:A... K... Q... J... N S\n");
    EXPECT_EQ(run.status, 1) << c.line;
    const auto firstLine = run.out.substr(0, run.out.find('\n'));
    EXPECT_EQ(firstLine.rfind("{\"error\":\"", 0), 0u) << c.line << " -> " << firstLine;
    EXPECT_NE(firstLine.find(c.error), std::string::npos) << c.line << " -> " << firstLine;
    EXPECT_NE(firstLine.find(std::string("\"input\":\"") + c.line + "\""), std::string::npos)
        << firstLine;
    // The good line after the bad one is still answered.
    EXPECT_NE(run.out.find("{\"toplay\":\"S\""), std::string::npos) << c.line;
  }
}

}  // namespace
