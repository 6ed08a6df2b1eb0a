// The update check against a server of the test's own on this machine, which answers each path
// exactly as a case needs: whole, cut half-way, never, at the pace of the reader, or with an error.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QNetworkProxy>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>

#include "gui_test.h"
#include "shell/mise_a_jour.h"

// Failures show texts as texts.
void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
// Bodies longer than 80 bytes print as their first 80 followed by "...", so a failed comparison of
// a large body stays readable.
void PrintTo(const QByteArray& b, std::ostream* os) {
  *os << '"' << (b.size() > 80 ? b.left(80) + "..." : b).toStdString() << '"';
}

namespace karvelto {
namespace {

using test::FauxDialogues;

// The check asks for both paths under the path of its base address, and the server matches them
// exactly against the target of the request line.
constexpr char kCheminVersionServi[] = "/Fichiers_TXT/KarveltoDate.txt";
constexpr char kCheminInstallateurServi[] = "/Fichiers_EXE/SetupKarvelto.exe";
// Each ServeurMiseAJour built by Serveur() carries this delay, so a server that never answers
// still lets a check end within the 3000 ms the version cases require.
constexpr int kDelaiCourtMs = 300;
constexpr int kAttenteMs = 5000;  // only reached when a check hangs

// Each manner picks how Reponds writes the answer after the header lines; Muette writes nothing at
// all, not even a status line.
enum class Maniere {
  Entiere,  // the whole body, then the connection closes
  Coupee,   // the length of the whole body announced, half of it sent, then closed
  Muette,   // the request is read and never answered
  Flot,     // `flot` bytes, sent only as fast as the other end reads them
};

// One prepared answer: statut fills the status line, entetes is added as it stands, and
// Content-Length is the size of corps, or flot for Maniere::Flot, unless longueurAnnoncee is
// false.
struct Envoi {
  int statut = 200;
  QByteArray corps;
  Maniere maniere = Maniere::Entiere;
  QByteArray entetes;  // further header lines, each ending in "\r\n"
  qint64 flot = 0;
  // When false, no Content-Length is sent, so only the closing of the connection marks the end of
  // the body.
  bool longueurAnnoncee = true;
};

Envoi Reponse(int statut, QByteArray corps) {
  Envoi e;
  e.statut = statut;
  e.corps = std::move(corps);
  return e;
}
Envoi Texte(QByteArray corps) {
  return Reponse(200, std::move(corps));
}
// A 302 with an empty body; cible may be a path on this same server or a whole address elsewhere.
Envoi Redirection(QByteArray cible) {
  Envoi e = Reponse(302, "");
  e.entetes = "Location: " + cible + "\r\n";
  return e;
}
// The whole length is announced but half is sent: a 409600-byte body announces 409600 and sends
// 204800 before closing, so the reader sees the connection end early.
Envoi Coupee(QByteArray corps) {
  Envoi e = Texte(std::move(corps));
  e.maniere = Maniere::Coupee;
  return e;
}
// Status and body stay at their defaults because Reponds returns before writing anything.
Envoi Muette() {
  Envoi e;
  e.maniere = Maniere::Muette;
  return e;
}
Envoi Flot(qint64 taille, bool longueurAnnoncee) {
  Envoi e;
  e.maniere = Maniere::Flot;
  e.flot = taille;
  e.longueurAnnoncee = longueurAnnoncee;
  return e;
}

// HTTP/1.1 by hand on 127.0.0.1, one request per connection, so that a test controls every byte.
class ServeurDeTest : public QObject {
 public:
  // Port 0 lets the system choose a free port, which Port() and Adresse() then report.
  ServeurDeTest() {
    EXPECT_TRUE(serveur_.listen(QHostAddress(QHostAddress::LocalHost), 0));
    // Several connections can be queued by the time the signal arrives, so the loop takes all of
    // them.
    connect(&serveur_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = serveur_.nextPendingConnection()) Accueille(s);
    });
  }

