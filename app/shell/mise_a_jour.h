// The update check: once per start the program asks the maker's server for the version text of
// the latest release and, when it differs from its own, offers to download the new setup
// program to the desktop. It runs on the event loop, so the home form never waits for it; any
// failure (no address, no network, a slow or odd server, a desktop that cannot be written) ends
// it without a word, and the program runs on.
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSaveFile>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

#include "common/dialogues.h"
#include "model/variables_globales.h"

class QNetworkReply;
class QPushButton;
class QWidget;

namespace karvelto {

// The variable that gives the server's base address; unset or empty, no request is ever made.
inline constexpr char kVariableAdresseMiseAJour[] = "KARVELTO_UPDATE_URL";
inline constexpr int kDelaiMiseAJourMs = 5000;
// A version text is a date; anything longer is not one, and is not read further.
inline constexpr int kTailleMaxVersion = 32;
// Far above any setup program, so that a server that never stops cannot fill the disk.
inline constexpr qint64 kTailleMaxInstallateur = qint64{512} * 1024 * 1024;

inline constexpr char kCheminVersion[] = "Fichiers_TXT/KarveltoDate.txt";
inline constexpr char kCheminInstallateur[] = "Fichiers_EXE/SetupKarvelto.exe";
inline constexpr char kNomInstallateur[] = "SetupKarvelto.exe";

// Where the check may go: https anywhere, plain http only to a loopback address (given as an
// address, not a name), for tests and local trials. Redirects are held to the same rule.
bool AdresseAdmise(const QUrl& url);

// The resource `chemin` under the base address, whether or not the base ends in "/".
QUrl AdresseRessource(const QUrl& base, const QString& chemin);

// The version text of a server answer, none when the answer is not one: more than
// kTailleMaxVersion bytes, not UTF-8, or holding anything but printable characters once a final
// line ending is dropped. An empty answer gives an empty text.
std::optional<QString> VersionLue(const QByteArray& corps);

struct ServeurMiseAJour {
  QString adresse;  // the base address; empty: no check
  int delaiMs = kDelaiMiseAJourMs;

  static ServeurMiseAJour DeLEnvironnement();
};

class VerificationMiseAJour : public QObject {
  Q_OBJECT

 public:
  // `fenetre`: the window over which the picture shows during the download. The state gives
  // the own version, the texts of the current language and the image folder, read when used.
  VerificationMiseAJour(const VariablesGlobales& vg, Dialogues& dialogues, QWidget& fenetre,
                        QObject* parent = nullptr);
  VerificationMiseAJour(const VariablesGlobales& vg, Dialogues& dialogues, QWidget& fenetre,
                        ServeurMiseAJour serveur, QObject* parent = nullptr);
  ~VerificationMiseAJour() override;

  // Starts the check and returns at once; Terminee tells its end. Ignored while one runs.
  void Verifiedate();
  bool EnCours() const { return enCours_; }

  // The name of the picture shown during the download, for whoever looks for it.
  static constexpr char kNomBouton[] = "BoutonEmail";

 signals:
  void Terminee();             // after every check, whatever its outcome
  void FinDemandee(int code);  // the user agreed to close the program to run the setup

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  QNetworkReply* Demande(const QString& chemin);
  QNetworkReply* Detache();  // the current reply, which tells this object nothing more
  void VersionRecue();
  void VersionComplete();
  void LanceTelechargement();
  bool Ecrit(QNetworkReply* reponse);  // what has come of the setup program, within the cap
  void DonneesInstallateur();
  void InstallateurComplet();
  void MontreBouton();
  void PlaceBouton();
  void CacheBouton();
  void Abandonne();  // ends the current request and the check, silently
  void Termine();

  const VariablesGlobales& vg_;
  Dialogues& dialogues_;
  QPointer<QWidget> fenetre_;
  ServeurMiseAJour serveur_;
  QUrl base_;
  QNetworkAccessManager reseau_;
  QPointer<QNetworkReply> reponse_;
  QByteArray corps_;
  std::unique_ptr<QSaveFile> fichier_;
  qint64 recus_ = 0;
  QPointer<QPushButton> bouton_;
  bool enCours_ = false;
};

}  // namespace karvelto
