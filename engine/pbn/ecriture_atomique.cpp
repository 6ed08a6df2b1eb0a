#include "pbn/ecriture_atomique.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace karvelto {
namespace {

std::string Raison(int code) {
  return std::strerror(code);
}

std::string Dossier(const std::string& chemin) {
  const auto barre = chemin.find_last_of('/');
  if (barre == std::string::npos) return ".";
  if (barre == 0) return "/";
  return chemin.substr(0, barre);
}

// Writes everything, resuming after short writes and interruptions.
bool EcritTout(int fd, const char* data, std::size_t taille, int& code) {
  while (taille > 0) {
    const ssize_t n = ::write(fd, data, taille);
    if (n < 0) {
      if (errno == EINTR) continue;
      code = errno;
      return false;
    }
    data += n;
    taille -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

EcritureAtomique::EcritureAtomique(std::string chemin) : chemin_(std::move(chemin)) {}

EcritureAtomique::~EcritureAtomique() {
  Abandonne();
}

void EcritureAtomique::Abandonne() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporaire_.empty()) ::unlink(temporaire_.c_str());
  temporaire_.clear();
}

bool EcritureAtomique::Ouvre(std::string& erreur, bool garderContenu) {
  Abandonne();
  echec_ = false;
  erreurEcriture_.clear();

  struct stat cible {};
  const bool existe = ::stat(chemin_.c_str(), &cible) == 0;
  if (existe && S_ISDIR(cible.st_mode)) {
    erreur = chemin_ + ": is a folder";
    return false;
  }

  // mkstemp gives a name no other writer can take, in the target's own folder so that the final
  // rename stays on one file system and is atomic.
  std::vector<char> modele(chemin_.begin(), chemin_.end());
  for (const char c : std::string_view(".tmp-XXXXXX")) modele.push_back(c);
  modele.push_back('\0');
  const int fd = ::mkstemp(modele.data());
  if (fd < 0) {
    erreur = "cannot write in " + Dossier(chemin_) + ": " + Raison(errno);
    return false;
  }
  fd_ = fd;
  temporaire_ = modele.data();

  // mkstemp makes the file private; the result should look like any file the user creates, or
  // keep the permissions of the file it replaces.
  mode_t mode = 0644;
  if (existe) mode = cible.st_mode & 07777;
  ::fchmod(fd_, mode);

  if (garderContenu && existe) {
    const int source = ::open(chemin_.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
      erreur = "cannot read " + chemin_ + ": " + Raison(errno);
      Abandonne();
      return false;
    }
    char tampon[65536];
    for (;;) {
      const ssize_t n = ::read(source, tampon, sizeof tampon);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        erreur = "cannot read " + chemin_ + ": " + Raison(errno);
        ::close(source);
        Abandonne();
        return false;
      }
      int code = 0;
      if (!EcritTout(fd_, tampon, static_cast<std::size_t>(n), code)) {
        erreur = "cannot write " + temporaire_ + ": " + Raison(code);
        ::close(source);
        Abandonne();
        return false;
      }
    }
    ::close(source);
  }
  return true;
}

bool EcritureAtomique::Ecrit(std::string_view texte) {
  if (fd_ < 0) {
    if (!echec_) erreurEcriture_ = "the file is not open";
    echec_ = true;
    return false;
  }
  if (echec_) return false;
  int code = 0;
  if (!EcritTout(fd_, texte.data(), texte.size(), code)) {
    echec_ = true;
    erreurEcriture_ = "cannot write " + chemin_ + ": " + Raison(code);
    return false;
  }
  return true;
}

bool EcritureAtomique::Termine(std::string& erreur) {
  if (fd_ < 0) {
    erreur = echec_ ? erreurEcriture_ : "the file is not open";
    return false;
  }
  if (echec_) {
    erreur = erreurEcriture_;
    Abandonne();
    return false;
  }
  // The data must be on the disk before the name points at it, or a crash could leave an empty
  // file where the old one was.
  if (::fsync(fd_) != 0) {
    erreur = "cannot write " + chemin_ + ": " + Raison(errno);
    Abandonne();
    return false;
  }
  const int fermeture = ::close(fd_);
  fd_ = -1;
  if (fermeture != 0) {
    erreur = "cannot write " + chemin_ + ": " + Raison(errno);
    Abandonne();
    return false;
  }
  if (::rename(temporaire_.c_str(), chemin_.c_str()) != 0) {
    erreur = "cannot replace " + chemin_ + ": " + Raison(errno);
    Abandonne();
    return false;
  }
  temporaire_.clear();
  // Makes the rename itself durable; a failure here no longer endangers either version.
  const int dossier = ::open(Dossier(chemin_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dossier >= 0) {
    ::fsync(dossier);
    ::close(dossier);
  }
  return true;
}

}  // namespace karvelto