  quint16 Port() const { return serveur_.serverPort(); }
  // dossier is appended as it stands, so an empty one gives an address with no trailing slash.
  QString Adresse(const QString& dossier = QString()) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(Port()).arg(dossier);
  }
  // A second call for the same path replaces the first answer; unserved paths get 404.
  void Sert(const QByteArray& chemin, Envoi envoi) { envois_.insert(chemin, std::move(envoi)); }

  int connexions = 0;
  QList<QByteArray> chemins;  // as the request lines gave them, in order
  qint64 octetsEnvoyes = 0;   // taken by the system from the last connection
  // A QPointer, so it turns null once the last socket has been deleted through deleteLater.
  QPointer<QTcpSocket> derniere;
  // Called before the answer is written, so a test sees the program's state while that request is
  // still pending.
  std::function<void(const QByteArray&)> surDemande;

 private:
  void Accueille(QTcpSocket* s) {
    ++connexions;
    derniere = s;
    octetsEnvoyes = 0;
    // Only writes on the latest connection count, and Accueille resets the total to zero for each
    // new one.
    connect(s, &QTcpSocket::bytesWritten, this, [this, s](qint64 n) {
      if (s == derniere) octetsEnvoyes += n;
    });
    // Each socket deletes itself on disconnection or error; the server keeps no list of them.
    connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    connect(s, &QTcpSocket::errorOccurred, s, &QObject::deleteLater);
    // The buffer is shared with the lambda and collects partial reads until the headers are
    // complete.
    auto lu = std::make_shared<QByteArray>();
    connect(s, &QTcpSocket::readyRead, this, [this, s, lu] {
      // Once answered, a connection ignores anything else that arrives, which keeps it to one
      // request.
      if (s->property("repondu").toBool()) return;
      *lu += s->readAll();
      // A request counts as read at the blank line that ends its headers; any request body is
      // never looked at.
      if (!lu->contains("\r\n\r\n")) return;
      const QByteArray chemin = lu->left(lu->indexOf("\r\n")).split(' ').value(1);
      s->setProperty("repondu", true);
      chemins << chemin;
      if (surDemande) surDemande(chemin);
      Reponds(s, envois_.value(chemin, Reponse(404, "absent")));
    });
  }

  static void Reponds(QTcpSocket* s, const Envoi& e) {
    if (e.maniere == Maniere::Muette) return;
    // Connection: close agrees with one request per connection; the reason phrase is only a
    // placeholder.
    QByteArray tete =
        "HTTP/1.1 " + QByteArray::number(e.statut) + " X\r\nConnection: close\r\n" + e.entetes;
    if (e.longueurAnnoncee) {
      // For Flot, corps stays empty, so the announced length is flot.
      const qint64 longueur = e.maniere == Maniere::Flot ? e.flot : e.corps.size();
      tete += "Content-Length: " + QByteArray::number(longueur) + "\r\n";
    }
    // The blank line ends the headers before any body is written.
    s->write(tete + "\r\n");
    switch (e.maniere) {
      case Maniere::Entiere:
        s->write(e.corps);
        break;
      case Maniere::Coupee:
        s->write(e.corps.left(e.corps.size() / 2));
        break;
      case Maniere::Flot: {
        // Little in the system's hands at a time, so that what went out tells what was read.
        s->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 16 * 1024);
        // The remaining count is shared by every call of suite.
        auto reste = std::make_shared<qint64>(e.flot);
        auto suite = [s, reste] {
          // The next chunk goes out only once Qt's own buffer is empty, so at most one 64 KiB
          // chunk waits in Qt at a time.
          if (s->bytesToWrite() > 0) return;
          // After the last chunk the connection is closed; with no length announced, this close is
          // the only end the reader gets.
          if (*reste <= 0) {
            s->disconnectFromHost();
            return;
          }
          // Chunks of at most 64 KiB: 10 MiB takes 160 of them.
          const qint64 n = std::min<qint64>(*reste, 64 * 1024);
          *reste -= n;
          s->write(QByteArray(n, '7'));
        };
        // suite runs again after each write; with s as context the connection goes away with the
        // socket.
        QObject::connect(s, &QTcpSocket::bytesWritten, s, suite);
        // This first call starts the chain; later chunks follow from bytesWritten.
        suite();
        // return rather than break, so the disconnect below does not close the connection before
        // the stream is done.
        return;
      }
      case Maniere::Muette:
        return;
    }
    // Qt waits for pending data to be written before closing, so Entiere and Coupee send
    // everything they queued.
    s->disconnectFromHost();
  }

  QTcpServer serveur_;
  QHash<QByteArray, Envoi> envois_;
};

