// What the tests of the desktop program share: the generated program folder, boxes that the
// test answers instead of a person, and a look-up of controls by their names.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <optional>

#include "common/dialogues.h"

namespace karvelto::test {

inline QString DossierProgrammeDeTest() {
  return QStringLiteral(KARVELTO_TEST_PROGRAM_FOLDER);
}

// The home folder of the test process: a fresh temporary folder (data, desktop, language file).
QString DossierPersonnelDeTest();

// Records every text shown, and answers questions from a queue (No once it is empty).
class FauxDialogues : public Dialogues {
 public:
  void Message(const QString& texte) override { messages.push_back(texte); }
  bool Question(const QString& texte) override {
    questions.push_back(texte);
    if (reponses.empty()) return false;
    const bool r = reponses.front();
    reponses.pop_front();
    return r;
  }
  // Answers input boxes from a queue (cancelled once it is empty); records title and prompt.
  std::optional<QString> Saisie(const QString& titre, const QString& invite,
                                const QString&) override {
    invites.push_back(titre + QLatin1Char('|') + invite);
    if (saisies.empty()) return std::nullopt;
    std::optional<QString> r = saisies.front();
    saisies.pop_front();
    return r;
  }
  QStringList messages;
  QStringList questions;
  QStringList invites;
  std::deque<bool> reponses;
  std::deque<std::optional<QString>> saisies;
};

// The control of that name under `racine`; a test failure when there is none.
template <typename T = QWidget>
T* Controle(QWidget* racine, const QString& nom) {
  return racine->findChild<T*>(nom);
}

// The same, where a missing control is a fault of the sheet: the test says which name.
template <typename T = QWidget>
T* ControleAttendu(QWidget* racine, const QString& nom) {
  T* w = Controle<T>(racine, nom);
  EXPECT_NE(w, nullptr) << nom.toStdString();
  return w;
}

}  // namespace karvelto::test
