// Every text that the program shows, in French or in English.
//
// Each sheet owns its own copy of a text even when two sheets show the same words, so that a
// sheet can be reworded without touching the others. The French set is the default: only the
// exact language word "anglais" selects English.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace karvelto {

struct LanguageTexts {
  // The words of a contract's result, picked by how the contract went.
  struct Score {
    // First index of `suffixes`: who declared and whether the contract made.
    static constexpr int kMadeByNorthSouth = 0;
    static constexpr int kMadeByEastWest = 1;
    static constexpr int kDownByNorthSouth = 2;
    static constexpr int kDownByEastWest = 3;
    // Second index of `suffixes`: the vulnerability and doubling of the points shown.
    static constexpr int kNotVulnerable = 0;
    static constexpr int kVulnerable = 1;
    static constexpr int kNotVulnerableDoubled = 2;
    static constexpr int kVulnerableDoubled = 3;

    std::string trickMade;   // after a count of 0 or 1
    std::string tricksMade;  // after a larger count
    std::string more;        // after the number of overtricks
    std::string justMade;
    std::string down;  // after the number of undertricks
    std::string suffixes[4][4];
  };

  // Home form
  std::string homeIdealTool;
  std::string homeContractsAndPar;
  std::string homeIntervene;
  std::string homeAnyContract;
  std::string homeAssessment;
  std::string homeLibrary;
  std::string homeDisagreements;
  std::string homeQuit;
  std::string homeEnter;

  // Hands entry sheet and files
  std::string entryCurrentPuzzle;
  std::string entryCurrentDeal;
  std::string entryEnterClubs;
  std::string entryEnterDiamonds;
  std::string entryEnterHearts;
  std::string entryEnterSpades;
  std::string entryOfSouth;
  std::string entryOfWest;
  std::string entryOfNorth;
  std::string entryOfEast;
  std::string entryOpenPbnFile;
  std::string entryEnterANumber;
  std::string entryInitialize;
  std::string entryAnalyze;
  std::string entrySetParameters;
  std::string entryValidate;
  std::string entryKindOfAnalysis;
  std::string entryDeal;
  std::string entryAboutPbn;
  std::string entryNavigateByDoubleClick;
  std::string entryCancel;
  std::string entryTitle;
  std::string entryCreatePbnFile;
  std::string entryCurrentFile;
  std::string entryReplaceFileQuestion;
  std::string entryCorruptedFile;
  std::string entryOnlyOneClick;
  std::string entryNotPbnButCurrentName;
  std::string entryFileAdded;
  std::string entryFileMissing;
  std::string entryFileNotWritten;
  std::string entryCardsPerPlayerQuestion;
  std::string entryNotPbnFile;
  std::string entryNoPbnFileOpen;
  std::string entryValidateFirst;
  std::string entryEnterDealNumber;
  std::string entryInstructions;
  std::string entryDealNumberPrefix;
  std::string entryEnterTheNumber;
  std::string entryConflictingSettings;
  std::string entryGenerationDone;
  std::string entryGenerationSizeRefused;
  std::string entryGenerationCountRefused;
  std::string entryDeals;
  std::string entryFileNameNoExtension;
  std::string entryPuzzles;
  std::string entryNumberOfDealsQuestion;
  std::string entryPuzzleSizeQuestion;
  std::string entryNumberOfPuzzlesQuestion;
  std::string entryPuzzleNotInFile;
  std::string entryDealNotInFile;
  std::string entryDealNameToSave;
  std::string entryPuzzleNameToSave;
  std::string entryFileName;
  std::string entryImpossibleHand;
  std::string entryInputError;
  std::string entryLoadCurrentFileHint;
  std::string entryValidateHint;
  std::string entryAnalyzeDealHint;
  std::string entryAnalyzePuzzleHint;
  std::string entryHelpHint;
  std::string entryClassicalDealsHint;
  std::string entryRandomNumberHint;
  std::string entrySetParametersHint;

  // Generator dialog
  std::string generatorReturn;
  std::string generatorInitialize;
  std::string generatorWestLetter;
  std::string generatorLengths;
  std::string generatorPoints;
  std::string generatorHcp;

  // Update check
  std::string updateDownloadDone;
  std::string updateCloseProgram;
  std::string updateRunSetup;
  std::string updateNewVersion;

