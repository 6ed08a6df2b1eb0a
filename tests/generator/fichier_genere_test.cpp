// Generated PBN files: what they hold, what stops them and what they leave behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "generator/generateur.h"
#include "pbn/pbn_texte.h"

namespace karvelto {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder under the system temporary folder, named by process id and test
// name, so that concurrent runs do not share files.
class GeneratePbnFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("karvelto-generation-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removed first, so files left by an earlier run with the same name cannot affect the test.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    BuildLanguageTexts(english_, "anglais");
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Path(const char* name) const { return (folder_ / name).string(); }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  ResultatGeneration Generate(const std::string& path, int count, int size,
                              const TContraintes& bounds, std::uint64_t seed) {
    // GeneratePbnFile receives a local copy of the seed as its state, so the caller's seed stays
    // as it was.
    std::uint64_t state = seed;
    return GeneratePbnFile(path, count, size, bounds, state, english_);
  }

  fs::path folder_;
  LanguageTexts english_;
};

struct Board {
  int number = 0;
  DealTextResult deal;
};

// The Board and Deal tags of a file, in order, the deal read back.
std::vector<Board> Boards(const std::string& text) {
  // Captures the tag name and its quoted value; it is static, so the pattern is compiled only
  // once.
  static const std::regex tag("\\[(Board|Deal) \"([^\"]*)\"\\]");
  std::vector<Board> boards;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator();
       ++it) {
    if ((*it)[1] == "Board") {
      // A Board tag opens a new entry; a Deal tag found before any Board is ignored.
      boards.push_back({std::stoi((*it)[2]), {}});
    } else if (!boards.empty()) {
      boards.back().deal = ReadDealText((*it)[2].str());
    }
  }
  return boards;
}

// The file the boards should make, nothing between or after them.
std::string FileOf(const std::vector<Board>& boards) {
  std::string text;
  // Rebuilds the expected text board by board; comparing it with the whole file proves that
  // nothing else was written.
  for (const Board& b : boards)
    text += BoardFichierUnique(b.number, ValeurDeal(b.deal.masks, false));
  return text;
}

TEST_F(GeneratePbnFileTest, ThreePuzzlesOfTwoCards) {
  const std::string path = Path("puzzles.pbn");
  // Three boards of two cards a hand, with no bounds and seed 17.
  const ResultatGeneration r = Generate(path, 3, 2, TContraintes{}, 17);
  EXPECT_EQ(r.issue, IssueGeneration::kTerminee);
  EXPECT_EQ(r.boardsEcrits, 3);
  EXPECT_EQ(r.message, " File generation completed");
  const std::string text = Read(path);
  const std::vector<Board> boards = Boards(text);
  ASSERT_EQ(boards.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(boards[i].number, i + 1);
    ASSERT_TRUE(boards[i].deal.ok()) << boards[i].deal.message;
    EXPECT_EQ(boards[i].deal.cardsPerHand, 2);
  }
  EXPECT_EQ(text, FileOf(boards));
}

TEST_F(GeneratePbnFileTest, EveryBoardSatisfiesTheBounds) {
  TContraintes bounds;
  bounds.hcpMin[kNord] = 12;
  bounds.longueurMin[kNord][kCoeur] = 5;
  bounds.pointsMax[kEst][kPique] = 0;
  const std::string path = Path("deals.pbn");
  ASSERT_EQ(Generate(path, 25, 13, bounds, 4).issue, IssueGeneration::kTerminee);
  const std::vector<Board> boards = Boards(Read(path));
  ASSERT_EQ(boards.size(), 25u);
  for (const Board& b : boards) {
    ASSERT_TRUE(b.deal.ok()) << b.number;
    EXPECT_EQ(b.deal.cardsPerHand, 13);
    EXPECT_TRUE(SatisfiesConstraints(bounds, b.deal.masks)) << b.number;
  }
}

