#include "shell/mise_a_jour.h"

#include <QDir>
#include <QEvent>
#include <QHostAddress>
#include <QIcon>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QWidget>

#include "common/couleurs.h"
#include "common/images.h"
#include "common/program_files.h"

namespace karvelto {

namespace {

// The picture's box of the design: its top-left corner is the centre less half of it.
constexpr int kLargeurBouton = 164, kHauteurBouton = 64;
// A moved server redirects once, perhaps twice; more is a loop.
constexpr int kRedirectionsMax = 5;

int Statut(const QNetworkReply* r) {
  return r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// The length the server announced, -1 when it gave none.
qint64 LongueurAnnoncee(const QNetworkReply* r) {
  const QVariant v = r->header(QNetworkRequest::ContentLengthHeader);
  return v.isValid() ? v.toLongLong() : -1;
}

}  // namespace

bool AdresseAdmise(const QUrl& url) {
  if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return false;
  if (url.scheme() == QLatin1String("https")) return true;
  if (url.scheme() != QLatin1String("http")) return false;
  // A name could be made to resolve anywhere; only an address is known to stay on this machine.
  const QHostAddress adresse(url.host());
  return !adresse.isNull() && adresse.isLoopback();
}

QUrl AdresseRessource(const QUrl& base, const QString& chemin) {
  QUrl url = base;
  QString dossier = url.path(QUrl::FullyEncoded);
  if (!dossier.endsWith(QLatin1Char('/'))) dossier += QLatin1Char('/');
  url.setPath(dossier + chemin, QUrl::TolerantMode);
  // The base names a folder: whatever query or fragment it carried does not belong to a file.
  url.setQuery(QString());
  url.setFragment(QString());
  return url;
}

std::optional<QString> VersionLue(const QByteArray& corps) {
  if (corps.size() > kTailleMaxVersion) return std::nullopt;
  QByteArrayView texte(corps);
  // A file written by hand ends with a line ending, which is not part of the version.
  if (texte.endsWith('\n')) texte.chop(1);
  if (texte.endsWith('\r')) texte.chop(1);
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString version = utf8(texte);
  if (utf8.hasError()) return std::nullopt;
  for (const QChar c : version) {
    if (!c.isPrint()) return std::nullopt;
  }
  return version;
}

ServeurMiseAJour ServeurMiseAJour::DeLEnvironnement() {
  return {qEnvironmentVariable(kVariableAdresseMiseAJour), kDelaiMiseAJourMs};
}

VerificationMiseAJour::VerificationMiseAJour(const VariablesGlobales& vg, Dialogues& dialogues,
                                             QWidget& fenetre, QObject* parent)
    : VerificationMiseAJour(vg, dialogues, fenetre, ServeurMiseAJour::DeLEnvironnement(), parent) {}

VerificationMiseAJour::VerificationMiseAJour(const VariablesGlobales& vg, Dialogues& dialogues,
                                             QWidget& fenetre, ServeurMiseAJour serveur,
                                             QObject* parent)
    : QObject(parent),
      vg_(vg),
      dialogues_(dialogues),
      fenetre_(&fenetre),
      serveur_(std::move(serveur)) {}

VerificationMiseAJour::~VerificationMiseAJour() {
  // The reply would otherwise tell its end to a half-destroyed object.
  if (reponse_ != nullptr) Detache();
  if (bouton_ != nullptr) delete bouton_.data();
}

void VerificationMiseAJour::Verifiedate() {
  if (enCours_) return;
  enCours_ = true;
  const QString adresse = serveur_.adresse.trimmed();
  base_ = QUrl(adresse, QUrl::StrictMode);
  if (adresse.isEmpty() || !AdresseAdmise(base_)) {
    // Told from the event loop, as the end of a check that went out is, so that the caller
    // sees the same order of events whatever the address.
    QMetaObject::invokeMethod(this, &VerificationMiseAJour::Termine, Qt::QueuedConnection);
    return;
  }
  corps_.clear();
  reponse_ = Demande(QString::fromLatin1(kCheminVersion));
  connect(reponse_, &QNetworkReply::metaDataChanged, this, [this] {
    if (Statut(reponse_) == 200 && LongueurAnnoncee(reponse_) > kTailleMaxVersion) Abandonne();
  });
  connect(reponse_, &QNetworkReply::readyRead, this, &VerificationMiseAJour::VersionRecue);
  connect(reponse_, &QNetworkReply::finished, this, &VerificationMiseAJour::VersionComplete);
}

QNetworkReply* VerificationMiseAJour::Demande(const QString& chemin) {
  QNetworkRequest requete(AdresseRessource(base_, chemin));
  // Qt restarts this time-out whenever bytes come, so a slow but live download still ends.
  requete.setTransferTimeout(serveur_.delaiMs);
  requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::UserVerifiedRedirectPolicy);
  requete.setMaximumRedirectsAllowed(kRedirectionsMax);
  requete.setHeader(QNetworkRequest::UserAgentHeader,
                    QStringLiteral("Karvelto/") + QString::fromStdString(vg_.version));
  QNetworkReply* reponse = reseau_.get(requete);
  connect(reponse, &QNetworkReply::redirected, this, [reponse](const QUrl& cible) {
    const QUrl suivante = reponse->url().resolved(cible);
    // Never from https down to plain http, even towards this machine.
    const bool moinsSure = reponse->url().scheme() == QLatin1String("https") &&
                           suivante.scheme() != QLatin1String("https");
    if (AdresseAdmise(suivante) && !moinsSure) {
      emit reponse->redirectAllowed();
    } else {
      reponse->abort();
    }
  });
  return reponse;
}

void VerificationMiseAJour::VersionRecue() {
  // An error page is not a version, however short.
  if (Statut(reponse_) != 200) {
    Abandonne();
    return;
  }
  corps_ += reponse_->read(kTailleMaxVersion + 1 - corps_.size());
  if (corps_.size() > kTailleMaxVersion) Abandonne();
}

QNetworkReply* VerificationMiseAJour::Detache() {
  QNetworkReply* reponse = reponse_;
  reponse_ = nullptr;
  // Qt may still tell things of a reply after its end (a redirect refused, too many of them).
  reponse->disconnect(this);
  reponse->deleteLater();
  return reponse;
}

void VerificationMiseAJour::VersionComplete() {
  QNetworkReply* reponse = Detache();
  if (reponse->error() != QNetworkReply::NoError || Statut(reponse) != 200) {
    Termine();
    return;
  }
  corps_ += reponse->read(kTailleMaxVersion + 1 - corps_.size());
  const std::optional<QString> version = VersionLue(corps_);
  if (!version || version->isEmpty() || *version == QString::fromStdString(vg_.version)) {
    Termine();
    return;
  }
  if (!dialogues_.Question(TexteAffiche(vg_.textes.updateNewVersion))) {
    Termine();
    return;
  }
  LanceTelechargement();
}

void VerificationMiseAJour::LanceTelechargement() {
  const QString bureau = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (bureau.isEmpty() || !QDir().mkpath(bureau)) {
    Termine();
    return;
  }
  // The new file takes the old one's place only once it is whole: a cut download leaves the
  // desktop as it was.
  fichier_ = std::make_unique<QSaveFile>(bureau + QLatin1Char('/') +
                                         QString::fromLatin1(kNomInstallateur));
  if (!fichier_->open(QIODevice::WriteOnly)) {
    Termine();
    return;
  }
  recus_ = 0;
  MontreBouton();
  reponse_ = Demande(QString::fromLatin1(kCheminInstallateur));
  connect(reponse_, &QNetworkReply::metaDataChanged, this, [this] {
    if (Statut(reponse_) == 200 && LongueurAnnoncee(reponse_) > kTailleMaxInstallateur) {
      Abandonne();
    }
  });
  connect(reponse_, &QNetworkReply::readyRead, this, &VerificationMiseAJour::DonneesInstallateur);
  connect(reponse_, &QNetworkReply::finished, this, &VerificationMiseAJour::InstallateurComplet);
}

bool VerificationMiseAJour::Ecrit(QNetworkReply* reponse) {
  const QByteArray morceau = reponse->readAll();
  recus_ += morceau.size();
  return recus_ <= kTailleMaxInstallateur && fichier_->write(morceau) == morceau.size();
}

void VerificationMiseAJour::DonneesInstallateur() {
  if (Statut(reponse_) != 200 || !Ecrit(reponse_)) Abandonne();
}

void VerificationMiseAJour::InstallateurComplet() {
  QNetworkReply* reponse = Detache();
  const qint64 annoncee = LongueurAnnoncee(reponse);
  // An empty setup program is a fault of the server, not a release.
  const bool entier = reponse->error() == QNetworkReply::NoError && Statut(reponse) == 200 &&
                      Ecrit(reponse) && recus_ > 0 && (annoncee < 0 || annoncee == recus_) &&
                      fichier_->commit();
  fichier_.reset();
  CacheBouton();
  if (entier) {
    const LanguageTexts& t = vg_.textes;
    const QString texte = TexteAffiche(t.updateDownloadDone) + QLatin1Char('\n') +
                          TexteAffiche(t.updateCloseProgram) + QLatin1Char('\n') +
                          TexteAffiche(t.updateRunSetup);
    if (dialogues_.Question(texte)) emit FinDemandee(0);
  }
  Termine();
}

void VerificationMiseAJour::MontreBouton() {
  if (fenetre_ == nullptr) return;
  bouton_ = new QPushButton(fenetre_);
  bouton_->setObjectName(QString::fromLatin1(kNomBouton));
  const QPixmap image = ChargeImage(vg_.dossierImages, fichiers::kEmail);
  // A disabled button greys its picture; this one is disabled only so that it cannot be
  // pressed, and keeps its colours.
  QIcon icone;
  icone.addPixmap(image, QIcon::Normal);
  icone.addPixmap(image, QIcon::Disabled);
  bouton_->setIcon(icone);
  bouton_->setIconSize(image.size().boundedTo(QSize(kLargeurBouton - 8, kHauteurBouton - 8)));
  bouton_->setFont(QFont(QStringLiteral("Times New Roman")));
  bouton_->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid "
                                        "#808080; }")
                             .arg(QColor(kFondInfo).name()));
  bouton_->setEnabled(false);
  bouton_->resize(kLargeurBouton, kHauteurBouton);
  PlaceBouton();
  fenetre_->installEventFilter(this);
  bouton_->show();
  bouton_->raise();
}

void VerificationMiseAJour::PlaceBouton() {
  if (bouton_ == nullptr || fenetre_ == nullptr) return;
  bouton_->move(fenetre_->width() / 2 - kLargeurBouton / 2,
                fenetre_->height() / 2 - kHauteurBouton / 2);
}

void VerificationMiseAJour::CacheBouton() {
  if (fenetre_ != nullptr) fenetre_->removeEventFilter(this);
  if (bouton_ != nullptr) delete bouton_.data();
}

bool VerificationMiseAJour::eventFilter(QObject* objet, QEvent* evenement) {
  // The window may still be taking its size when the download starts.
  if (objet == fenetre_ && evenement->type() == QEvent::Resize) PlaceBouton();
  return QObject::eventFilter(objet, evenement);
}

void VerificationMiseAJour::Abandonne() {
  // Deleting the reply ends its request. An abort would do it sooner, but Qt counts it as a
  // second error on a reply that has one already (an error status).
  if (reponse_ != nullptr) Detache();
  Termine();
}

void VerificationMiseAJour::Termine() {
  fichier_.reset();  // an uncommitted file is discarded, and the desktop keeps what it had
  CacheBouton();
  enCours_ = false;
  emit Terminee();
}

}  // namespace karvelto
