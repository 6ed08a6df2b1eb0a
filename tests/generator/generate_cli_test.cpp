// `karvelto-cli generate` as a user runs it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "generator/generateur.h"
#include "run_cli.h"

namespace karvelto {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;
using testing::RunCli;

// Each test works in its own folder under the system temporary directory, named from the process
// id and the test's name, so concurrent test processes and different tests never share output
// files.
class GenerateCli : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("karvelto-generate-cli-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Path(const char* name) const { return (folder_ / name).string(); }

  // `generate FILE OPTIONS`, standard error left out.
  static CliRun Generate(const std::string& file, const std::string& options) {
    // The output path is single-quoted for the shell, and standard error goes to /dev/null, so
    // run.lines holds only what the command prints on standard output.
    return RunCli(KARVELTO_CLI, "generate '" + file + "' " + options + " 2>/dev/null", {});
  }

  // Reads the whole file as raw bytes, so the comparisons between runs are exact.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path folder_;
};

// The Deal values of a file, read back, checking that boards are numbered 1, 2, ...
std::vector<DealTextResult> Deals(const std::string& text) {
  // Group 1 captures the tag name and group 2 its quoted value, so [Board "3"] gives "Board" and
  // "3".
  static const std::regex tag("\\[(Board|Deal) \"([^\"]*)\"\\]");
  std::vector<DealTextResult> deals;
  int boards = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator();
       ++it) {
    if ((*it)[1] == "Board") {
      // The counter is bumped before the comparison, so the first Board tag must read "1", the
      // next "2", and so on.
      EXPECT_EQ((*it)[2], std::to_string(++boards));
    } else {
      // Each Deal value is read with the default hand sizes, so it must hold four equal hands; a
      // failed read still goes into the list, and callers check ok() on it.
      deals.push_back(ReadDealText((*it)[2].str()));
    }
  }
  EXPECT_EQ(deals.size(), static_cast<std::size_t>(boards));
  return deals;
}

TEST_F(GenerateCli, EveryBoardSatisfiesTheBounds) {
  const std::string file = Path("bounded.pbn");
  // Lower-case letters are accepted, as in n:h for North hearts; upper ends of 13 cards and 10
  // points need no setting in bounds below because they are the defaults.
  const CliRun run = Generate(file,
                              "--count 30 --seed 11 --hcp S=15-17 --length S:S=5-13 "
                              "--points n:h=4-10 --length W:C=0-2 --hcp E=0-9");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.lines, std::vector<std::string>{" File generation completed"});
  TContraintes bounds;
  bounds.hcpMin[kSud] = 15;
  bounds.hcpMax[kSud] = 17;
  bounds.longueurMin[kSud][kPique] = 5;
  bounds.pointsMin[kNord][kCoeur] = 4;
  bounds.longueurMax[kOuest][kTrefle] = 2;
  bounds.hcpMax[kEst] = 9;
  const std::vector<DealTextResult> deals = Deals(Read(file));
  ASSERT_EQ(deals.size(), 30u);
  for (const DealTextResult& d : deals) {
    ASSERT_TRUE(d.ok()) << d.message;
    EXPECT_EQ(d.cardsPerHand, 13);
    EXPECT_TRUE(SatisfiesConstraints(bounds, d.masks)) << WriteDealText(d.masks);
  }
}

TEST_F(GenerateCli, TheSeedFixesTheFile) {
  const std::string a = Path("a.pbn"), b = Path("b.pbn"), c = Path("c.pbn");
  // The first two runs differ only in option order and the third only in its seed, so equal and
  // unequal files show what fixes the output.
  ASSERT_EQ(Generate(a, "--count 4 --size 6 --seed 99").status, 0);
  ASSERT_EQ(Generate(b, "--seed 99 --size 6 --count 4").status, 0);
  ASSERT_EQ(Generate(c, "--count 4 --size 6 --seed 100").status, 0);
  EXPECT_EQ(Read(a), Read(b));
  EXPECT_NE(Read(a), Read(c));
  const std::vector<DealTextResult> deals = Deals(Read(a));
  ASSERT_EQ(deals.size(), 4u);
  for (const DealTextResult& d : deals) EXPECT_EQ(d.cardsPerHand, 6);

  // The seed is the generator's state, as in the program: seed 12345 deals the same first deal.
  ASSERT_EQ(Generate(a, "--count 1 --seed 12345").status, 0);
  // This is the deal GoldenDeals in the library tests pins for seed 12345 and default bounds.
  EXPECT_NE(Read(a).find("[Deal \"N:96.AK82.KQ732.K8 KQ.JT653.985.AQ3 A54.7.AJT64.T642 "
                         "JT8732.Q94..J975\"]"),
            std::string::npos);
}