// The fixed seed gives the same bytes on every call, so a downloaded file can be compared with a
// second call's result.
QByteArray Octets(int n) {
  QByteArray b(n, Qt::Uninitialized);
  QRandomGenerator gen(20240214);
  for (char& c : b) c = static_cast<char>(gen.bounded(256));
  return b;
}

class MiseAJourTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The "same version" cases serve exactly this text.
    vg_.version = "14-02-2024";
    BuildLanguageTexts(vg_.textes, kMotFrancais);
    vg_.dossierImages =
        (test::DossierProgrammeDeTest() + QStringLiteral("/Images/XGA")).toStdString();
    // The download picture's position is checked against the centre of this 1024 x 768 window.
    fenetre_.resize(1024, 768);
    fenetre_.show();
    bureau_ = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Each case starts with no desktop folder, which the download must then make.
    QDir(bureau_).removeRecursively();
  }

  // Tests that route requests through the test server as a proxy must not leave it set for the
  // next test.
  void TearDown() override { QNetworkProxy::setApplicationProxy(proxyAvant_); }

  ServeurMiseAJour Serveur(const QString& adresse) { return {adresse, kDelaiCourtMs}; }

  // Runs one check to its end; false when it never ended.
  bool Verifie(VerificationMiseAJour& v) {
    // Both spies exist before Verifiedate, so no emission is missed.
    QSignalSpy fin(&v, &VerificationMiseAJour::Terminee);
    QSignalSpy finProgramme(&v, &VerificationMiseAJour::FinDemandee);
    v.Verifiedate();
    // The start-up goes on at once: nothing is asked before the event loop runs.
    EXPECT_TRUE(fin.isEmpty());
    EXPECT_TRUE(dialogues_.questions.isEmpty());
    // wait runs the event loop for up to 5 s, which is how the check makes progress at all.
    const bool finie = fin.wait(kAttenteMs);
    EXPECT_EQ(fin.count(), 1);
    EXPECT_FALSE(v.EnCours());
    finDemandee_ = finProgramme.count();
    // codeFin_ is the first argument of the first FinDemandee, or -1 when the program was never
    // asked to end.
    codeFin_ = finProgramme.isEmpty() ? -1 : finProgramme.first().first().toInt();
    EXPECT_TRUE(dialogues_.messages.isEmpty());
    // Whatever happened, the picture of the download is gone.
    EXPECT_EQ(fenetre_.findChild<QPushButton*>(VerificationMiseAJour::kNomBouton), nullptr);
    return finie;
  }
  // Builds a fresh check for each call, so no state carries over between cases.
  bool Verifie(const ServeurMiseAJour& serveur) {
    VerificationMiseAJour v(vg_, dialogues_, fenetre_, serveur);
    return Verifie(v);
  }

  QString Installateur() const { return bureau_ + QStringLiteral("/SetupKarvelto.exe"); }
  QStringList FichiersDuBureau() const {
    return QDir(bureau_).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  // The single question asked after a download: three texts joined by newlines, which the download
  // test splits back into 3 lines.
  QString QuestionFinale() const {
    return TexteAffiche(vg_.textes.updateDownloadDone) + QLatin1Char('\n') +
           TexteAffiche(vg_.textes.updateCloseProgram) + QLatin1Char('\n') +
           TexteAffiche(vg_.textes.updateRunSetup);
  }

  VariablesGlobales vg_;
  FauxDialogues dialogues_;
  QWidget fenetre_;
  QString bureau_;
  // A shared server for tests that do not build their own; its counters carry over between cases
  // unless reset.
  ServeurDeTest serveur_;
  int finDemandee_ = 0;
  int codeFin_ = -1;
  // Taken when the fixture is built, before any test changes the proxy.
  QNetworkProxy proxyAvant_ = QNetworkProxy::applicationProxy();
};

