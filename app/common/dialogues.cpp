/*
 * Shows the program's messages, questions and line inputs in modal boxes titled Karvelto over the
 * parent given. The journal variant writes messages to the error stream instead. TexteAffiche
 * turns the tables' UTF-8 texts into what the boxes display.
 */
#include "common/dialogues.h"

#include <QInputDialog>
#include <QMessageBox>
#include <cstdio>

namespace karvelto {

QString TexteAffiche(std::string_view texte) {
  QString t = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
  // The pairs go first, so "\r\n" becomes one break, not two.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

void DialoguesQt::Message(const QString& texte) {
  QMessageBox::information(parent_, QStringLiteral("Karvelto"), texte);
}

bool DialoguesQt::Question(const QString& texte) {
  return QMessageBox::question(parent_, QStringLiteral("Karvelto"), texte,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

}  // namespace karvelto

namespace karvelto {

std::optional<QString> DialoguesQt::Saisie(const QString& titre, const QString& invite,
                                           const QString& defaut) {
  bool ok = false;
  QString reponse = QInputDialog::getText(parent_, titre, invite, QLineEdit::Normal, defaut, &ok);
  // A cancelled box gives nullopt even when text was typed.
  if (!ok) return std::nullopt;
  return reponse;
}

}  // namespace karvelto

namespace karvelto {

void DialoguesJournal::Message(const QString& texte) {
  std::fprintf(stderr, "message: %s\n", qPrintable(texte));
}

}  // namespace karvelto
