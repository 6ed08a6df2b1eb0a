/*
 * Builds every shown text from constant tables in which each row pairs a pointer to a member of
 * LanguageTexts, or of its nested Score, with a French and an English string. BuildLanguageTexts
 * reads the language word once. It then walks the three tables in turn and writes the chosen side
 * of each row into the caller's object, through the row's member pointer or, for the point
 * suffixes, through the row's two indexes. The memos are kept as arrays of lines and are copied
 * into vectors, and two single texts are set outside the tables. The tables are constant and local
 * to this file, and the three accessor functions hand out read-only views of them in row order.
 * The only state written is the LanguageTexts that the caller passes.
 */
#include "text/language_texts.h"

namespace karvelto {
namespace {

using Score = LanguageTexts::Score;

// The test is operator== on string_view, so the match is exact and case-sensitive. A word that
// differs in case, or has a leading or trailing space, does not select English and leaves every
// text French.
constexpr std::string_view kEnglishWord = "anglais";

// One row a line, French then English, so that a reader can check one against the other.
// clang-format off
constexpr LanguageTextRow kLanguageTextRows[] = {
    // Home form
    {&LanguageTexts::homeIdealTool, "Karvelto, outil idéal de debriefing, permet l'étude complète et détaillée d'une donne de bridge", "Karvelto is the ideal debriefing tool for the precise study of any bridge deal"},
    {&LanguageTexts::homeContractsAndPar, "Karvelto fournit l'ensemble des contrats de chaque joueur et le Par de la donne", "Karvelto provides the entire set of contracts for each player and Par for the deal"},
    {&LanguageTexts::homeIntervene, "Karvelto vous permet d'intervenir dans le cours de toutes les parties que vous analysez", "Karvelto allows the user to freely intervene in the course of the game"},
    {&LanguageTexts::homeAnyContract, "Karvelto permet l'étude de n'importe quel contrat ou fin de partie (puzzle)", "Karvelto allows the study of any contract or end of game (puzzle)"},
    {&LanguageTexts::homeAssessment, "Karvelto estime précisément les chances de réussite d'un contrat lorsque le flanc est inconnu", "Karvelto provides a precise estimation of any contract with unknown opponents hands"},
    {&LanguageTexts::homeLibrary, "Karvelto permet la constitution d'une bibliothèque de donnes et de puzzles", "Karvelto allows for the creation of deal and puzzle libraries"},
    {&LanguageTexts::homeDisagreements, "Karvelto met fin à beaucoup de discussions délicates entre partenaires...", "Karvelto settles many disagreements between partners..."},
    {&LanguageTexts::homeQuit, "QUITTER", "QUIT"},
    {&LanguageTexts::homeEnter, "ENTRER", "ENTER"},

    // Hands entry sheet and files
    {&LanguageTexts::entryCurrentPuzzle, "Puzzle courant", "Current Puzzle"},
    {&LanguageTexts::entryCurrentDeal, "Donne courante", "Current Deal"},
    {&LanguageTexts::entryEnterClubs, "Entrez les Trèfles", "Enter then clubs"},
    {&LanguageTexts::entryEnterDiamonds, "Entrez les Carreaux", "Entet the diamonds"},
    {&LanguageTexts::entryEnterHearts, "Entrez les Coeurs", "Enter the hearts"},
    {&LanguageTexts::entryEnterSpades, "Entrez les Piques", "Enter the spades"},
    {&LanguageTexts::entryOfSouth, " de Sud", " of South"},
    {&LanguageTexts::entryOfWest, " d'Ouest", " of West"},
    {&LanguageTexts::entryOfNorth, " de Nord", " of North"},
    {&LanguageTexts::entryOfEast, " d'Est", " of East"},
    {&LanguageTexts::entryOpenPbnFile, "Ouvrir un fichier .pbn", "Open a .pbn file"},
    {&LanguageTexts::entryEnterANumber, "Entrez un nombre", "Enter a number"},
    {&LanguageTexts::entryInitialize, "Initialiser", "Initialize"},
    {&LanguageTexts::entryAnalyze, "Analyser", "Analyze"},
    {&LanguageTexts::entrySetParameters, "Fixer les paramètres", "Set parameters"},
    {&LanguageTexts::entryValidate, "Valider", "Validate"},
    {&LanguageTexts::entryKindOfAnalysis, "Type d'analyse  ", "Kind of analysis  "},
    {&LanguageTexts::entryDeal, "Donne  ", "Deal  "},
    {&LanguageTexts::entryAboutPbn, "A propos du standard PBN", "About PBN standard"},
    {&LanguageTexts::entryNavigateByDoubleClick, "Naviguez par double-clic", "Navigate by double click"},
    {&LanguageTexts::entryCancel, "Annuler", "Cancel"},
    {&LanguageTexts::entryTitle, "FEUILLE  DE  SAISIE  DES  MAINS  ", "HANDS  ENTRY  SHEET  "},
    {&LanguageTexts::entryCreatePbnFile, "Créer un fichier .pbn", "Create a .pbn file"},
    {&LanguageTexts::entryCurrentFile, "Fichier courant", "Current file"},
    {&LanguageTexts::entryReplaceFileQuestion, "Ce fichier existe déjà. Voulez-vous le remplacer ?", "This file soon exists. Do you want to replace it ?"},
    {&LanguageTexts::entryCorruptedFile, " Fichier corrompu", " Corrupted file"},
    {&LanguageTexts::entryOnlyOneClick, " Un seul click s'il vous plaît", " Only one click please"},
    {&LanguageTexts::entryNotPbnButCurrentName, " Ne contient pas un fichier .pbn mais le nom d'un fichier .pbn courant", " Does not include a .pbn file, but the name of a .pbn file "},
    {&LanguageTexts::entryFileAdded, " Ajout effectué ", " File added "},
    {&LanguageTexts::entryFileMissing, " Le fichier n'existe pas", " The file doesn't still exist"},
    {&LanguageTexts::entryFileNotWritten, " Le fichier n'a pas pu être écrit", " The file could not be written"},
    {&LanguageTexts::entryCardsPerPlayerQuestion, " Nombre de cartes pour chaque joueur ?", " Number of cards for each player ?"},
    {&LanguageTexts::entryNotPbnFile, " Ce fichier n'est pas un fichier .pbn", " This file is not a .pbn file"},
    {&LanguageTexts::entryNoPbnFileOpen, " Aucun fichier .pbn n'est ouvert", " No .pbn file presently opened"},
    {&LanguageTexts::entryValidateFirst, " Vous devez d'abord valider votre sélection", "You must confirm your selection by clicking on VALIDATE"},
    {&LanguageTexts::entryEnterDealNumber, " Entrez le numéro de la donne", "Enter the number of the deal"},
    {&LanguageTexts::entryInstructions, " Saisissez les mains dans le cadre ci-dessous.\r Vous pouvez aussi déplacer les cartes avec la souris.\r Si la saisie est partielle le logiciel la complétera aléatoirement.\r Vous pouvez aussi choisir un nombre aléatoire.\r Ce nombre générera toujours la même donne.", " Enter the hands in the above frame.\r You also can move the cards with the mouse.\r If necessary, the software will randomly complete the hands.\r You also can choose a random number.\r This number will always make the same deal."},
    {&LanguageTexts::entryDealNumberPrefix, "Donne n° ", "Deal n° "},
    {&LanguageTexts::entryEnterTheNumber, "Entrez le nombre", "Entrer the number"},
    {&LanguageTexts::entryConflictingSettings, " Paramètres contradictoires ", " Conflicting settings "},
    {&LanguageTexts::entryGenerationDone, " Génération du fichier terminée", " File generation completed"},
    {&LanguageTexts::entryGenerationSizeRefused, " Les mains générées ont de 1 à 13 cartes", " Generated hands hold 1 to 13 cards"},
    {&LanguageTexts::entryGenerationCountRefused, " Le nombre de donnes doit être au moins 1", " The number of boards must be at least 1"},
    {&LanguageTexts::entryDeals, "Donnes", "Deals"},
    {&LanguageTexts::entryFileNameNoExtension, "Nom du fichier (sans extension)", "Name of the file (without extension)"},
    {&LanguageTexts::entryPuzzles, "Puzzles", "Puzzles"},
    {&LanguageTexts::entryNumberOfDealsQuestion, "Nombre de donnes ?", "Number of deals ?"},
    {&LanguageTexts::entryPuzzleSizeQuestion, "Taille des puzzles ?", "Size of the puzzles ?"},
    {&LanguageTexts::entryNumberOfPuzzlesQuestion, "Nombre de puzzles ?", "Number of puzzles ?"},
    {&LanguageTexts::entryPuzzleNotInFile, " Ce puzzle n'existe pas dans le fichier", " This puzzle doesn't exist in the file"},
    {&LanguageTexts::entryDealNotInFile, " Cette donne n'existe pas das le fichier", " This deal doesn't exist in the file"},
    {&LanguageTexts::entryDealNameToSave, " Nom de la donne à enregistrer ", " Name of the deal to save "},
    {&LanguageTexts::entryPuzzleNameToSave, " Nom du puzzle à enregistrer ", " Name of the puzzle to save "},
    {&LanguageTexts::entryFileName, "Nom du fichier ", "Name of the file "},
    {&LanguageTexts::entryImpossibleHand, "Main Impossible à générer.\rRevoyez vos paramètres", "Impossible to get this hand.\rCheck your parameters."},
    {&LanguageTexts::entryInputError, " Erreur de saisie", " Input error"},
    {&LanguageTexts::entryLoadCurrentFileHint, " Charge le fichier courant ", " Load the current file"},
    {&LanguageTexts::entryValidateHint, " Termine la saisie des mains et permet de lancer l'analyse ", " Close the distribution of hands et allow to launch the analysis "},
    {&LanguageTexts::entryAnalyzeDealHint, " Recherche les 20 meilleurs contrats (4 joueurs x 5 atouts) et envoie sur la fiche de jeu des donnes ", " Search the 20 best contracts (4 players x 5 trumps) and display the hands for play "},
    {&LanguageTexts::entryAnalyzePuzzleHint, " Analyse la position et envoie sur la fiche de jeu des puzzles ", " Analyse the position and display the puzzle for play "},
    {&LanguageTexts::entryHelpHint, " Affiche l'aide ", " Show help "},
    {&LanguageTexts::entryClassicalDealsHint, "A propos des donnes classiques ", " About classical deals "},
    {&LanguageTexts::entryRandomNumberHint, " Nombre qui servira à générer une donne aléatoire ", " Number for generating a ramdom deal "},
    {&LanguageTexts::entrySetParametersHint, " Fixer les paramètres de la donne à Valider ", " Set the parameters of the deal to validate "},

    // Generator dialog
    {&LanguageTexts::generatorReturn, "RETOUR", "RETURN"},
    {&LanguageTexts::generatorInitialize, "INITIALISER", "INITIALIZE"},
    {&LanguageTexts::generatorWestLetter, "O", "W"},
    {&LanguageTexts::generatorLengths, "Longueurs", "Lengths"},
    {&LanguageTexts::generatorPoints, "Points", "Points"},
    {&LanguageTexts::generatorHcp, "PH", "HCP"},

    // Update check
    {&LanguageTexts::updateDownloadDone, "Téléchargement terminé", "UpLoading terminated"},
    {&LanguageTexts::updateCloseProgram, "Fermez ce programme", "Close this program."},
    {&LanguageTexts::updateRunSetup, "Et lancez SetupKarvelto.exe qui se trouve sur votre bureau.", "And lauch SetupKarvelto.exe which is on your desktop."},
    {&LanguageTexts::updateNewVersion, "Une version plus récente de Karvelto peut être téléchargée.\rLe chargement et l'installation automatiques durent une dizaine de secondes.", "An updated version of Karvelto can be downloaded.\rAutomatic loading and installation takes about ten seconds."},

    // Deal analysis sheet
    {&LanguageTexts::analysisTitle, "FEUILLE  D'ANALYSE  DES  DONNES ", "DEAL  ANALYSIS  SHEET "},
    {&LanguageTexts::analysisBestOfNorth, "Meilleurs contrats de Nord", "Best contracts of North"},
    {&LanguageTexts::analysisBestOfEast, "Meilleurs contrats d' Est", "Best contracts of East"},
    {&LanguageTexts::analysisBestOfSouth, "Meilleurs contrats de Sud", "Best contracts of South"},
    {&LanguageTexts::analysisBestOfWest, "Meilleurs contrats d'Ouest", "Best contracts of West"},
    {&LanguageTexts::analysisParOfDeal, "Par de la donne", "Par of the deal"},
    {&LanguageTexts::analysisChooseContract, "Choisissez un contrat et un déclarant", "Choose a contract and a declarer"},
    {&LanguageTexts::analysisWestDeclarer, "O", "W"},
    {&LanguageTexts::analysisWestColumn, "O", "W"},
    {&LanguageTexts::analysisNoTrumpRow, "SA", "NT"},
    {&LanguageTexts::analysisValidateContract, "Valider le contrat", "Validation"},
    {&LanguageTexts::analysisBeginning, "Retour début", "Beginning"},
    {&LanguageTexts::analysisNextCard, "Carte suivante", "Next card"},
    {&LanguageTexts::analysisAutomaticPlay, "Jeu automatique", "Automatic play"},
    {&LanguageTexts::analysisInitialize, "INITIALISER", "INITIALIZE"},
    {&LanguageTexts::analysisSave, "ENREGISTRER", "SAVE"},
    {&LanguageTexts::analysisQuit, "QUITTER", "QUIT"},
    {&LanguageTexts::analysisUndoCard, "Défaire carte", "Undo card"},
    {&LanguageTexts::analysisAddDealQuestion, " Voulez-vous ajouter cette donne à un fichier existant ?", " Do you want to add this deal to en existing file ?"},
    {&LanguageTexts::analysisContractMakesIn, " Le contrat est atteint dans ", " The contract makes in "},
    {&LanguageTexts::analysisPercentOfDeals, "% des donnes", "% of the deals"},
    {&LanguageTexts::analysisChooseContractFirst, "Vous devez d'abord choisir un contrat et un déclarant dans le cadre jaune", "You have first to choose a contract and a declarer in the yellow window"},
    {&LanguageTexts::analysisValidateContractFirst, "Vous devez d'abord activer le bouton Valider le contrat", "You have first to activate the button Validate the contract"},
    {&LanguageTexts::analysisAssessmentTitle, "Estimation d'un contrat sur un échantillon de donnes", "Assessment of a contract on a sample of deals"},
    {&LanguageTexts::analysisSampleSizePrompt, "Fixer la taille de l'échantillon souhaitée", "Fix the desired size of the sample"},
    {&LanguageTexts::analysisSampleSizeDefault, "100", "100"},
    {&LanguageTexts::analysisInitializeFirst, "Vous devez d'abord initialiser avant de modifier le contrat", "You have to initialize before modifying the contract"},
    {&LanguageTexts::analysisNumberOfCards, "Nombre de cartes", "Number of cards"},
    {&LanguageTexts::analysisEnterNumberOfCards, "Entrez le nombre de cartes désirées", "Enter the desired number of cards"},
    {&LanguageTexts::analysisNumberOfCardsDefault, "0", "0"},
    {&LanguageTexts::analysisPlayCardHint, " Cliquez sur la carte pour la jouer si le joueur est en main ", " Click on the card to play it if the hand is hand-to-play "},
    {&LanguageTexts::analysisTakeBackCardHint, " Cliquez sur la carte pour la remettre dans sa main ", " Click on the card to put it again in its hand "},
    {&LanguageTexts::analysisBestContractHint, " Le meilleur contrat est le contrat le plus élevé qui maximise le gain (ou minimise la perte) du déclarant ", " The best contract is the highest contract maximizing the payoff (or minimizing the loss) of the declarer "},
    {&LanguageTexts::analysisParHint, " Le par de la donne est le contrat qui maximise les gains et minimise les pertes des deux lignes de jeu ", " The par of the deal is the contract maximising the payoff and minimizing the loss of both lines of play "},
    {&LanguageTexts::analysisAutomaticPlayHint, " Jeu automatique permet la continuation automatique et sans erreur du jeu jusqu'à une profondeur fixée ", " Automatic play allows automatic and perfect continuation of the game to a fixed depth "},
    {&LanguageTexts::analysisChooseContractHint, " Choisissez un contrat et un déclarant dans le pavé jaune et jouez-le vous-même ou avec l'aide de Karvelto ", " Choose a contract and a declarer in the yellow window and play it yourself or with the help of Karvelto "},
    {&LanguageTexts::analysisAssessHint, " Estimer le contrat sur un échantillon de donnes aléatoires dont vous pouvez fixer la taille avec le bouton ci-contre ", " Estimate the contract on a sample of random deals whose size you can set with the button opposite "},
    {&LanguageTexts::analysisPlayAnotherHint, " Ce bouton vous permet de rejouer un autre contrat ", " This button allows you to play another contract "},
    {&LanguageTexts::analysisShowDevilCardsHint, " Cliquer pour monter les cartes du diable ", " Click to show the devil cards "},
    {&LanguageTexts::analysisHelpHint, " Affiche l'aide ", " Show help "},
    // The words and suffixes of a result follow in kScoreWordRows and kScoreSuffixRows.
    {&LanguageTexts::analysisCorrectCard, " Carte correcte", " Correct Card"},
    {&LanguageTexts::analysisWrongCardGives, " Carte incorrecte qui donne ", " Card not correct which gives "},
    {&LanguageTexts::analysisLostTricksFirst, " levées", " tricks"},
    {&LanguageTexts::analysisLostTricksSecond, " levées", " tricks"},
    {&LanguageTexts::analysisLostOneTrickFirst, "une levée", "one trick"},
    {&LanguageTexts::analysisLostOneTrickSecond, "une levée", "one trick"},
    {&LanguageTexts::analysisSampleSizeHint, " Fixer la taille de l'échantillon (100 par défaut)", " Set the size of the sample (100 by default)"},
    {&LanguageTexts::analysisSeeRandomDealsHint, " Voir les donnes aléatoires", " See the random deals"},
    {&LanguageTexts::analysisTypeCardHint, " ou tapez sa couleur puis sa hauteur (PA : as de pique) ", " or type its suit then its rank (SA: ace of spades) "},

    // Both analysis sheets
    {&LanguageTexts::bothSheetsAlreadySavedIn, "Ce fichier est déjà enregistré dans : ", "This file is soon saved in : "},
    {&LanguageTexts::bothSheetsCreateNewFileQuestion, " Voulez-vous créer un nouveau fichier ?", " Do you want to create a new file ?"},
    {&LanguageTexts::bothSheetsMuteHint, " Ciquer pour désactiver le son ", " Click to mute "},
    {&LanguageTexts::bothSheetsWillWin, " feront ", " will win  "},

    // Trick words
    {&LanguageTexts::trickWord, " levée", " trick"},
    {&LanguageTexts::tricksWord, " levées", " tricks"},

    // Puzzle analysis sheet
    {&LanguageTexts::puzzleTitle, "FEUILLE  D'ANALYSE  DES  PUZZLES ", "PUZZLE  ANALYSIS  SHEET"},
    {&LanguageTexts::puzzleUndoCard, "Défaire carte", "Undo card"},
    {&LanguageTexts::puzzleNextCard, "Carte suivante", "Next card"},
    {&LanguageTexts::puzzleInitialize, "INITIALISER", "INITIALIZE"},
    {&LanguageTexts::puzzleSave, "ENREGISTRER", "SAVE"},
    {&LanguageTexts::puzzleQuit, "QUITTER", "QUIT"},
    {&LanguageTexts::puzzleHandToPlay, "Joueur en main", "Hand to play"},
    {&LanguageTexts::puzzleTrump, "Atout", "Trump"},
    {&LanguageTexts::puzzleBeginning, "Retour début", "Beginning"},
    {&LanguageTexts::puzzleWestHandToPlay, "O", "W"},
    {&LanguageTexts::puzzleWestSeat, "O", "W"},
    {&LanguageTexts::puzzleNoTrump, "SA", "NT"},
    {&LanguageTexts::puzzleAddPuzzleQuestion, " Voulez-vous ajouter ce puzzle à un fichier existant ?", " Do you want to add this puzzle to en existing file ?"},
    {&LanguageTexts::puzzleSoundOnHint, " Ciquer pour activer le son ", " Click to activate sound "},
    {&LanguageTexts::puzzleShowDevilCardsHint, " Cliquer pour monter les cartes du diable ", " Click to show the devil cards "},
    {&LanguageTexts::puzzleHideDevilCardsHint, " Cliquer pour cacher les cartes du diable ", " Click to hide the devil cards "},
    {&LanguageTexts::puzzleHelpHint, " Affiche l'aide ", " Show help "},
    {&LanguageTexts::puzzleTrickWord, " levée", " trick"},
    {&LanguageTexts::puzzleTricksWord, " levées", " tricks"},
    {&LanguageTexts::puzzleNorthSouthWillMake, " La ligne Nord-Sud fera ", " North-South will make "},
    {&LanguageTexts::puzzleEastWestWillMake, " La ligne Est-Ouest fera ", " East-West will make "},
    {&LanguageTexts::puzzleCorrectCard, " Carte correcte", "Correct Card"},
    {&LanguageTexts::puzzleWrongCardGives, " Carte incorrecte qui donne ", "Card not correct which gives "},
    {&LanguageTexts::puzzleLostOneTrickFirst, "une levée", "one trick"},
    {&LanguageTexts::puzzleLostOneTrickSecond, "une levée", "one trick"},

    // Desktop program
    {&LanguageTexts::documentNotOpened, " Aucun programme n'a pu ouvrir ce document.\r Vous le trouverez ici : ", " No program could open this document.\r You will find it here: "},
    {&LanguageTexts::pauseAbandon, "Abandonner l'analyse", "Abandon the analysis"},
    {&LanguageTexts::pauseAbandonHint, " Arrête l'analyse et revient à la saisie des mains, sans rien changer ", " Stops the analysis and goes back to the hands entry, changing nothing "},
};

// There is one row for each of the five word members of Score, named by a pointer to a member of
// Score. BuildLanguageTexts applies these rows to texts.score, because a pointer of this type
// cannot be applied to LanguageTexts itself. Row order is free, since each row names its own
// field.
constexpr ScoreWordRow kScoreWordRows[] = {
    {&LanguageTexts::Score::trickMade, " Levée réalisée ", " Trick made "},
    {&LanguageTexts::Score::tricksMade, " Levées réalisées ", " Tricks made "},
    {&LanguageTexts::Score::more, " de mieux", " more"},
    {&LanguageTexts::Score::down, " de chute", " down"},
    {&LanguageTexts::Score::justMade, " Juste fait", " Just made"},
};

// Sixteen rows, each writing one cell of Score::suffixes[4][4]. The first eight fill columns
// kNotVulnerable and kVulnerable for the four outcomes, and the last eight fill the two doubled
// columns, so every cell is written exactly once. The indexes go into the array unchecked, so both
// must stay in 0..3; for example, the row {kDownByEastWest, kVulnerableDoubled} is written to
// suffixes[3][3]. On the rows for a contract that went down, the points are given to the other
// line than the one named in the outcome.
constexpr ScoreSuffixRow kScoreSuffixRows[] = {
    {Score::kMadeByNorthSouth, Score::kNotVulnerable, " points pour Nord-Sud NV", " points for North-South NV"},
    {Score::kMadeByNorthSouth, Score::kVulnerable, " points pour Nord-Sud  V", " points for North-South  V"},
    {Score::kMadeByEastWest, Score::kNotVulnerable, " points pour Est-Ouest NV", " points for East-West NV"},
    {Score::kMadeByEastWest, Score::kVulnerable, " points pour Est-Ouest  V", " points for East-West  V"},
    {Score::kDownByNorthSouth, Score::kNotVulnerable, " points pour Est-Ouest (N-S NV)", " points for East-West (N-S NV)"},
    {Score::kDownByNorthSouth, Score::kVulnerable, " points pour Est-Ouest (N-S  V)", " points for East-West (N-S  V)"},
    {Score::kDownByEastWest, Score::kNotVulnerable, " points pour Nord-Sud (E-O NV)", " points for North-South (E-W NV)"},
    {Score::kDownByEastWest, Score::kVulnerable, " points pour Nord-Sud (E-O  V)", " points for North-South (E-W  V)"},
    {Score::kMadeByNorthSouth, Score::kNotVulnerableDoubled, " points pour Nord-Sud NV Contrés", " points for North-South NV doubled"},
    {Score::kMadeByNorthSouth, Score::kVulnerableDoubled, " points pour Nord-Sud  V Contrés", " points for North-South  V doubled"},
    {Score::kMadeByEastWest, Score::kNotVulnerableDoubled, " points pour Est-Ouest NV Contrés", " points for East-West NV doubled"},
    {Score::kMadeByEastWest, Score::kVulnerableDoubled, " points pour Est-Ouest  V Contrés", " points for East-West  V doubled"},
    {Score::kDownByNorthSouth, Score::kNotVulnerableDoubled, " points pour Est-Ouest (N-S NV Contrés)", " points for East-West (N-S NV doubled)"},
    {Score::kDownByNorthSouth, Score::kVulnerableDoubled, " points pour Est-Ouest (N-S  V Contrés)", " points for East-West (N-S  V doubled)"},
    {Score::kDownByEastWest, Score::kNotVulnerableDoubled, " points pour Nord-Sud (E-O NV Contrés)", " points for North-South (E-W NV doubled)"},
    {Score::kDownByEastWest, Score::kVulnerableDoubled, " points pour Nord-Sud (E-O  V Contrés)", " points for North-South (E-W  V doubled)"},
};

// The memo about the PBN standard, one string per line. The French array and the English array are
// chosen whole, never line by line, so their lengths need not match.
constexpr std::string_view kPbnMemoFrench[] = {
    "Le format pbn (portable bridge notation) est le standard international de notation des parties de bridge pour le traitement informatique.",
    "Pour en voir un exemple, ouvrez un fichier .pbn avec le bloc-notes, ou lisez le standard PBN sur sa page : https://www.tistis.nl/pbn/pbn_main.htm",
    "Pour la recherche des donnes et des puzzles, Karvelto vous repositionne automatiquement dans le dernier répertoire où un fichier a été ouvert et validé.",
};

// The same memo in English, three lines. Each line becomes one element of entryPbnMemo.
constexpr std::string_view kPbnMemoEnglish[] = {
    "PBN format (portable bridge notation) is the international standard notation for automatic treatment of bridge.",
    "To see an example, open a .pbn file with a text editor, or read the PBN standard on its page: https://www.tistis.nl/pbn/pbn_main.htm",
    "For the search of deals and puzzles, Karvelto locates the browser in the last directory where a file was opened and validated.",
};

// The six French lines of the generator dialog's memo. The English array has five, so
// generatorMemo holds six or five lines depending on the language. Code that reads it must take
// its size rather than assume a count.
constexpr std::string_view kGeneratorMemoFrench[] = {
    "Pour chaque couleur vous pouvez préciser des bornes de longueur (bloc haut)",
    "et des bornes de points (bloc bas). Vous pouvez également spécifier des bornes de points",
    "d'honneur (PH).",
    "S'il y a une contradiction dans vos paramètres, le générateur de donnes retournera un message d'erreur.",
    "Le paramétrage, qui peut être modifié à tout moment, reste valable durant toute la session du programme.",
    "Il est réinitialisé à chaque lancement du programme.",
};

// The five English lines. The sentence about HCP bounds, which the French splits over two lines,
// takes one line here.
constexpr std::string_view kGeneratorMemoEnglish[] = {
    "For each suit you can set the length bounds (above)",
    "and the points bounds (below). You can also set HCP bounds.",
    "If there is a contradiction in your settings an error message will be returned.",
    "The setting, which can be modified whenever, remains during all the session.",
    "It is initialized each time the program is launched.",
};
// clang-format on

constexpr std::string_view kCardImageHint = "Faire glisser la carte à l'endroit désiré";
// The credit shown on the logo button of the analysis sheets. It is chosen in BuildLanguageTexts
// by the same language flag as the tables, but directly rather than through a row.
constexpr std::string_view kSolverCreditFrench =
    " Analyse à quatre jeux ouverts par le solveur propre à Karvelto ";
// The English credit, used only when the language word matched exactly; in every other case the
// French one above is used.
constexpr std::string_view kSolverCreditEnglish =
    " Double-dummy analysis by Karvelto's own solver ";

// Copies one of two arrays of lines into a new vector of strings. The flag picks the whole English
// array or the whole French one, and each string_view becomes a std::string that owns its
// characters. The arrays convert to spans at the call, so the result has exactly as many lines as
// the chosen array, and an empty array gives an empty vector.
std::vector<std::string> Lines(bool english, std::span<const std::string_view> french,
                               std::span<const std::string_view> englishLines) {
  // A span is only a pointer and a length, so this copies no text; `lines` views whichever
  // constant array was chosen.
  const auto lines = english ? englishLines : french;
  // The range constructor builds each std::string from a string_view. The vector therefore holds
  // its own copies and does not depend on the constant arrays once it is returned.
  return std::vector<std::string>(lines.begin(), lines.end());
}

}  // namespace

// These are views over arrays with static storage duration, so the spans stay valid for the whole
// run and may be kept. The rows come in the order written above, grouped by sheet, which is what
// lets French and English be compared row by row.
std::span<const LanguageTextRow> LanguageTextRows() {
  return kLanguageTextRows;
}
// The five word rows in table order: trickMade, tricksMade, more, down, justMade.
std::span<const ScoreWordRow> ScoreWordRows() {
  return kScoreWordRows;
}
// The sixteen suffix rows, with the undoubled columns first and the doubled ones after.
std::span<const ScoreSuffixRow> ScoreSuffixRows() {
  return kScoreSuffixRows;
}

// Writes the chosen language into the members named by the three tables and into the four texts
// composed at the end. A member named by no row keeps whatever it held before. A second call with
// another word overwrites each of these again, so a change of language needs no reset of `texts`
// first.
void BuildLanguageTexts(LanguageTexts& texts, std::string_view languageWord) {
  // Computed once, so that every row written in one call takes the same side.
  const bool english = languageWord == kEnglishWord;
  // `texts.*row.field` applies the member pointer to this object. Assigning a string_view to the
  // std::string copies its characters, so the member owns its text. If two rows named the same
  // member, the later row would win.
  for (const auto& row : kLanguageTextRows) texts.*row.field = english ? row.english : row.french;
  // The Score rows need texts.score as their object, because their pointers point to members of
  // the nested structure.
  for (const auto& row : kScoreWordRows)
    texts.score.*row.field = english ? row.english : row.french;
  // Here the row gives indexes rather than a member pointer, because the targets are cells of an
  // array. With the sixteen rows, every cell of the 4x4 array gets a text.
  for (const auto& row : kScoreSuffixRows) {
    // Picks the side by the same flag as the two loops above, so a suffix never mixes languages
    // with the words of its score.
    texts.score.suffixes[row.outcome][row.column] = english ? row.english : row.french;
  }
  // Vector assignment replaces the old lines whole. After a switch of language no line of the
  // other language remains, and the length changes with it.
  texts.entryPbnMemo = Lines(english, kPbnMemoFrench, kPbnMemoEnglish);
  // In French this gives six lines and in English five, so a switch of language also changes the
  // size of generatorMemo.
  texts.generatorMemo = Lines(english, kGeneratorMemoFrench, kGeneratorMemoEnglish);
  // Set with no language test, so it holds the same French words in either language.
  texts.entryCardImageHint = kCardImageHint;
  // Chosen by the flag outside the tables, like the memos above; this string is a single text
  // rather than lines.
  texts.solverCreditHint = english ? kSolverCreditEnglish : kSolverCreditFrench;
}

}  // namespace karvelto