TEST(AdresseAdmise, HttpsAnywherePlainHttpOnlyToThisMachine) {
  const struct {
    const char* adresse;
    bool admise;
  } cas[] = {
      {"https://example.org/karvelto/", true},
      {"https://127.0.0.1:8443", true},
      {"http://127.0.0.1:8080/maj", true},
      {"http://127.45.0.9/", true},
      {"http://[::1]:8080/", true},
      {"HTTP://127.0.0.1/", true},
      {"http://192.0.2.10/", false},
      {"http://example.org/", false},
      {"http://localhost:8080/", false},  // a name, which could lead anywhere
      {"ftp://127.0.0.1/", false},
      {"file:///tmp/", false},
      {"127.0.0.1:8080", false},
      {"pas une adresse", false},
      {"https://", false},
      {"http:///Fichiers_TXT", false},
      {"", false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.adresse);
    // StrictMode parsing, so malformed text gives an invalid QUrl instead of one fixed up by
    // tolerant parsing.
    EXPECT_EQ(AdresseAdmise(QUrl(QString::fromLatin1(c.adresse), QUrl::StrictMode)), c.admise);
  }
}

// A byte-order mark and one final line ending are dropped; an empty answer gives an empty QString
// rather than nullopt; 32 nines pass, but 33 nines, or 32 nines plus "\n", do not.
TEST(VersionLue, OnlyAShortLineOfPrintableText) {
  const QString trenteDeux(32, QLatin1Char('9'));
  const struct {
    QByteArray corps;
    std::optional<QString> version;
  } cas[] = {
      {"01-03-2025", QStringLiteral("01-03-2025")},
      {"01-03-2025\n", QStringLiteral("01-03-2025")},
      {"01-03-2025\r\n", QStringLiteral("01-03-2025")},
      {"\xEF\xBB\xBF"
       "01-03-2025",
       QStringLiteral("01-03-2025")},  // a byte-order mark
      {"1er mars 2025, révisée", QStringLiteral("1er mars 2025, révisée")},
      {"", QString()},
      {"\r\n", QString()},
      {trenteDeux.toLatin1(), trenteDeux},
      {trenteDeux.toLatin1() + "9", std::nullopt},
      {trenteDeux.toLatin1() + "\n", std::nullopt},
      {"01-03\x01-2025", std::nullopt},
      {"01-03-2025\t", std::nullopt},
      {"01-03-2025\n\n", std::nullopt},
      {"01-03-2025\nrm", std::nullopt},
      {QByteArray("01-03\0-2025", 11), std::nullopt},
      {"01-03-2025\xFF", std::nullopt},  // not UTF-8
  };
  for (const auto& c : cas) {
    // Percent-encoding lets control bytes and invalid UTF-8 show in the trace.
    SCOPED_TRACE(c.corps.toPercentEncoding().toStdString());
    EXPECT_EQ(VersionLue(c.corps), c.version);
  }
}

