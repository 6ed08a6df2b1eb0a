#include "common/sons.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "common/dialogues.h"

namespace karvelto {

QString MessageFichierAbsent(const QString& chemin) {
  return chemin + QStringLiteral(" n'existe pas");
}

LecteurSonsQt::LecteurSonsQt(Dialogues& dialogues, QObject* parent)
    : QObject(parent), dialogues_(dialogues) {}

LecteurSonsQt::~LecteurSonsQt() = default;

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
  if (enCours_ != nullptr) enCours_->stop();
  QSoundEffect*& effet = effets_[chemin];
  if (effet == nullptr) {
    effet = new QSoundEffect(this);
    effet->setSource(QUrl::fromLocalFile(chemin));
  }
  enCours_ = effet;
  effet->play();
}

}  // namespace karvelto
