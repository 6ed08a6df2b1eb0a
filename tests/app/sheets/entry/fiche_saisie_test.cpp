// The hands entry sheet as a user drives it inside the whole program: typing, dragging and
// clicking cards, validating and analysing, the PBN files and their pointer files, pasting and
// dropping from outside, the add mode and the language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <memory>
#include <optional>
#include <vector>

#include "gui_test.h"
#include "sheets/analysis/fiche_analyse.h"
#include "sheets/entry/explorateur_pbn.h"
#include "sheets/entry/fiche_saisie.h"
#include "sheets/entry/zone_cartes.h"
#include "shell/application.h"
#include "shell/dossiers.h"
#include "shell/navigateur.h"
#include "shell/pause.h"

namespace karvelto {
namespace {

using test::Controle;
using test::ControleAttendu;
using test::FauxDialogues;

// The French input error text, with its leading space, as the fake dialogues record it; several
// tests compare the messages list against it exactly.
const QString kErreurSaisie = QStringLiteral(" Erreur de saisie");

// Three boards whose hands turn one seat each time: the holder of the spade ace says which
// board is shown (North, then East, then South).
constexpr const char* kMains =
    "AKT.J94.KJ42.T32 J98.K2.T96.AKJ87 Q63.QT6.A53.9654 7542.A8753.Q87.Q";
// Indexed by board number, so slot 0 is never read. The first hand of kMains holds the spade ace,
// and TroisBoards gives boards 1, 2 and 3 the first seats N, E and S, which is why those seats
// hold the ace.
constexpr Zone kAsDePiqueDuBoard[4] = {0, kNord, kEst, kSud};

// Builds three PBN records with CRLF line ends and a blank line after each. They differ only in
// the Event title, the Board number and the first seat of the Deal tag.
QByteArray TroisBoards() {
  QByteArray texte;
  const char* premiers[] = {"N", "E", "S"};
  for (int b = 1; b <= 3; ++b) {
    texte += QStringLiteral("[Event \"Club night %1\"]\r\n").arg(b).toUtf8();
    texte += QStringLiteral("[Board \"%1\"]\r\n").arg(b).toUtf8();
    texte += "[Dealer \"N\"]\r\n";
    // The first seat is what turns the same four hands. For example, board 2 reads "E:" plus
    // kMains, so East gets AKT.J94.KJ42.T32 and the seats after it get the other hands in turn.
    texte += QByteArray("[Deal \"") + premiers[b - 1] + ":" + kMains + "\"]\r\n\r\n";
  }
  return texte;
}

void EcritFichier(const QString& chemin, const QByteArray& contenu) {
  // SetUp removes the Donnes and Puzzles folders, so the parent folder may not exist yet and has
  // to be created before the file can be opened.
  QDir().mkpath(QFileInfo(chemin).path());
  QFile f(chemin);
  // A failed ASSERT here ends only this helper, not the calling test, which then goes on without
  // the file.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << chemin.toStdString();
  f.write(contenu);
}

QByteArray LitFichier(const QString& chemin) {
  QFile f(chemin);
  // A file that cannot be opened reads as an empty array, so comparing against an earlier read
  // still gives a plain mismatch.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString PremiereLigne(const QString& chemin) {
  // Takes the text before the first CRLF. With no CRLF in the file, the whole text comes back.
  return QString::fromUtf8(LitFichier(chemin)).section(QStringLiteral("\r\n"), 0, 0);
}

// A drag of `mime` over `cible` and its drop there, as the window system would deliver them;
// true when the area took the drop.
bool Depose(QWidget* cible, const QMimeData& mime) {
  // Any point inside the area will do; the position only has to fall on the target widget.
  const QPoint pos(5, 5);
  QDragEnterEvent entree(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cible, &entree);
  // Without an accepted enter, the window system would not deliver the move and drop events, so
  // the helper stops here the same way.
  if (!entree.isAccepted()) return false;
  QDragMoveEvent survol(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cible, &survol);
  QDropEvent lacher(QPointF(pos), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cible, &lacher);
  // The answer is the drop's own acceptance, not the enter's, so an area that accepts the enter
  // but refuses the drop still yields false.
  return lacher.isAccepted();
}

bool DeposeCarte(QWidget* cible, Suit s, Rank r) {
  QMimeData mime;
  // The card travels as the decimal text of its CardTag under the card MIME type, the same form
  // that DataThatIsNoCardIsRefused corrupts.
  mime.setData(QLatin1String(kMimeCarte), QByteArray::number(CardTag(s, r)));
  return Depose(cible, mime);
}

// Each test gets a freshly started program whose entry sheet is current, together with helpers
// that read the sheet's state and its widgets side by side.
class FicheSaisieTest : public testing::Test {
 protected:
  void SetUp() override {
    // Every test starts from a data folder without deals, puzzles, pointer or language file.
    const QString donnees = DossierDonnees();
    // Only these two subfolders are removed, so the deal files, puzzle files and pointer files
    // kept in Donnes go with them.
    QDir(donnees + QStringLiteral("/Donnes")).removeRecursively();
    QDir(donnees + QStringLiteral("/Puzzles")).removeRecursively();
    Demarre();
  }

  // The program started afresh and the entry sheet opened from the home form.
  void Demarre() {
    // The old application is destroyed before the new one is built, so two instances never exist
    // at once. This matters when a test calls Demarre a second time to simulate a restart.
    app.reset();
    app = std::make_unique<Application>(
        OptionsDemarrage{test::DossierProgrammeDeTest(), QSize(1024, 768)}, &dialogues);
    app->Montre();
    // Button4 on the home form is the way into the entry sheet; the ASSERT stops Demarre if the
    // control is missing.
    QWidget* entrer = Controle(&app->Fenetre(), "Button4");
    ASSERT_NE(entrer, nullptr);
    QTest::mouseClick(entrer, Qt::LeftButton);
    // Every test relies on the entry sheet being the current form from the start.
    ASSERT_EQ(app->Fenetre().Courante(), &app->Saisie());
  }

  TForm2& Fiche() { return app->Saisie(); }
  QString Donnees() const { return QString::fromStdString(app->Vg().GestFic.dossierDonnees); }
  QString DossierDonnes() const { return Donnees() + QStringLiteral("/Donnes"); }

