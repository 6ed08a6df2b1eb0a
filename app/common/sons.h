// The sounds of the sheets: one at a time, a later one replacing the one that plays, never
// waited for. A machine without an audio device plays nothing and says nothing; a missing file
// is reported, as a user who switched the sound on would want to know.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>

class QSoundEffect;

namespace karvelto {

class Dialogues;

class LecteurSons {
 public:
  virtual ~LecteurSons() = default;
  // `chemin`: the whole path of a WAV file.
  virtual void Joue(const QString& chemin) = 0;
};

class LecteurSonsQt : public QObject, public LecteurSons {
  Q_OBJECT

 public:
  explicit LecteurSonsQt(Dialogues& dialogues, QObject* parent = nullptr);
  ~LecteurSonsQt() override;
  void Joue(const QString& chemin) override;

 private:
  bool SortieAudio();

  Dialogues& dialogues_;
  int sortie_ = -1;     // -1 not asked yet, 0 none, 1 a device
  bool echec_ = false;  // a sound failed to load
  std::map<QString, QSoundEffect*> effets_;
  QSoundEffect* enCours_ = nullptr;
};

// The message of a sound file that is not there.
QString MessageFichierAbsent(const QString& chemin);

// Whether the bytes are a whole PCM WAV file: its chunks walked one by one, a format chunk of
// PCM and a data chunk that the file holds entirely.
bool EstOndePcm(const QByteArray& octets);

}  // namespace karvelto
