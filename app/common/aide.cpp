/*
 * Opens a document through a replaceable opener, by default the desktop's, which hands the local
 * path to the system as a file URL. A missing file, or a file that nothing opened, is reported
 * through the dialogues and gives false.
 */
#include "common/aide.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "common/dialogues.h"
#include "common/sons.h"
#include "text/language_texts.h"

namespace karvelto {

OuvreurDocuments OuvreurDuBureau() {
  return
      [](const QString& chemin) { return QDesktopServices::openUrl(QUrl::fromLocalFile(chemin)); };
}

bool OuvreDocument(const QString& chemin, Dialogues& dialogues, const LanguageTexts& textes,
                   const OuvreurDocuments& ouvreur) {
  if (!QFileInfo(chemin).isFile()) {
    dialogues.Message(MessageFichierAbsent(chemin));
    return false;
  }
  // An empty opener counts as a refusal, so the user still gets the path of the file.
  if (ouvreur && ouvreur(chemin)) return true;
  dialogues.Message(TexteAffiche(textes.documentNotOpened) + QDir::toNativeSeparators(chemin));
  return false;
}

}  // namespace karvelto
