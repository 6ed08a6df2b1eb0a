// Where the program finds what it reads and keeps what it writes.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace karvelto {

// The program folder beside an executable: "share/karvelto" next to it (the build tree) or
// one level up (an installed "bin/"). Empty when neither exists.
QString DossierProgramme(const QString& dossierExecutable);

// The user's data folder, with its "Donnes" and "Puzzles" made when missing. The folder is
// returned even when it cannot be made: the sheets then report the files they cannot write.
QString DossierDonnees();

// The language remembered in the data folder: "anglais" only when the first line of
// "Donnes/langue.txt" says so, "français" otherwise (no file, unreadable, another word).
std::string LangueSauvee(const QString& dossierDonnees);

// Writes the language word as the only line of the file, in one step; false when it cannot.
bool SauveLangue(const QString& dossierDonnees, std::string_view langue);

}  // namespace karvelto
