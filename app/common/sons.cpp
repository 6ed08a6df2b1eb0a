#include "common/sons.h"

#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "common/dialogues.h"

namespace karvelto {

QString MessageFichierAbsent(const QString& chemin) {
  return chemin + QStringLiteral(" n'existe pas");
}

bool EstOndePcm(const QByteArray& octets) {
  const auto mot = [&octets](qsizetype p, int n) {
    quint32 v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(octets[p + i]);
    return static_cast<qsizetype>(v);
  };
  if (octets.size() < 12 || !octets.startsWith("RIFF") || octets.mid(8, 4) != "WAVE") {
    return false;
  }
  bool pcm = false;
  for (qsizetype p = 12; p + 8 <= octets.size();) {
    const QByteArray id = octets.mid(p, 4);
    const qsizetype taille = mot(p + 4, 4);
    if (taille > octets.size() - p - 8) return false;
    if (id == "fmt ") pcm = taille >= 16 && mot(p + 8, 2) == 1;
    if (id == "data") return pcm;
    p += 8 + taille + (taille & 1);
  }
  return false;
}

LecteurSonsQt::LecteurSonsQt(Dialogues& dialogues, QObject* parent)
    : QObject(parent), dialogues_(dialogues) {}

LecteurSonsQt::~LecteurSonsQt() {
  // Once a sound has failed to load, Qt 6.4 waits for ever when an effect is destroyed: the
  // program is ending, so the effects are left to the end of the process instead.
  if (echec_) {
    for (auto& [chemin, effet] : effets_) effet->setParent(nullptr);
  }
}

bool LecteurSonsQt::SortieAudio() {
  // Asked once: without a sound server every question prints the same warnings again.
  if (sortie_ < 0) sortie_ = QMediaDevices::audioOutputs().isEmpty() ? 0 : 1;
  return sortie_ == 1;
}

void LecteurSonsQt::Joue(const QString& chemin) {
  if (!QFileInfo(chemin).isFile()) {
    dialogues_.Message(MessageFichierAbsent(chemin));
    return;
  }
  if (!SortieAudio()) return;
  QSoundEffect*& effet = effets_[chemin];
  if (effet == nullptr) {
    // A damaged file is never handed to the player, which never recovers from one.
    QFile fichier(chemin);
    constexpr qint64 kTailleMaximale = 16 << 20;  // a cue of the sheets is a fraction of that
    if (!fichier.open(QIODevice::ReadOnly) || fichier.size() > kTailleMaximale ||
        !EstOndePcm(fichier.readAll())) {
      effets_.erase(chemin);
      return;
    }
    effet = new QSoundEffect(this);
    connect(effet, &QSoundEffect::statusChanged, this, [this, effet] {
      if (effet->status() == QSoundEffect::Error) echec_ = true;
    });
    effet->setSource(QUrl::fromLocalFile(chemin));
  }
  if (enCours_ != nullptr) enCours_->stop();
  enCours_ = effet;
  effet->play();
}

}  // namespace karvelto