// Without --seed the clock seeds the generator; the seed it took, given back, gives the same
// file.
TEST_F(GenerateCli, AClockSeedIsShownAndReproducible) {
  const std::string a = Path("clock.pbn"), b = Path("again.pbn");
  // 2>&1 folds standard error into the captured lines, so the seed line is captured whichever
  // stream carries it.
  const CliRun run = RunCli(KARVELTO_CLI, "generate '" + a + "' --count 2 2>&1", {});
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 2u);
  const std::string prefix = "karvelto-cli generate: seed ";
  ASSERT_EQ(run.lines[0].rfind(prefix, 0), 0u) << run.lines[0];
  // The text after the prefix is the seed itself, passed back as --seed.
  ASSERT_EQ(Generate(b, "--count 2 --seed " + run.lines[0].substr(prefix.size())).status, 0);
  EXPECT_EQ(Read(a), Read(b));
}

TEST_F(GenerateCli, ConflictingBoundsExitWithOne) {
  // None of these can be met: 9 plus 5 spades is 14 of a 13-card suit, a range of 30 to 20 is
  // empty, and four hands of 20 HCP need 80 of the deck's 40.
  for (const char* bounds : {"--length S:S=9-13 --length N:S=5-13", "--hcp N=30-20",
                             "--hcp N=20-40 --hcp E=20-40 --hcp S=20-40 --hcp W=20-40"}) {
    const std::string file = Path("conflict.pbn");
    const CliRun run = Generate(file, std::string("--count 2 --seed 5 ") + bounds);
    EXPECT_EQ(run.status, 1) << bounds;
    EXPECT_EQ(run.lines, std::vector<std::string>{" Conflicting settings "}) << bounds;
    EXPECT_TRUE(Deals(Read(file)).empty()) << bounds;
  }
}

TEST_F(GenerateCli, BadArgumentsExitWithTwoAndWriteNothing) {
  const std::string file = Path("never.pbn");
  // Refused: no --count, a count that is zero, negative, not a number or missing, --size outside 1
  // to 13, a negative seed or 2^64, a bad seat or suit letter, a range with no upper end or past
  // 40 HCP, 13 cards or 10 points, two seats at once, an unknown option and a second output file.
  const char* cases[] = {
      "",
      "--seed 3",
      "--count 0",
      "--count -1",
      "--count 2x",
      "--count",
      "--count 2 --size 14",
      "--count 2 --size 0",
      "--count 2 --seed -1",
      "--count 2 --seed 18446744073709551616",
      "--count 2 --hcp X=1-2",
      "--count 2 --hcp N=5",
      "--count 2 --hcp N=0-41",
      "--count 2 --hcp NS=0-20",
      "--count 2 --length N:S=0-14",
      "--count 2 --length N:X=0-4",
      "--count 2 --length NS=1-2",
      "--count 2 --points N:S=0-11",
      "--count 2 --points N:S=-1-4",
      "--count 2 --verbose",
      "--count 2 other.pbn",
  };
  for (const char* options : cases) {
    const CliRun run = Generate(file, options);
    EXPECT_EQ(run.status, 2) << options;
    EXPECT_TRUE(run.lines.empty()) << options;
    EXPECT_FALSE(fs::exists(file)) << options;
  }
  // Without a file name the first argument is --count, and the command still exits with 2.
  EXPECT_EQ(RunCli(KARVELTO_CLI, "generate --count 2 2>/dev/null", {}).status, 2)
      << "no output file";
  // A path inside a folder that does not exist cannot be written, which also exits with 2.
  EXPECT_EQ(Generate(Path("missing/out.pbn"), "--count 2").status, 2) << "unwritable";
}

TEST_F(GenerateCli, Help) {
  const CliRun run = RunCli(KARVELTO_CLI, "generate --help", {});
  EXPECT_EQ(run.status, 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines[0], "Usage: karvelto-cli generate OUT.pbn --count N [--size H] [--seed S]");
}

}  // namespace
}  // namespace karvelto
