// Help and information documents, opened in the viewer of the desktop. Where nothing can open
// them the user is told where the file lies, so that it can be opened by hand.
#pragma once

#include <QString>
#include <functional>

namespace karvelto {

class Dialogues;
struct LanguageTexts;

// Asks the desktop to open a file; true when a program took it. Replaceable in tests.
using OuvreurDocuments = std::function<bool(const QString& chemin)>;
OuvreurDocuments OuvreurDuBureau();

// Opens the document, or says why not: a missing file by its path + " n'existe pas", a file
// that nothing opened by where it is.
bool OuvreDocument(const QString& chemin, Dialogues& dialogues, const LanguageTexts& textes,
                   const OuvreurDocuments& ouvreur);

}  // namespace karvelto
