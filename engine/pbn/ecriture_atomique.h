// Replacing a file in one step, so that a crash, a full disk or a folder that cannot be written
// never leaves a half-written deal file behind.
#pragma once

#include <string>
#include <string_view>

namespace karvelto {

// Writes a file so that it is never seen half-written: the text goes to a temporary file in the
// same folder, which replaces the target only when Termine() succeeds. Destroyed unfinished, it
// removes the temporary file and the target stays as it was.
class EcritureAtomique {
 public:
  explicit EcritureAtomique(std::string chemin);
  ~EcritureAtomique();
  EcritureAtomique(const EcritureAtomique&) = delete;
  EcritureAtomique& operator=(const EcritureAtomique&) = delete;

  // Opens the temporary file; with garderContenu, the target's existing bytes are copied into it
  // first (an append keeps every existing byte). False with `erreur` set when it cannot.
  bool Ouvre(std::string& erreur, bool garderContenu = false);
  bool Ecrit(std::string_view texte);  // false once any write failed
  bool Termine(std::string& erreur);   // flush, fsync, rename into place

 private:
  void Abandonne();

  std::string chemin_;
  std::string temporaire_;
  int fd_ = -1;
  bool echec_ = false;
  std::string erreurEcriture_;
};

}  // namespace karvelto