// The answers to the version request, each answered No should a question come.
TEST_F(MiseAJourTest, TheVersionAnswerDecidesWhetherToAsk) {
  // A question is expected only for a valid version that differs, including one reached through a
  // redirect on this machine to /ailleurs.
  const struct {
    const char* nom;
    Envoi envoi;
    bool question;
  } cas[] = {
      {"the same version", Texte("14-02-2024"), false},
      {"the same version, as a line", Texte("14-02-2024\r\n"), false},
      {"an empty answer", Texte(""), false},
      {"another version", Texte("01-03-2025"), true},
      {"an older version still differs", Texte("01-01-2020\n"), true},
      {"control characters", Texte("01-03\x1b[2J-2025"), false},
      {"33 characters", Texte(QByteArray(33, '1')), false},
      {"not found", Reponse(404, "01-03-2025"), false},
      {"a server error", Reponse(500, "01-03-2025"), false},
      {"a redirect on this machine", Redirection("/ailleurs"), true},
      {"a redirect to ftp", Redirection("ftp://127.0.0.1/x"), false},
      {"a redirect loop", Redirection("/boucle"), false},
      {"no answer, ever", Muette(), false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new server per case, so its list of paths starts empty.
    ServeurDeTest serveur;
    serveur.Sert(kCheminVersionServi, c.envoi);
    serveur.Sert("/ailleurs", Texte("01-03-2025"));
    serveur.Sert("/boucle", Redirection("/boucle"));
    dialogues_ = FauxDialogues();
    QElapsedTimer duree;
    duree.start();
    // Every case, including one that never answers, must end, and within 3 s.
    ASSERT_TRUE(Verifie(Serveur(serveur.Adresse())));
    EXPECT_LT(duree.elapsed(), 3000);
    if (c.question) {
      EXPECT_EQ(dialogues_.questions, QStringList{TexteAffiche(vg_.textes.updateNewVersion)});
    } else {
      EXPECT_TRUE(dialogues_.questions.isEmpty()) << dialogues_.questions.join(" | ").toStdString();
    }
    // No to the question, or no question: the setup program is never asked for.
    EXPECT_FALSE(serveur.chemins.contains(kCheminInstallateurServi));
    EXPECT_FALSE(QFile::exists(Installateur()));
    EXPECT_EQ(finDemandee_, 0);
  }
}

TEST_F(MiseAJourTest, ResourcesLieUnderTheBaseWithOrWithoutItsSlash) {
  // Bases with and without a slash, with a query and with a fragment; the resources must land
  // under "/maj" with a single slash, and the query and fragment must not reach the request path.
  for (const QString& base : {QString(), QStringLiteral("/"), QStringLiteral("/maj"),
                              QStringLiteral("/maj/"), QStringLiteral("/maj/?q=1#fin")}) {
    SCOPED_TRACE(base.toStdString());
    const QByteArray dossier = base.startsWith(QLatin1String("/maj")) ? "/maj" : "";
    ServeurDeTest serveur;
    serveur.Sert(dossier + kCheminVersionServi, Texte("01-03-2025"));
    serveur.Sert(dossier + kCheminInstallateurServi, Texte("MZ"));
    dialogues_ = FauxDialogues();
    // Yes to the download, then No to closing the program.
    dialogues_.reponses = {true, false};
    ASSERT_TRUE(Verifie(Serveur(serveur.Adresse(base))));
    // Exactly two requests, in this order: the version, then the setup program.
    EXPECT_EQ(serveur.chemins, (QList<QByteArray>{dossier + kCheminVersionServi,
                                                  dossier + kCheminInstallateurServi}));
    EXPECT_EQ(dialogues_.questions.size(), 2);
  }
}

// Yes to the offer: the setup program lands on the desktop, the picture shows while it comes,
// and the last question ends the program only when answered Yes.
TEST_F(MiseAJourTest, YesDownloadsTheSetupProgramToTheDesktop) {
  // 700 KiB of seeded bytes, so the saved file can be compared byte for byte.
  const QByteArray installateur = Octets(700 * 1024);
  for (const bool fermer : {true, false}) {
    SCOPED_TRACE(fermer ? "Yes to close" : "No to close");
    // Each pass starts with no desktop folder, which the download must create again.
    QDir(bureau_).removeRecursively();
    ServeurDeTest serveur;
    serveur.Sert(kCheminVersionServi, Texte("01-03-2025\n"));
    serveur.Sert(kCheminInstallateurServi, Texte(installateur));
    bool imageVue = false;
    // The setup program is requested while the download runs, so this checks the picture as it
    // stands at that moment.
    serveur.surDemande = [&](const QByteArray& chemin) {
      if (chemin != kCheminInstallateurServi) return;
      const auto* b = fenetre_.findChild<QPushButton*>(VerificationMiseAJour::kNomBouton);
      ASSERT_NE(b, nullptr);
      imageVue = b->isVisible();
      EXPECT_FALSE(b->isEnabled());
      // 1024 / 2 - 82 = 430 and 768 / 2 - 32 = 352, which places the button at the centre of the
      // window.
      EXPECT_EQ(b->geometry().topLeft(), QPoint(1024 / 2 - 82, 768 / 2 - 32));
      EXPECT_EQ(b->font().family(), QStringLiteral("Times New Roman"));
    };
    dialogues_ = FauxDialogues();
    dialogues_.reponses = {true, fermer};
    ASSERT_TRUE(Verifie(Serveur(serveur.Adresse())));
    EXPECT_TRUE(imageVue);
    EXPECT_EQ(dialogues_.questions,
              (QStringList{TexteAffiche(vg_.textes.updateNewVersion), QuestionFinale()}));
    EXPECT_EQ(dialogues_.questions.value(1).split(QLatin1Char('\n')).size(), 3);
    QFile f(Installateur());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == installateur);
    EXPECT_EQ(FichiersDuBureau(), QStringList{QStringLiteral("SetupKarvelto.exe")});
    // FinDemandee comes once, with code 0, only when the last question is answered Yes.
    EXPECT_EQ(finDemandee_, fermer ? 1 : 0);
    EXPECT_EQ(codeFin_, fermer ? 0 : -1);
  }
}