  // Deal analysis sheet
  std::string analysisTitle;
  std::string analysisBestOfNorth;
  std::string analysisBestOfEast;
  std::string analysisBestOfSouth;
  std::string analysisBestOfWest;
  std::string analysisParOfDeal;
  std::string analysisChooseContract;
  std::string analysisWestDeclarer;
  std::string analysisWestColumn;
  std::string analysisNoTrumpRow;
  std::string analysisValidateContract;
  std::string analysisBeginning;
  std::string analysisNextCard;
  std::string analysisAutomaticPlay;
  std::string analysisInitialize;
  std::string analysisSave;
  std::string analysisQuit;
  std::string analysisUndoCard;
  std::string analysisAddDealQuestion;
  std::string analysisContractMakesIn;
  std::string analysisPercentOfDeals;
  std::string analysisChooseContractFirst;
  std::string analysisValidateContractFirst;
  std::string analysisAssessmentTitle;
  std::string analysisSampleSizePrompt;
  std::string analysisSampleSizeDefault;
  std::string analysisInitializeFirst;
  std::string analysisNumberOfCards;
  std::string analysisEnterNumberOfCards;
  std::string analysisNumberOfCardsDefault;
  std::string analysisPlayCardHint;
  std::string analysisTakeBackCardHint;
  std::string analysisBestContractHint;
  std::string analysisParHint;
  std::string analysisAutomaticPlayHint;
  std::string analysisChooseContractHint;
  std::string analysisAssessHint;
  std::string analysisPlayAnotherHint;
  std::string analysisShowDevilCardsHint;
  std::string analysisHelpHint;
  Score score;
  std::string analysisCorrectCard;
  std::string analysisWrongCardGives;
  // The table holds the next two pairs twice; each copy serves its own place on the sheet.
  std::string analysisLostTricksFirst;
  std::string analysisLostTricksSecond;
  std::string analysisLostOneTrickFirst;
  std::string analysisLostOneTrickSecond;
  std::string analysisSampleSizeHint;
  std::string analysisSeeRandomDealsHint;
  std::string analysisTypeCardHint;  // the keyboard's way to play a card

  // Both analysis sheets
  std::string bothSheetsAlreadySavedIn;
  std::string bothSheetsCreateNewFileQuestion;
  std::string bothSheetsMuteHint;
  std::string bothSheetsWillWin;

  // Trick words
  std::string trickWord;
  std::string tricksWord;

  // Puzzle analysis sheet
  std::string puzzleTitle;
  std::string puzzleUndoCard;
  std::string puzzleNextCard;
  std::string puzzleInitialize;
  std::string puzzleSave;
  std::string puzzleQuit;
  std::string puzzleHandToPlay;
  std::string puzzleTrump;
  std::string puzzleBeginning;
  std::string puzzleWestHandToPlay;
  std::string puzzleWestSeat;
  std::string puzzleNoTrump;
  std::string puzzleAddPuzzleQuestion;
  std::string puzzleSoundOnHint;
  std::string puzzleShowDevilCardsHint;
  std::string puzzleHideDevilCardsHint;
  std::string puzzleHelpHint;
  std::string puzzleTrickWord;
  std::string puzzleTricksWord;
  // The side that the projection speaks of, put before its number of tricks.
  std::string puzzleNorthSouthWillMake;
  std::string puzzleEastWestWillMake;
  std::string puzzleCorrectCard;
  std::string puzzleWrongCardGives;
  // Held twice, like the deal analysis sheet's.
  std::string puzzleLostOneTrickFirst;
  std::string puzzleLostOneTrickSecond;

  // Desktop program: what a desktop without a viewer or a long analysis needs said.
  std::string documentNotOpened;  // followed by the path of the document
  std::string pauseAbandon;
  std::string pauseAbandonHint;

  // Texts that the sheets compose in code rather than take from the table.
  std::vector<std::string> entryPbnMemo;   // lines of the memo about the PBN standard
  std::vector<std::string> generatorMemo;  // lines of the generator dialog's memo
  std::string entryCardImageHint;          // the same words in both languages
  std::string solverCreditHint;            // the logo button of the analysis sheets
};

// One row of the table: the field and its text in each language.
struct LanguageTextRow {
  std::string LanguageTexts::*field;
  std::string_view french;
  std::string_view english;
};

// The five words of a result; `Score` cannot be reached through a pointer to a member of
// LanguageTexts, so these rows name members of the nested structure.
struct ScoreWordRow {
  std::string LanguageTexts::Score::*field;
  std::string_view french;
  std::string_view english;
};

// One suffix of the points of a result, by its indexes in `Score::suffixes`.
struct ScoreSuffixRow {
  int outcome;
  int column;
  std::string_view french;
  std::string_view english;
};

// The rows in the order of the sheets, so that the texts can be checked against each other.
std::span<const LanguageTextRow> LanguageTextRows();
std::span<const ScoreWordRow> ScoreWordRows();
std::span<const ScoreSuffixRow> ScoreSuffixRows();

// Fills every text of `texts`: English when `languageWord` is exactly "anglais", French for
// any other word (the empty word included). Called at start-up and at each change of language.
void BuildLanguageTexts(LanguageTexts& texts, std::string_view languageWord);

}  // namespace karvelto