  // The name is the object name of a control on the sheet, such as Edit1 or Label4. The type
  // parameter lets callers ask directly for the QLabel, QLineEdit or other class they need.
  template <typename T = QWidget>
  T* W(const QString& nom) {
    return ControleAttendu<T>(&Fiche(), nom);
  }
  CarteSaisie* Carte(Suit s, Rank r) {
    // Card widgets are named "Carte" followed by their CardTag, the same number a card drag
    // carries.
    return W<CarteSaisie>(QStringLiteral("Carte%1").arg(CardTag(s, r)));
  }
  ZoneCartes* Panneau(Zone zone) { return W<ZoneCartes>(QStringLiteral("Panel%1").arg(zone)); }
  // Cards are moved by being reparented among the card areas, so a card's parent widget is the
  // area that holds it.
  QWidget* Ou(Suit s, Rank r) { return Carte(s, r)->parentWidget(); }
  int Cartes(Seat s) const { return app->Saisie().Etat().cartesParSiege[s]; }
  // Counts only the card widgets placed directly in the area. AttendMains compares this screen
  // count with the count kept in the sheet's state.
  int CartesDans(Zone zone) {
    return static_cast<int>(
        Panneau(zone)->findChildren<CarteSaisie*>(QString(), Qt::FindDirectChildrenOnly).size());
  }
  CardGrid Grille() const { return app->Saisie().Etat().grille; }
  QString Invite() { return W<QLabel>("Label3")->text(); }
  QString Legende() { return W<QLabel>("Label4")->text(); }