// In each case the earlier setup program keeps its content and no other file is left on the
// desktop.
TEST_F(MiseAJourTest, AFailedDownloadLeavesTheDesktopAsItWas) {
  const struct {
    const char* nom;
    Envoi envoi;
  } cas[] = {
      {"cut half-way", Coupee(Octets(400 * 1024))},
      {"not found", Reponse(404, "absent")},
      {"an empty file", Texte("")},
      {"no answer, ever", Muette()},
      {"a redirect to a plain http address elsewhere",
       Redirection("http://192.0.2.10/SetupKarvelto.exe")},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // SetUp removed the desktop folder, so it is made again here before the old file is written.
    QDir().mkpath(bureau_);
    {
      // The scope closes the file before the check runs.
      QFile ancien(Installateur());
      ASSERT_TRUE(ancien.open(QIODevice::WriteOnly | QIODevice::Truncate));
      ancien.write("the setup of the previous release");
    }
    ServeurDeTest serveur;
    serveur.Sert(kCheminVersionServi, Texte("01-03-2025"));
    serveur.Sert(kCheminInstallateurServi, c.envoi);
    // Should the refused redirect be followed after all, it would reach this server, not leave.
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), serveur.Port()));
    dialogues_ = FauxDialogues();
    // Two Yes replies are ready, but only one question may come, since the last one follows only a
    // successful download.
    dialogues_.reponses = {true, true};
    ASSERT_TRUE(Verifie(Serveur(serveur.Adresse())));
    QNetworkProxy::setApplicationProxy(proxyAvant_);
    // Only the offer was asked; the question that follows a finished download never came.
    EXPECT_EQ(dialogues_.questions.size(), 1);
    // Qt may ask again after a cut; it never goes anywhere else.
    for (const QByteArray& chemin : serveur.chemins) {
      EXPECT_TRUE(chemin == kCheminVersionServi || chemin == kCheminInstallateurServi)
          << chemin.toStdString();
    }
    QFile f(Installateur());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the setup of the previous release"));
    EXPECT_EQ(FichiersDuBureau(), QStringList{QStringLiteral("SetupKarvelto.exe")});
    EXPECT_EQ(finDemandee_, 0);
  }
}

// A 10 MiB answer to the version request, which the check must give up on long before its end.
TEST_F(MiseAJourTest, AnAnswerTooLongIsNotReadToItsEnd) {
  constexpr qint64 kDixMo = 10 * 1024 * 1024;
  const struct {
    const char* nom;
    Envoi envoi;
  } cas[] = {
      {"10 MB announced", Flot(kDixMo, true)},
      {"10 MB with no length", Flot(kDixMo, false)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    ServeurDeTest serveur;
    serveur.Sert(kCheminVersionServi, c.envoi);
    dialogues_ = FauxDialogues();
    VerificationMiseAJour v(vg_, dialogues_, fenetre_, Serveur(serveur.Adresse()));
    // A check that read the whole answer could only end once the server had sent all of it.
    qint64 envoyesALaFin = -1;
    // Records how many bytes the server had handed over at the moment the check ended.
    QObject::connect(&v, &VerificationMiseAJour::Terminee,
                     [&] { envoyesALaFin = serveur.octetsEnvoyes; });
    ASSERT_TRUE(Verifie(v));
    EXPECT_TRUE(dialogues_.questions.isEmpty());
    EXPECT_GE(envoyesALaFin, 0);
    // Flot writes only as fast as the reader drains, so under 5 MiB sent means the check stopped
    // reading well before the end.
    EXPECT_LT(envoyesALaFin, kDixMo / 2);
  }
}

TEST_F(MiseAJourTest, AServerThatIsDownEndsTheCheckSilently) {
  QString adresse;
  {
    // The listener closes when the scope ends, which leaves an address on a port just chosen by
    // the system.
    QTcpServer ferme;
    ASSERT_TRUE(ferme.listen(QHostAddress(QHostAddress::LocalHost), 0));
    adresse = QStringLiteral("http://127.0.0.1:%1/").arg(ferme.serverPort());
  }
  ASSERT_TRUE(Verifie(Serveur(adresse)));
  EXPECT_TRUE(dialogues_.questions.isEmpty());
}

// Addresses that must not be asked at all. Any request that went out anyway would be sent to
// the test's server as a proxy, and seen there, rather than leave this machine.
TEST_F(MiseAJourTest, NoRequestWithoutAnAdmittedAddress) {
  serveur_.Sert(kCheminVersionServi, Texte("01-03-2025"));
  QNetworkProxy::setApplicationProxy(
      QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), serveur_.Port()));
  const QString port = QString::number(serveur_.Port());
  // Empty, blank, plain http elsewhere, the name localhost, ftp, no scheme, a broken scheme and
  // plain garbage.
  for (const QString& adresse :
       {QString(), QStringLiteral("   "), QStringLiteral("http://192.0.2.10/karvelto/"),
        QStringLiteral("http://localhost:") + port, QStringLiteral("ftp://127.0.0.1:") + port,
        QStringLiteral("127.0.0.1:") + port, QStringLiteral("http//127.0.0.1:") + port,
        QStringLiteral("%%% pas une adresse")}) {
    SCOPED_TRACE(adresse.toStdString());
    ASSERT_TRUE(Verifie(Serveur(adresse)));
    // No connection at all, not even through the proxy, shows that no request was made.
    EXPECT_EQ(serveur_.connexions, 0);
    EXPECT_TRUE(dialogues_.questions.isEmpty());
  }
}

