#include "common/dialogues.h"

#include <QMessageBox>

namespace karvelto {

QString TexteAffiche(std::string_view texte) {
  QString t = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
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