  void Tape(const QString& texte) {
    QLineEdit* edit = W<QLineEdit>("Edit1");
    QTest::keyClicks(edit, texte);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  void Clique(const char* nom) {
    QWidget* w = W(QString::fromLatin1(nom));
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
  }

  // Each hand holds `n` cards, in the state and on the screen, and the pool what is left.
  void AttendMains(int n) {
    // Goes through the four seats from kSud to kEst, as the seat order of this program lays them
    // out.
    for (Seat s = kSud; s <= kEst; ++s) {
      EXPECT_EQ(Cartes(s), n) << "seat " << s;
      EXPECT_EQ(CartesDans(s), n) << "seat " << s;
    }
    // For example, n = 3 leaves 52 − 12 = 40 cards in the pool, and n = 0 leaves all 52.
    EXPECT_EQ(CartesDans(kTapisCentral), 52 - 4 * n);
  }

  // Validation done: the analysis runs behind the pause screen and ends on its sheet.
  void AnalyseJusquAuBout() {
    // The spy is set up before the click so that the signal cannot be missed. The pause screen
    // must be current right after the click, and the analysis sheet only once the signal has come,
    // within 60 seconds.
    QSignalSpy affichee(app.get(), &Application::AnalyseAffichee);
    Clique("SpeedButton13");
    EXPECT_EQ(app->Fenetre().Courante(), &app->Pause());
    ASSERT_TRUE(QTest::qWaitFor([&] { return affichee.count() == 1; }, 60000));
    EXPECT_EQ(app->Fenetre().Courante(), &app->AnalyseDonne());
  }

  // Records the messages, prompts and queued answers of every dialog the program asks for. Tests
  // clear the lists they check and push answers to saisies before the click that opens an input
  // box.
  FauxDialogues dialogues;
  // Owned here and rebuilt by Demarre; every helper reaches the sheet and the global state through
  // it.
  std::unique_ptr<Application> app;
};

// ---- Typing ----

TEST_F(FicheSaisieTest, TypedHoldingsGoToTheSeatOfThePromptAndMoveItOn) {
  // Each case starts from a reset sheet with the prompt on North's spades. The expected prompt is
  // where the prompt should stand after Return.
  struct Cas {
    std::string_view langue;
    QString texte;
    std::vector<Rank> enNord;  // the spades North holds afterwards
    QString invite;
    bool erreur;
  };
  const std::vector<Rank> treize = {kDeux, 1, 2, 3, 4, 5, 6, 7, kDix, kValet, kDame, kRoi, kAs};
  const Cas cas[] = {
      {kMotAnglais, "AKQ", {kAs, kRoi, kDame}, "Enter the hearts of North", false},
      {kMotFrancais, "ARD", {kAs, kRoi, kDame}, "Entrez les Coeurs de Nord", false},
      {kMotFrancais, "ard", {kAs, kRoi, kDame}, "Entrez les Coeurs de Nord", false},
      // The English king is no French letter.
      {kMotFrancais, "K", {}, "Entrez les Piques de Nord", true},
      {kMotFrancais, "ARD 4 2", {kAs, kRoi, kDame, 2, kDeux}, "Entrez les Coeurs de Nord", false},
      // A full hand has nothing more to enter: the prompt goes to the next seat.
      {kMotFrancais, "ARDVX98765432", treize, "Entrez les Piques d'Est", false},
      {kMotAnglais, "AKQJT98765432", treize, "Enter the spades of East", false},
      // An empty entry is a void.
      {kMotFrancais, "", {}, "Entrez les Coeurs de Nord", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte.toStdString() + " in " + std::string(c.langue));
    // The language is switched before the reset, so the prompt and the error message come out in
    // the language of the case.
    app->ChangeLangue(std::string(c.langue));
    // SpeedButton11 resets the sheet, which empties the hands and puts the prompt back on North's
    // spades before each case.
    Clique("SpeedButton11");
    // Cleared after the reset, so only the messages of the typed entry are compared.
    dialogues.messages.clear();
    QLineEdit* edit = W<QLineEdit>("Edit1");
    QTest::keyClicks(edit, c.texte);
    // The box shows what was typed in upper case, so "ard" is accepted in the same way as "ARD".
    EXPECT_EQ(edit->text(), c.texte.toUpper());
    QTest::keyClick(edit, Qt::Key_Return);
    // Return always empties the box, whether the entry was taken or refused.
    EXPECT_EQ(edit->text(), QString());

    EXPECT_EQ(Invite(), c.invite);
    EXPECT_EQ(dialogues.messages,
              c.erreur ? QStringList{c.langue == kMotAnglais ? QStringLiteral(" Input error")
                                                             : kErreurSaisie}
                       : QStringList{});
    EXPECT_EQ(Cartes(kNord), static_cast<int>(c.enNord.size()));
    // In the case "ARD 4 2", the spaces are skipped and each character counts as one rank. The
    // check covers each expected spade, and the count after it rules out any extra card.
    for (Rank r : c.enNord) EXPECT_EQ(Ou(kPique, r), Panneau(kNord)) << "rank " << r;
    EXPECT_EQ(CartesDans(kNord), static_cast<int>(c.enNord.size()));
  }
  app->ChangeLangue(std::string(kMotFrancais));
}

TEST_F(FicheSaisieTest, TheFourButtonsMoveThePromptAndWrapRound) {
  // In the trace, SpeedButton16 steps one suit forward and SpeedButton17 one suit back. Stepping
  // back from North's spades lands on West's clubs, and stepping forward from there lands on
  // North's spades again. SpeedButton15 and SpeedButton18 bring the prompt to North's spades and
  // to West's clubs in the cases shown.
  const struct {
    const char* bouton;
    QString invite;
  } pas[] = {
      {"SpeedButton16", "Entrez les Coeurs de Nord"},
      {"SpeedButton16", "Entrez les Carreaux de Nord"},
      {"SpeedButton17", "Entrez les Coeurs de Nord"},
      {"SpeedButton15", "Entrez les Piques de Nord"},
      {"SpeedButton17", "Entrez les Trèfles d'Ouest"},
      {"SpeedButton16", "Entrez les Piques de Nord"},
      {"SpeedButton18", "Entrez les Trèfles d'Ouest"},
      {"SpeedButton15", "Entrez les Piques de Nord"},
  };
  EXPECT_EQ(Invite(), "Entrez les Piques de Nord");
  for (const auto& p : pas) {
    SCOPED_TRACE(p.bouton);
    Clique(p.bouton);
    EXPECT_EQ(Invite(), p.invite);
  }
  // What is typed next goes where the prompt says.
  Tape("ARD");
  EXPECT_EQ(Ou(kPique, kAs), Panneau(kNord));
  // After "ARD" was entered at North's spades, the prompt moved to North's hearts; SpeedButton18
  // then sends it to West's clubs.
  Clique("SpeedButton18");
  Tape("ARD");
  EXPECT_EQ(Ou(kTrefle, kAs), Panneau(kOuest));
  // Entering West's clubs advances the prompt past the last suit of the last seat, and it wraps
  // round to North's spades.
  EXPECT_EQ(Invite(), "Entrez les Piques de Nord");
}

// ---- Dragging ----

TEST_F(FicheSaisieTest, ADroppedCardMovesToTheAreaItLandsOn) {
  // The steps run in order on one card: the spade ace goes to South, then to West, is dropped on
  // West again, and finally goes back to the pool.
  const struct {
    Zone cible;
    // Indexed by seat, as the loop below reads it from kSud to kEst.
    std::array<int, 5> comptes;  // [seat]
  } pas[] = {
      {kSud, {0, 1, 0, 0, 0}},
      {kOuest, {0, 0, 1, 0, 0}},
      {kOuest, {0, 0, 1, 0, 0}},
      {kTapisCentral, {0, 0, 0, 0, 0}},
  };
  for (const auto& p : pas) {
    SCOPED_TRACE(p.cible);
    // The third step drops the ace on the area that already holds it. The drop is still accepted,
    // and West keeps a count of one.
    EXPECT_TRUE(DeposeCarte(Panneau(p.cible), kPique, kAs));
    EXPECT_EQ(Ou(kPique, kAs), Panneau(p.cible));
    for (Seat s = kSud; s <= kEst; ++s) EXPECT_EQ(Cartes(s), p.comptes[s]) << "seat " << s;
  }
}

TEST_F(FicheSaisieTest, DataThatIsNoCardIsRefused) {
  const struct {
    const char* format;
    QByteArray donnees;
  } cas[] = {
      {"text/plain", "412"}, {kMimeCarte, "as"}, {kMimeCarte, "512"},  // no suit 5
      {kMimeCarte, "413"},                                             // no rank 13
      {kMimeCarte, "12"},                                              // no suit 0
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.format + std::string(" ") + c.donnees.toStdString());
    QMimeData mime;
    mime.setData(QLatin1String(c.format), c.donnees);
    // Enter and drop are sent directly, without using Depose, so the test checks that the area
    // refuses the drop itself and not only the enter.
    QDragEnterEvent entree(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Panneau(kNord), &entree);
    EXPECT_FALSE(entree.isAccepted());
    QDropEvent lacher(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Panneau(kNord), &lacher);
    EXPECT_FALSE(lacher.isAccepted());
    EXPECT_EQ(Cartes(kNord), 0);
    // A refused drop leaves every card where it was, so the pool keeps all 52.
    EXPECT_EQ(CartesDans(kTapisCentral), 52);
  }
}

TEST_F(FicheSaisieTest, AFullHandTakesNoMoreAndThreeFullHandsGiveThePoolToTheFourth) {
  // The return values are ignored here; the counts below are what show the outcome.
  for (Rank r = kDeux; r <= kAs; ++r) DeposeCarte(Panneau(kNord), kPique, r);
  ASSERT_EQ(Cartes(kNord), 13);
  // A fourteenth card is refused by the full hand and stays in the pool.
  DeposeCarte(Panneau(kNord), kCoeur, kAs);
  EXPECT_EQ(Ou(kCoeur, kAs), Panneau(kTapisCentral));
  EXPECT_EQ(Cartes(kNord), 13);

  for (Rank r = kDeux; r <= kAs; ++r) DeposeCarte(Panneau(kEst), kCoeur, r);
  // South gets twelve diamonds only, so 13 + 13 + 12 = 38 cards are in the hands and West still
  // holds none.
  for (Rank r = kDeux; r < kAs; ++r) DeposeCarte(Panneau(kSud), kCarreau, r);
  EXPECT_EQ(Cartes(kOuest), 0);
  EXPECT_EQ(Ou(kTrefle, kAs), Panneau(kTapisCentral));
  // The 39th card: the 13 clubs go to West at once.
  DeposeCarte(Panneau(kSud), kCarreau, kAs);
  AttendMains(13);
  for (Rank r = kDeux; r <= kAs; ++r) EXPECT_EQ(Ou(kTrefle, r), Panneau(kOuest)) << r;
}

// ---- Clicking ----

TEST_F(FicheSaisieTest, AClickedAreaReceivesTheClickedCards) {
  // No receiver yet: a clicked card stays where it is.
  QTest::mouseClick(Carte(kPique, kAs), Qt::LeftButton);
  EXPECT_EQ(Ou(kPique, kAs), Panneau(kTapisCentral));

  QTest::mouseClick(Panneau(kOuest), Qt::LeftButton, {}, QPoint(4, 4));
  // Zone numbers 1 to 5 cover the four hands and the pool; exactly one of them, the clicked one,
  // is active.
  for (Zone z = 1; z <= 5; ++z) EXPECT_EQ(Panneau(z)->Active(), z == kOuest) << z;
  QTest::mouseClick(Carte(kPique, kAs), Qt::LeftButton);
  QTest::mouseClick(Carte(kCoeur, kDeux), Qt::LeftButton);
  EXPECT_EQ(Ou(kPique, kAs), Panneau(kOuest));
  EXPECT_EQ(Ou(kCoeur, kDeux), Panneau(kOuest));
  EXPECT_EQ(Cartes(kOuest), 2);

  // A card of a hand goes to another hand, and back to the pool.
  QTest::mouseClick(Panneau(kEst), Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseClick(Carte(kPique, kAs), Qt::LeftButton);
  EXPECT_EQ(Ou(kPique, kAs), Panneau(kEst));
  EXPECT_EQ(Cartes(kOuest), 1);
  QTest::mouseClick(Panneau(kTapisCentral), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_TRUE(Panneau(kTapisCentral)->Active());
  QTest::mouseClick(Carte(kPique, kAs), Qt::LeftButton);
  EXPECT_EQ(Ou(kPique, kAs), Panneau(kTapisCentral));
  EXPECT_EQ(Cartes(kEst), 0);
  EXPECT_TRUE(dialogues.messages.isEmpty()) << dialogues.messages.join('|').toStdString();
}

TEST_F(FicheSaisieTest, ADoubleClickOnlyEarnsAWarning) {
  // The double-click falls on South's area; the warning is the only effect, and no card leaves the
  // pool.
  QTest::mouseDClick(Panneau(kSud), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_TRUE(dialogues.messages.contains(" Un seul click s'il vous plaît"))
      << dialogues.messages.join('|').toStdString();
  EXPECT_EQ(CartesDans(kTapisCentral), 52);
}

// ---- Validation and analysis ----

TEST_F(FicheSaisieTest, AnalysisWaitsForTheValidation) {
  // SpeedButton13 asks for the analysis. Before any validation, it only shows a message and stays
  // on the sheet.
  Clique("SpeedButton13");
  EXPECT_EQ(dialogues.messages, QStringList{" Vous devez d'abord valider votre sélection"});
  EXPECT_EQ(app->Fenetre().Courante(), &Fiche());

  // A card moved after the validation asks for it again.
  Clique("SpeedButton10");
  // After the validation the spade ace sits in a hand. Moving it to the pool changes the grid,
  // which cancels the validation.
  DeposeCarte(Panneau(kTapisCentral), kPique, kAs);
  dialogues.messages.clear();
  Clique("SpeedButton13");
  EXPECT_EQ(dialogues.messages, QStringList{" Vous devez d'abord valider votre sélection"});
  EXPECT_EQ(app->Fenetre().Courante(), &Fiche());
}

TEST_F(FicheSaisieTest, ValidatingAnEmptyGridDealsRecordsAndAnalysesTheDeal) {
  // Validating an empty grid deals all 52 cards, thirteen to each hand.
  Clique("SpeedButton10");
  AttendMains(13);
  // The validated grid is copied to the program's global state, which the analysis reads from
  // there.
  EXPECT_EQ(app->Vg().grille, Grille());
  const QString sansNom = DossierDonnes() + QStringLiteral("/donneSansNom.pbn");
  EXPECT_TRUE(QFile::exists(sansNom));
  // The first line of the pointer file donneCourante.pbn names the file where the validated deal
  // was recorded.
  EXPECT_EQ(PremiereLigne(DossierDonnes() + QStringLiteral("/donneCourante.pbn")), sansNom);
  EXPECT_TRUE(dialogues.messages.isEmpty()) << dialogues.messages.join('|').toStdString();

  AnalyseJusquAuBout();
  EXPECT_TRUE(dialogues.messages.isEmpty()) << dialogues.messages.join('|').toStdString();
}

TEST_F(FicheSaisieTest, ADealNumberCompletesTheEnteredCardsAlwaysAlike) {
  // Resets the sheet, types three spades for North, queues the answer for the deal-number box and
  // clicks SpeedButton1, then returns the resulting grid.
  auto tire = [this](const QString& reponse) {
    Clique("SpeedButton11");
    Tape("ARD");
    dialogues.saisies.push_back(reponse);
    Clique("SpeedButton1");
    return Grille();
  };
  const CardGrid premiere = tire("12345");
  AttendMains(13);
  EXPECT_TRUE(app->Vg().valide);
  for (Rank r : {kAs, kRoi, kDame}) EXPECT_EQ(Ou(kPique, r), Panneau(kNord));
  // The same number with spaces around it gives the same grid: the answer is trimmed, and the
  // number alone fixes the completed deal.
  EXPECT_EQ(tire(" 12345 "), premiere);
  // The fake dialogues join the box's title and prompt with "|".
  EXPECT_EQ(dialogues.invites.front(), "Donne n° |Entrez le nombre");

  // Another number, another deal with the same three spades.
  const CardGrid autre = tire("54321");
  EXPECT_NE(autre, premiere);
  for (Rank r : {kAs, kRoi, kDame}) EXPECT_EQ(Ou(kPique, r), Panneau(kNord));

  // An answer that is no number, or no answer, changes nothing.
  for (const std::optional<QString>& reponse :
       {std::optional<QString>("douze"), std::optional<QString>("12x"), std::optional<QString>()}) {
    SCOPED_TRACE(reponse.value_or("(cancelled)").toStdString());
    Clique("SpeedButton11");
    Tape("ARD");
    const CardGrid avant = Grille();
    // The cancelled case queues no answer, and the fake box then returns nothing.
    if (reponse) dialogues.saisies.push_back(reponse);
    Clique("SpeedButton1");
    EXPECT_EQ(Grille(), avant);
    EXPECT_EQ(Cartes(kNord), 3);
    EXPECT_EQ(CartesDans(kTapisCentral), 49);
    // A refused or cancelled number also leaves the grid unvalidated.
    EXPECT_FALSE(app->Vg().valide);
  }
}

// ---- Puzzles ----

TEST_F(FicheSaisieTest, APuzzleOfThreeCardsAHandValidatesWithoutAsking) {
  // RadioButton2 switches the sheet to puzzles.
  QTest::mouseClick(W<QRadioButton>("RadioButton2"), Qt::LeftButton);
  ASSERT_TRUE(W<QRadioButton>("RadioButton2")->isChecked());
  // Each seat gets one three-card spade holding and three empty entries, which are voids. The
  // prompt therefore moves through North, East, South and West in turn; for example, "VX9" goes to
  // East, which is why the spade jack ends up there.
  for (const char* tenue : {"ARD", "VX9", "876", "543"}) {
    Tape(tenue);
    for (int vide = 0; vide < 3; ++vide) Tape("");
  }
  // Every hand already holds the same number of cards, so validation asks no question and writes
  // the puzzle file in the Puzzles folder.
  Clique("SpeedButton10");
  EXPECT_TRUE(dialogues.invites.isEmpty()) << dialogues.invites.join('|').toStdString();
  EXPECT_TRUE(dialogues.messages.isEmpty()) << dialogues.messages.join('|').toStdString();
  AttendMains(3);
  EXPECT_EQ(Ou(kPique, kValet), Panneau(kEst));
  EXPECT_EQ(Ou(kPique, 1), Panneau(kOuest));  // the three
  EXPECT_TRUE(app->Vg().valide);
  EXPECT_TRUE(QFile::exists(Donnees() + QStringLiteral("/Puzzles/puzzleSansNom.pbn")));
}

TEST_F(FicheSaisieTest, AnEmptyPuzzleAsksHowManyCardsEachPlayerHolds) {
  QTest::mouseClick(W<QRadioButton>("RadioButton2"), Qt::LeftButton);
  // The size is the number of cards dealt to each hand. Answers "1", "13" and "x" are refused with
  // an error; "0" and a cancelled box are dropped silently.
  const struct {
    std::optional<QString> reponse;
    int taille;  // 0: nothing validated
    bool erreur;
  } cas[] = {
      {"0", 0, false}, {std::nullopt, 0, false}, {"1", 0, true},
      {"13", 0, true}, {"x", 0, true},           {"4", 4, false},
  };
  const QString fichier = Donnees() + QStringLiteral("/Puzzles/puzzleSansNom.pbn");
  for (const auto& c : cas) {
    SCOPED_TRACE(c.reponse.value_or("(cancelled)").toStdString());
    // Each case starts from a reset sheet and from empty records of dialogs.
    Clique("SpeedButton11");
    dialogues.messages.clear();
    dialogues.invites.clear();
    if (c.reponse) dialogues.saisies.push_back(c.reponse);
    Clique("SpeedButton10");
    EXPECT_EQ(dialogues.invites, QStringList{"Karvelto| Nombre de cartes pour chaque joueur ?"});
    EXPECT_EQ(dialogues.messages, c.erreur ? QStringList{kErreurSaisie} : QStringList{});
    AttendMains(c.taille);
    EXPECT_EQ(app->Vg().valide, c.taille != 0);
    // The successful "4" case comes last. The earlier cases can only find no file because nothing
    // has been validated before them.
    EXPECT_EQ(QFile::exists(fichier), c.taille != 0);
  }
}

// ---- Files ----

class FicheSaisieFichiersTest : public FicheSaisieTest {
 protected:
  // The base SetUp has just emptied Donnes, so trois.pbn is the only deal file there.
  void SetUp() override {
    FicheSaisieTest::SetUp();
    chemin = DossierDonnes() + QStringLiteral("/trois.pbn");
    EcritFichier(chemin, TroisBoards());
  }
  void Ouvre() {
    // Opens the file the same way as a pick in the browser, by folder and file name.
    Fiche().Selectionne(DossierDonnes(), QStringLiteral("trois.pbn"));
    ASSERT_TRUE(Fiche().FichierOuvert());
  }
  // Board n of the file is on the sheet and its caption.
  void AttendBoard(int n) {
    // The area holding the spade ace identifies which board was loaded, through kAsDePiqueDuBoard.
    EXPECT_EQ(Ou(kPique, kAs), Panneau(kAsDePiqueDuBoard[n]));
    AttendMains(13);
    EXPECT_TRUE(W<QLabel>("Label4")->isVisible());
    EXPECT_TRUE(Legende().contains(QStringLiteral("trois.pbn"))) << Legende().toStdString();
    EXPECT_TRUE(Legende().contains(QStringLiteral("[%1 / 3]").arg(n))) << Legende().toStdString();
    EXPECT_TRUE(Legende().contains(QStringLiteral("Club night %1").arg(n)))
        << Legende().toStdString();
  }
  QString chemin;
};

TEST_F(FicheSaisieFichiersTest, APickedFileShowsItsFirstBoardAndTheButtonsMoveAmongItsBoards) {
  EXPECT_FALSE(W<QLabel>("Label4")->isVisible());
  Ouvre();
  AttendBoard(1);
  EXPECT_FALSE(Fiche().ExplorateurAffiche());

  // From the trace, SpeedButton4 goes to the first board, SpeedButton5 to the previous one,
  // SpeedButton6 to the number answered in its box, SpeedButton7 to the next one and SpeedButton8
  // to the last. Moving past either end, a number outside 1 to 3, a non-number and a cancel each
  // leave everything as it was, without a message.
  const struct {
    const char* bouton;
    std::optional<QString> reponse;  // of the go-to box
    int board;                       // shown afterwards
    bool rien;                       // the click does nothing at all
  } pas[] = {
      {"SpeedButton5", {}, 1, true},           {"SpeedButton7", {}, 2, false},
      {"SpeedButton7", {}, 3, false},          {"SpeedButton7", {}, 3, true},
      {"SpeedButton4", {}, 1, false},          {"SpeedButton8", {}, 3, false},
      {"SpeedButton5", {}, 2, false},          {"SpeedButton6", "3", 3, false},
      {"SpeedButton6", "2", 2, false},         {"SpeedButton6", "9", 2, true},
      {"SpeedButton6", "0", 2, true},          {"SpeedButton6", "abc", 2, true},
      {"SpeedButton6", std::nullopt, 2, true},
  };
  for (const auto& p : pas) {
    SCOPED_TRACE(std::string(p.bouton) + " " + p.reponse.value_or("-").toStdString());
    // A card moved beforehand shows whether the board was loaded again.
    if (p.rien) DeposeCarte(Panneau(kTapisCentral), kCoeur, kDeux);
    // Queued only for SpeedButton6, the one button of the list that opens an input box.
    if (p.reponse) dialogues.saisies.push_back(p.reponse);
    Clique(p.bouton);
    EXPECT_TRUE(dialogues.messages.isEmpty()) << dialogues.messages.join('|').toStdString();
    EXPECT_EQ(Ou(kPique, kAs), Panneau(kAsDePiqueDuBoard[p.board]));
    EXPECT_TRUE(Legende().contains(QStringLiteral("[%1 / 3]").arg(p.board)))
        << Legende().toStdString();
    if (p.rien) {
      EXPECT_EQ(Ou(kCoeur, kDeux), Panneau(kTapisCentral));
    } else {
      AttendBoard(p.board);
    }
  }

  // A reset closes the file.
  Clique("SpeedButton11");
  EXPECT_FALSE(Fiche().FichierOuvert());
  EXPECT_FALSE(W<QLabel>("Label4")->isVisible());
  EXPECT_EQ(CartesDans(kTapisCentral), 52);
  Clique("SpeedButton7");
  EXPECT_EQ(dialogues.messages, QStringList{" Aucun fichier .pbn n'est ouvert"});
}

TEST_F(FicheSaisieFichiersTest, APastedDealReplacesTheOpenFileAndIsRecordedAsTyped) {
  Fiche().Selectionne(DossierDonnes(), QStringLiteral("trois.pbn"));
  ASSERT_TRUE(Fiche().FichierOuvert());
  // A full deal with its first seat, as the PBN Deal tag writes it.
  Fiche().Colle(
      QStringLiteral("N:AKQ2.JT4.K82.Q73 J75.AQ93.T6.K842 T64.K852.AQ3.J95 983.76.J9754.AT6"));
  EXPECT_FALSE(Fiche().FichierOuvert());
  EXPECT_FALSE(W<QLabel>("Label4")->isVisible());
  const CardGrid collee = Grille();
  Clique("SpeedButton10");
  // A full pasted grid is kept as it is by validation, so nothing is dealt over it.
  EXPECT_EQ(Grille(), collee);
  // The deal is recorded in donneSansNom.pbn, as a typed deal is, and not in trois.pbn, which the
  // paste has closed.
  EXPECT_EQ(PremiereLigne(DossierDonnes() + QStringLiteral("/donneCourante.pbn")),
            DossierDonnes() + QStringLiteral("/donneSansNom.pbn"));
}

TEST_F(FicheSaisieFichiersTest, WithoutAnOpenFileTheNavigationSaysSo) {
  for (const char* bouton :
       {"SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7", "SpeedButton8"}) {
    SCOPED_TRACE(bouton);
    dialogues.messages.clear();
    Clique(bouton);
    EXPECT_EQ(dialogues.messages, QStringList{" Aucun fichier .pbn n'est ouvert"});
    // The go-to button also stops at the message and opens no input box.
    EXPECT_TRUE(dialogues.invites.isEmpty());
    EXPECT_EQ(CartesDans(kTapisCentral), 52);
  }
}

TEST_F(FicheSaisieFichiersTest, OnlyPbnFilesThatAreNoPointerFilesAreOpened) {
  // The content is valid PBN. Only the .txt name causes the refusal.
  EcritFichier(DossierDonnes() + QStringLiteral("/x.txt"), TroisBoards());
  Fiche().Selectionne(DossierDonnes(), QStringLiteral("x.txt"));
  EXPECT_EQ(dialogues.messages, QStringList{" Ce fichier n'est pas un fichier .pbn"});
  EXPECT_FALSE(Fiche().FichierOuvert());
  EXPECT_EQ(CartesDans(kTapisCentral), 52);

  // The pointer file names the current deal; the browser stays open for another pick.
  EcritFichier(DossierDonnes() + QStringLiteral("/donneCourante.pbn"),
               (chemin + QStringLiteral(" * 2\r\n")).toUtf8());
  // SpeedButton22 shows the file browser.
  Clique("SpeedButton22");
  auto* explorateur = W<ExplorateurPbn>("Explorateur");
  ASSERT_TRUE(explorateur->isVisible());
  dialogues.messages.clear();
  Fiche().Selectionne(DossierDonnes(), QStringLiteral("donneCourante.pbn"));
  EXPECT_EQ(dialogues.messages,
            QStringList{" Ne contient pas un fichier .pbn mais le nom d'un fichier .pbn courant"});
  EXPECT_TRUE(explorateur->isVisible());
  EXPECT_FALSE(Fiche().FichierOuvert());

  // The browser's own pick then opens a file of its list.
  dialogues.messages.clear();
  // The signal is emitted by hand, as the browser does when a file in its list is chosen; the
  // sheet then hides the browser and opens the file.
  emit explorateur->Choisi(DossierDonnes(), QStringLiteral("trois.pbn"));
  EXPECT_FALSE(explorateur->isVisible());
  EXPECT_TRUE(Fiche().FichierOuvert());
  EXPECT_TRUE(dialogues.messages.isEmpty()) << dialogues.messages.join('|').toStdString();
  AttendBoard(1);
}

TEST_F(FicheSaisieFichiersTest, ThePointerFilesBringTheBoardAndTheFileBackAfterARestart) {
  Ouvre();
  // Moves to board 2 and validates it, so the pointer files name trois.pbn and that board.
  Clique("SpeedButton7");
  Clique("SpeedButton10");
  ASSERT_TRUE(app->Vg().valide);
  const CardGrid board2 = Grille();
  // fichierDonnesCourant.pbn records the open file. donneCourante.pbn starts with the same path
  // and goes on with more text.
  EXPECT_EQ(PremiereLigne(DossierDonnes() + QStringLiteral("/fichierDonnesCourant.pbn")), chemin);
  EXPECT_TRUE(
      PremiereLigne(DossierDonnes() + QStringLiteral("/donneCourante.pbn")).startsWith(chemin));

  // Simulates a restart. The data folder is kept, and only the program is rebuilt, starting on an
  // empty sheet.
  Demarre();
  EXPECT_EQ(CartesDans(kTapisCentral), 52);
  // SpeedButton9 reloads the current deal from donneCourante.pbn: board 2, with its file open.
  Clique("SpeedButton9");
  EXPECT_EQ(Grille(), board2);
  AttendBoard(2);
  EXPECT_TRUE(Fiche().FichierOuvert());

  // SpeedButton21 reopens the current file from its first board.
  Clique("SpeedButton21");
  AttendBoard(1);
  // The whole file is open again: its boards can be browsed.
  Clique("SpeedButton8");
  AttendBoard(3);
  EXPECT_TRUE(dialogues.messages.isEmpty()) << dialogues.messages.join('|').toStdString();
}

TEST_F(FicheSaisieFichiersTest, WithoutPointerFilesThereIsNoCurrentDealOrFile) {
  // SetUp removed Donnes along with both pointer files, so each button can only report that the
  // file is missing.
  for (const char* bouton : {"SpeedButton9", "SpeedButton21"}) {
    SCOPED_TRACE(bouton);
    dialogues.messages.clear();
    Clique(bouton);
    EXPECT_EQ(dialogues.messages, QStringList{" Le fichier n'existe pas"});
    EXPECT_FALSE(Fiche().FichierOuvert());
    EXPECT_EQ(CartesDans(kTapisCentral), 52);
  }
}

TEST_F(FicheSaisieFichiersTest, ADroppedPbnFileFromElsewhereOpensLikeAPickedOne) {
  // The folder and the file written into it are deleted when this object goes out of scope at the
  // end of the test.
  QTemporaryDir ailleurs;
  ASSERT_TRUE(ailleurs.isValid());
  const QString depose = ailleurs.filePath(QStringLiteral("trois.pbn"));
  EcritFichier(depose, TroisBoards());
  // A holding typed first shows that the dropped file replaces what was entered on the sheet.
  Tape("ARD");

  QMimeData texte;
  texte.setUrls({QUrl::fromLocalFile(ailleurs.filePath(QStringLiteral("x.txt")))});
  // A URL not ending in .pbn is refused at the drag enter, so Depose returns false before any
  // drop; the file is never even written.
  EXPECT_FALSE(Depose(&Fiche(), texte));

  QMimeData fichier;
  fichier.setUrls({QUrl::fromLocalFile(depose)});
  EXPECT_TRUE(Depose(&Fiche(), fichier));
  EXPECT_TRUE(Fiche().FichierOuvert());
  AttendBoard(1);
  // The file name of the global state keeps the dropped path, outside the data folder.
  EXPECT_EQ(app->Vg().dil.nomFichier, depose.toStdString());
  Clique("SpeedButton7");
  AttendBoard(2);
}

// ---- Pasting ----

TEST_F(FicheSaisieTest, APastedDealGoesToItsHands) {
  // The three forms are a bare Deal value, the same in quotes, and a whole PBN record with other
  // tags around its Deal tag.
  const struct {
    QString texte;
    Seat asDePique;  // the first seat of the deal
  } cas[] = {
      {QStringLiteral("E:") + kMains, kEst},
      {QStringLiteral("\"S:") + kMains + QStringLiteral("\""), kSud},
      {QStringLiteral("[Event \"Copied\"]\r\n[Site \"Web\"]\r\n[Board \"7\"]\r\n"
                      "[Dealer \"W\"]\r\n[Vulnerable \"None\"]\r\n[Deal \"W:") +
           kMains + QStringLiteral("\"]\r\n[Declarer \"N\"]\r\n"),
       kOuest},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte.toStdString());
    Clique("SpeedButton11");
    Tape("ARD");  // the paste replaces what was entered
    Fiche().Colle(c.texte);
    AttendMains(13);
    EXPECT_EQ(Ou(kPique, kAs), Panneau(c.asDePique));
    // The second hand of kMains holds the spade jack and the fourth the club queen. One and three
    // steps of NextSeat from the first seat find them.
    EXPECT_EQ(Ou(kPique, kValet), Panneau(NextSeat[c.asDePique]));
    EXPECT_EQ(Ou(kTrefle, kDame), Panneau(NextSeat[NextSeat[NextSeat[c.asDePique]]]));
    EXPECT_EQ(app->Vg().grille, Grille());
    // Pasting fills the grid and copies it to the global state, but does not validate it.
    EXPECT_FALSE(app->Vg().valide);
  }
  EXPECT_TRUE(dialogues.messages.isEmpty()) << dialogues.messages.join('|').toStdString();

  Clique("SpeedButton11");
  Tape("ARD");
  const CardGrid avant = Grille();
  // Text holding no deal is refused with the input error, and the three spades entered earlier
  // stay in North.
  Fiche().Colle(QStringLiteral("hello"));
  EXPECT_EQ(dialogues.messages, QStringList{kErreurSaisie});
  EXPECT_EQ(Grille(), avant);
  EXPECT_EQ(Ou(kPique, kAs), Panneau(kNord));
  EXPECT_EQ(CartesDans(kTapisCentral), 49);
}

// Ctrl+V as the keyboard gives it: through the window system's shortcut handling, which needs a
// clipboard and an active window.
class FicheSaisieCollerTest : public FicheSaisieTest {
 protected:
  void SetUp() override {
    FicheSaisieTest::SetUp();
    // The clipboard is written and read back. A platform without a working clipboard returns
    // different text, and the test is skipped.
    QApplication::clipboard()->setText(donne);
    if (QApplication::clipboard()->text() != donne) GTEST_SKIP() << "no clipboard here";
    app->Fenetre().activateWindow();
    // The shortcut only reaches the sheet through an active window; where no window can become
    // active, the test is skipped too.
    if (!QTest::qWaitForWindowActive(&app->Fenetre())) GTEST_SKIP() << "no active window here";
  }
  void CtrlV(QWidget* focus) {
    // Ctrl+V goes to the widget with the focus, so the focus is checked before the keys are sent.
    focus->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), focus);
    QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
  }
  const QString donne = QStringLiteral("E:") + kMains;
};

TEST_F(FicheSaisieCollerTest, CtrlVOnTheSheetPastesTheDealOfTheClipboard) {
  // The focus is on the validate button, not in the entry box, so the sheet itself receives the
  // shortcut.
  CtrlV(W("SpeedButton10"));
  AttendMains(13);
  EXPECT_EQ(Ou(kPique, kAs), Panneau(kEst));
  EXPECT_TRUE(dialogues.messages.isEmpty()) << dialogues.messages.join('|').toStdString();
}

// The entry box, where the focus is whenever the sheet is used, would take the shortcut and
// show the deal as letters.
TEST_F(FicheSaisieCollerTest, CtrlVInTheEntryBoxPastesADealToTheHands) {
  QLineEdit* edit = W<QLineEdit>("Edit1");
  CtrlV(edit);
  // The deal is not inserted into the box as text; the box stays empty while the hands are filled.
  EXPECT_EQ(edit->text(), QString());
  AttendMains(13);
  EXPECT_EQ(Ou(kPique, kAs), Panneau(kEst));
}

TEST_F(FicheSaisieCollerTest, AHoldingOnTheClipboardIsPastedIntoTheEntryBox) {
  QApplication::clipboard()->setText(QStringLiteral("ARD"));
  QLineEdit* edit = W<QLineEdit>("Edit1");
  CtrlV(edit);
  // Text that is a holding rather than a deal is pasted as letters into the box, and no card moves
  // until Return.
  EXPECT_EQ(edit->text(), QStringLiteral("ARD"));
  EXPECT_EQ(CartesDans(kTapisCentral), 52);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(Cartes(kNord), 3);
  EXPECT_TRUE(dialogues.messages.isEmpty()) << dialogues.messages.join('|').toStdString();
}

// ---- Add mode ----

TEST_F(FicheSaisieFichiersTest, AddModeAppendsTheAnalysedBoardAndReturnsToTheAnalysis) {
  // No file is open yet, so validation deals a random deal, which the analysis then shows.
  Clique("SpeedButton10");
  AnalyseJusquAuBout();
  const CardGrid analysee = app->Vg().grille;
  const QByteArray avant = LitFichier(chemin);

  // Giving up adds nothing and goes back to the analysis.
  app->Fenetre().Montre(&Fiche());
  Fiche().OuvreEnModeAjout();
  ASSERT_TRUE(W<ExplorateurPbn>("Explorateur")->isVisible());
  // Button5 gives up the add mode: nothing is written, the mode is cleared and the analysis comes
  // back.
  Clique("Button5");
  EXPECT_EQ(app->Fenetre().Courante(), &app->AnalyseDonne());
  EXPECT_EQ(LitFichier(chemin), avant);
  EXPECT_FALSE(app->Vg().modeAjout);
  EXPECT_TRUE(dialogues.messages.isEmpty()) << dialogues.messages.join('|').toStdString();

  app->Fenetre().Montre(&Fiche());
  Fiche().OuvreEnModeAjout();
  ASSERT_TRUE(W<ExplorateurPbn>("Explorateur")->isVisible());
  // A pointer file or a file that is no PBN file takes no board; the browser waits for another.
  for (const char* refuse : {"donneCourante.pbn", "notes.txt"}) {
    Fiche().Selectionne(DossierDonnes(), QString::fromLatin1(refuse));
    EXPECT_TRUE(W<ExplorateurPbn>("Explorateur")->isVisible()) << refuse;
    EXPECT_TRUE(app->Vg().modeAjout) << refuse;
  }
  EXPECT_EQ(dialogues.messages,
            (QStringList{" Ne contient pas un fichier .pbn mais le nom d'un fichier .pbn courant",
                         " Ce fichier n'est pas un fichier .pbn"}));
  // notes.txt does not exist, and the pick is refused by its name alone without creating it.
  EXPECT_FALSE(QFile::exists(DossierDonnes() + QStringLiteral("/notes.txt")));
  dialogues.messages.clear();
  Fiche().Selectionne(DossierDonnes(), QStringLiteral("trois.pbn"));
  // A valid pick appends the board, confirms it, closes the browser, ends the add mode and returns
  // to the analysis.
  EXPECT_EQ(dialogues.messages, QStringList{" Ajout effectué "});
  EXPECT_EQ(app->Fenetre().Courante(), &app->AnalyseDonne());
  EXPECT_FALSE(W<ExplorateurPbn>("Explorateur")->isVisible());
  EXPECT_FALSE(app->Vg().modeAjout);
  const QByteArray apres = LitFichier(chemin);
  EXPECT_TRUE(apres.startsWith(avant));
  // The old bytes are left untouched, and the new record carries the next board number after the
  // file's three.
  EXPECT_TRUE(apres.mid(avant.size()).contains("[Board \"4\"]")) << apres.toStdString();

  // The added board reads back as the analysed deal.
  dialogues.messages.clear();
  app->Fenetre().Montre(&Fiche());
  Fiche().Selectionne(DossierDonnes(), QStringLiteral("trois.pbn"));
  // SpeedButton8 goes to the last board, which is the one just added.
  Clique("SpeedButton8");
  EXPECT_TRUE(Legende().contains(QStringLiteral("[4 / 4]"))) << Legende().toStdString();
  EXPECT_EQ(Grille(), analysee);
}

// ---- Language and the PBN memo ----

TEST_F(FicheSaisieTest, TheCaptionsFollowTheLanguage) {
  const struct {
    std::string_view langue;
    QString valider, ouvrir, genre, invite;
  } cas[] = {
      {kMotAnglais, "Validate", "Open a .pbn file", "Kind of analysis  ",
       "Enter the spades of North"},
      {kMotFrancais, "Valider", "Ouvrir un fichier .pbn", "Type d'analyse  ",
       "Entrez les Piques de Nord"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.langue));
    app->ChangeLangue(std::string(c.langue));
    EXPECT_EQ(W<QToolButton>("SpeedButton10")->text(), c.valider);
    EXPECT_EQ(W<QToolButton>("SpeedButton22")->text(), c.ouvrir);
    // The group title ends in two spaces in both languages, and the comparison is exact.
    EXPECT_EQ(W<QGroupBox>("RadioGroup1")->title(), c.genre);
    EXPECT_EQ(Invite(), c.invite);
  }
}

TEST_F(FicheSaisieTest, TheMemoShowsWhileThePointerIsOverItsLabel) {
  QLabel* memo = W<QLabel>("Memo1");
  QLabel* label = W<QLabel>("Label20");
  EXPECT_FALSE(memo->isVisible());
  // Qt builds an enter event from the local, scene and global positions. Sent straight to the
  // label, it acts as the pointer moving over it.
  QEnterEvent entree(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(label, &entree);
  EXPECT_TRUE(memo->isVisible());
  EXPECT_FALSE(memo->text().isEmpty());
  // A plain Leave event, as the pointer moving off the label, hides the memo again.
  QEvent sortie(QEvent::Leave);
  QApplication::sendEvent(label, &sortie);
  EXPECT_FALSE(memo->isVisible());
}

}  // namespace
}  // namespace karvelto