TEST_F(MiseAJourTest, TheAddressComesFromTheEnvironment) {
  serveur_.Sert(kCheminVersionServi, Texte("01-03-2025"));
  const struct {
    const char* nom;
    std::optional<QString> valeur;
    bool demande;
  } cas[] = {
      {"unset", std::nullopt, false},
      {"empty", QString(), false},
      {"the test's server", serveur_.Adresse(QStringLiteral("/")), true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    if (c.valeur) {
      qputenv(kVariableAdresseMiseAJour, c.valeur->toUtf8());
    } else {
      qunsetenv(kVariableAdresseMiseAJour);
    }
    // The address is read when the check is built: the variable is removed just after, yet the
    // check still uses it.
    VerificationMiseAJour v(vg_, dialogues_, fenetre_);
    qunsetenv(kVariableAdresseMiseAJour);
    // serveur_ is shared by all cases, so its count is reset before each one.
    serveur_.connexions = 0;
    dialogues_ = FauxDialogues();
    ASSERT_TRUE(Verifie(v));
    EXPECT_EQ(serveur_.connexions, c.demande ? 1 : 0);
    EXPECT_EQ(dialogues_.questions.size(), c.demande ? 1 : 0);
  }
}

// The check may be dropped while it runs, as when the program ends during a download.
TEST_F(MiseAJourTest, DestroyedDuringTheDownloadLeavesNoFile) {
  serveur_.Sert(kCheminVersionServi, Texte("01-03-2025"));
  // The setup program is never answered, so the download stays in progress.
  serveur_.Sert(kCheminInstallateurServi, Muette());
  auto v = std::make_unique<VerificationMiseAJour>(vg_, dialogues_, fenetre_,
                                                   Serveur(serveur_.Adresse()));
  // A local loop, which runs until the setup program is requested or 5 s pass.
  QEventLoop attente;
  bool demande = false;
  serveur_.surDemande = [&](const QByteArray& chemin) {
    demande = chemin == kCheminInstallateurServi;
    if (demande) attente.quit();
  };
  QTimer::singleShot(kAttenteMs, &attente, &QEventLoop::quit);
  // Yes to the offer; no other question can come while the download hangs.
  dialogues_.reponses = {true};
  v->Verifiedate();
  attente.exec();
  ASSERT_TRUE(demande);
  ASSERT_NE(fenetre_.findChild<QPushButton*>(VerificationMiseAJour::kNomBouton), nullptr);
  // Destroying the check mid-download must remove its picture and leave the desktop empty.
  v.reset();
  EXPECT_EQ(fenetre_.findChild<QPushButton*>(VerificationMiseAJour::kNomBouton), nullptr);
  EXPECT_TRUE(FichiersDuBureau().isEmpty());
}

}  // namespace
}  // namespace karvelto