// South's 28 points come up about once in 50,001 deals: with this seed the first two boards are
// dealt and the third is not. The file keeps the two, and nothing of the third.
TEST_F(GeneratePbnFileTest, ConflictingBoundsKeepOnlyTheFinishedBoards) {
  constexpr std::uint64_t kSeedTwoThenConflict = 2;
  TContraintes bounds;
  bounds.hcpMin[kSud] = 28;
  const std::string path = Path("strong.pbn");
  // Five boards are asked for, so the run stops on the third, with two written.
  const ResultatGeneration r = Generate(path, 5, 13, bounds, kSeedTwoThenConflict);
  EXPECT_EQ(r.issue, IssueGeneration::kParametresContradictoires);
  EXPECT_EQ(r.message, " Conflicting settings ");
  EXPECT_EQ(r.boardsEcrits, 2);
  const std::string text = Read(path);
  const std::vector<Board> boards = Boards(text);
  ASSERT_EQ(boards.size(), 2u);
  for (const Board& b : boards) EXPECT_TRUE(SatisfiesConstraints(bounds, b.deal.masks));
  EXPECT_EQ(text, FileOf(boards)) << "no line of the third board";
}

TEST_F(GeneratePbnFileTest, ImpossibleFirstBoardLeavesTheTargetAsItWas) {
  TContraintes bounds;
  // Nine plus five spades cannot be dealt, so even the first board fails.
  bounds.longueurMin[kSud][kPique] = 9;
  bounds.longueurMin[kNord][kPique] = 5;
  const std::string absent = Path("nine-and-five.pbn");
  const ResultatGeneration r = Generate(absent, 3, 13, bounds, 1);
  EXPECT_EQ(r.issue, IssueGeneration::kParametresContradictoires);
  EXPECT_EQ(r.message, " Conflicting settings ");
  EXPECT_EQ(r.boardsEcrits, 0);
  EXPECT_FALSE(fs::exists(absent)) << "no file of no boards";

  const std::string existing = Path("earlier.pbn");
  std::ofstream(existing) << "boards of an earlier run";
  // The same impossible run aimed at an existing file must leave its content untouched.
  Generate(existing, 3, 13, bounds, 1);
  EXPECT_EQ(Read(existing), "boards of an earlier run");
  // Only earlier.pbn remains: the absent target was not created and no temporary file is left.
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("")), fs::directory_iterator()), 1)
      << "no temporary file left behind";
}

TEST_F(GeneratePbnFileTest, RefusalsLeaveTheTargetAsItWas) {
  const std::string path = Path("kept.pbn");
  std::ofstream(path) << "left alone";
  const struct {
    int count, size;
    IssueGeneration issue;
    const char* message;
  } cases[] = {
      {3, 0, IssueGeneration::kTailleRefusee, " Generated hands hold 1 to 13 cards"},
      {3, 14, IssueGeneration::kTailleRefusee, " Generated hands hold 1 to 13 cards"},
      {0, 13, IssueGeneration::kNombreRefuse, " The number of boards must be at least 1"},
      {-2, 5, IssueGeneration::kNombreRefuse, " The number of boards must be at least 1"},
  };
  for (const auto& k : cases) {
    const ResultatGeneration r = Generate(path, k.count, k.size, TContraintes{}, 1);
    EXPECT_EQ(r.issue, k.issue) << k.count << " x " << k.size;
    EXPECT_EQ(r.message, k.message) << k.count << " x " << k.size;
    EXPECT_EQ(Read(path), "left alone");
  }
  // The parent folder does not exist and must not be created by the failed write.
  const ResultatGeneration r = Generate(Path("missing/out.pbn"), 1, 13, TContraintes{}, 1);
  EXPECT_EQ(r.issue, IssueGeneration::kEcritureImpossible);
  EXPECT_FALSE(r.message.empty());
  EXPECT_FALSE(fs::exists(Path("missing")));
}

TEST_F(GeneratePbnFileTest, FromTheProgramStateWithItsBoundsAndLanguage) {
  VariablesGlobales vg;
  InitialiseVariablesGlobales(vg);
  vg.contraintes.longueurMin[kOuest][kTrefle] = 6;
  const std::string path = Path("from-state.pbn");
  // This overload takes its bounds from vg.contraintes and its texts from the state; after
  // initialisation the message comes out in French.
  const ResultatGeneration r = GeneratePbnFile(vg, path, 4, 13);
  EXPECT_EQ(r.issue, IssueGeneration::kTerminee);
  EXPECT_EQ(r.message, " Génération du fichier terminée");
  const std::vector<Board> boards = Boards(Read(path));
  ASSERT_EQ(boards.size(), 4u);
  for (const Board& b : boards) EXPECT_TRUE(SatisfiesConstraints(vg.contraintes, b.deal.masks));
}

}  // namespace
}  // namespace karvelto
