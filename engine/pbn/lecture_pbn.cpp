#include "pbn/lecture_pbn.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace karvelto {
namespace {

// Tags that a game holds once: meeting one again means that the next game has begun, even in a
// file that does not separate its games (the program's own files do not).
constexpr std::array<std::string_view, 11> kTagsUniques{"Event",  "Site",       "Date", "Board",
                                                        "West",   "North",      "East", "South",
                                                        "Dealer", "Vulnerable", "Deal"};

bool EstUnique(std::string_view nom) {
  return std::find(kTagsUniques.begin(), kTagsUniques.end(), nom) != kTagsUniques.end();
}

bool EstBlanc(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

class Lecteur {
 public:
  explicit Lecteur(std::string_view texte) : t_(texte) {}

  std::vector<PartiePbn> Lit() {
    if (t_.substr(0, 3) == "\xEF\xBB\xBF") i_ = 3;
    bool debutDeLigne = true;
    bool ligneVide = true;  // nothing but blanks so far on this line
    while (i_ < t_.size()) {
      const char c = t_[i_];
      if (c == '\n') {
        if (ligneVide) FinDePartie();
        ++i_;
        debutDeLigne = true;
        ligneVide = true;
        continue;
      }
      if (EstBlanc(c)) {
        ++i_;
        debutDeLigne = false;
        continue;
      }
      // A "%" escape line counts only in the first column.
      if (c == '%' && debutDeLigne) {
        ligneVide = false;
        SauteLigne();
        continue;
      }
      debutDeLigne = false;
      ligneVide = false;
      if (c == ';') {
        SauteLigne();
        continue;
      }
      if (c == '{') {
        const std::size_t fin = t_.find('}', i_ + 1);
        i_ = fin == std::string_view::npos ? t_.size() : fin + 1;
        continue;
      }
      if (c == '[') {
        LitTag();
        continue;
      }
      LitJeton();
    }
    FinDePartie();
    return std::move(parties_);
  }

 private:
  void SauteLigne() {
    const std::size_t fin = t_.find('\n', i_);
    i_ = fin == std::string_view::npos ? t_.size() : fin;
  }

  void FinDePartie() {
    if (!partie_.tags.empty()) {
      for (const TagPbn& tag : partie_.tags) partie_.fin = std::max(partie_.fin, tag.finSection);
      precedente_ = partie_;
      parties_.push_back(std::move(partie_));
    }
    partie_ = PartiePbn{};
  }

  // "[" name value "]", blanks allowed between the parts. A value runs to its closing quote
  // (\" and \\ are escapes) but never past the end of the line; a tag broken in any way keeps
  // what was read and stops at the end of the line or at its "]".
  void LitTag() {
    TagPbn tag;
    tag.debut = i_;
    ++i_;
    SauteBlancs();
    const std::size_t debutNom = i_;
    while (i_ < t_.size() && !EstBlanc(t_[i_]) && t_[i_] != '"' && t_[i_] != ']' &&
           t_[i_] != '\n' && t_[i_] != '[') {
      ++i_;
    }
    tag.nom = std::string(t_.substr(debutNom, i_ - debutNom));
    SauteBlancs();
    if (i_ < t_.size() && t_[i_] == '"') {
      ++i_;
      while (i_ < t_.size() && t_[i_] != '"' && t_[i_] != '\n') {
        if (t_[i_] == '\\' && i_ + 1 < t_.size() && (t_[i_ + 1] == '"' || t_[i_ + 1] == '\\')) {
          ++i_;
        }
        tag.valeur += t_[i_];
        ++i_;
      }
      if (i_ < t_.size() && t_[i_] == '"') {
        ++i_;
        tag.ferme = true;
      }
    }
    // Up to the "]" on the same line; a line without one ends the tag.
    while (i_ < t_.size() && t_[i_] != ']' && t_[i_] != '\n' && t_[i_] != '[') ++i_;
    if (i_ < t_.size() && t_[i_] == ']') {
      ++i_;
    } else {
      tag.ferme = false;
    }
    tag.fin = i_;
    tag.finSection = i_;
    if (tag.nom.empty()) return;

    if (EstUnique(tag.nom) && partie_.Tag(tag.nom) != nullptr) FinDePartie();
    if (tag.valeur == "#") {
      if (const TagPbn* avant = precedente_.Tag(tag.nom)) tag.valeur = avant->valeur;
    }
    if (partie_.tags.empty()) partie_.debut = tag.debut;
    partie_.tags.push_back(std::move(tag));
  }

  // A token of section data, or the "*" that ends a game.
  void LitJeton() {
    const std::size_t debut = i_;
    while (i_ < t_.size() && !EstBlanc(t_[i_]) && t_[i_] != '\n' && t_[i_] != '[' &&
           t_[i_] != '{' && t_[i_] != ';') {
      ++i_;
    }
    if (i_ == debut) ++i_;  // a lone character that no rule takes: pass over it
    const std::string_view jeton = t_.substr(debut, i_ - debut);
    if (partie_.tags.empty()) return;  // text before any tag belongs to no game
    TagPbn& dernier = partie_.tags.back();
    if (jeton == "*") {
      // Ends the play section, and with it the game.
      partie_.fin = i_;
      FinDePartie();
      return;
    }
    dernier.finSection = i_;
    dernier.section.emplace_back(jeton);
  }

  void SauteBlancs() {
    while (i_ < t_.size() && EstBlanc(t_[i_])) ++i_;
  }

  std::string_view t_;
  std::size_t i_ = 0;
  PartiePbn partie_;
  PartiePbn precedente_;
  std::vector<PartiePbn> parties_;
};

// Length of the UTF-8 sequence that starts at t[i], 0 when none does.
std::size_t SequenceUtf8(std::string_view t, std::size_t i) {
  const auto c = static_cast<unsigned char>(t[i]);
  std::size_t n = 0;
  std::uint32_t min = 0;
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) {
    n = 2;
    min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3;
    min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4;
    min = 0x10000;
  } else {
    return 0;
  }
  if (i + n > t.size()) return 0;
  std::uint32_t point = c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    const auto s = static_cast<unsigned char>(t[i + k]);
    if ((s & 0xC0) != 0x80) return 0;
    point = (point << 6) | (s & 0x3F);
  }
  if (point < min || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return n;
}

// Code points of 0x80..0x9F in the Windows Western encoding; 0 where it has none.
constexpr std::array<std::uint16_t, 32> kWindows1252{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AjouteUtf8(std::string& out, std::uint32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

const TagPbn* PartiePbn::Tag(std::string_view nom) const {
  for (const TagPbn& tag : tags) {
    if (tag.nom == nom) return &tag;
  }
  return nullptr;
}

std::vector<PartiePbn> LitPartiesPbn(std::string_view texte) {
  return Lecteur(texte).Lit();
}

std::string VersUtf8(std::string_view texte) {
  bool utf8 = true;
  for (std::size_t i = 0; i < texte.size() && utf8;) {
    const std::size_t n = SequenceUtf8(texte, i);
    if (n == 0) utf8 = false;
    i += n;
  }
  if (utf8) return std::string(texte);
  std::string out;
  out.reserve(texte.size() * 2);
  for (const char c : texte) {
    const auto octet = static_cast<unsigned char>(c);
    std::uint32_t point = octet;
    if (octet >= 0x80 && octet < 0xA0 && kWindows1252[octet - 0x80] != 0) {
      point = kWindows1252[octet - 0x80];
    }
    AjouteUtf8(out, point);
  }
  return out;
}

int NumeroDeBoard(std::string_view valeur) {
  std::size_t i = 0;
  while (i < valeur.size() && EstBlanc(valeur[i])) ++i;
  long n = 0;
  for (; i < valeur.size() && valeur[i] >= '0' && valeur[i] <= '9'; ++i) {
    n = n * 10 + (valeur[i] - '0');
    if (n > 999'999'999) return 999'999'999;  // a number no file reaches, kept from overflowing
  }
  return static_cast<int>(n);
}

LectureDeal LitValeurDeal(std::string_view valeur, CardGrid& grille) {
  LectureDeal r;
  std::size_t i = 0;
  while (i < valeur.size() && EstBlanc(valeur[i])) ++i;
  Seat siege = i < valeur.size() ? SeatFromDealLetter(valeur[i]) : 0;
  if (siege == 0 || i + 1 >= valeur.size() || valeur[i + 1] != ':') {
    r.raison = "the deal does not start with a seat letter N, E, S or W and a colon";
    return r;
  }
  i += 2;

  std::array<int, 5> longueur{};  // [seat]
  std::array<bool, 5> inconnue{};
  int mains = 0;  // hands begun
  Suit couleur = kPique;
  int lettres = 0;
  bool dansMain = false;
  for (; i < valeur.size(); ++i) {
    const char c = valeur[i];
    if (EstBlanc(c) || c == '\n') {
      dansMain = false;
      continue;
    }
    if (!dansMain) {
      if (mains == 4) {
        r.raison = "the deal holds more than four hands";
        return r;
      }
      if (mains > 0) siege = NextSeat[siege];
      ++mains;
      couleur = kPique;
      dansMain = true;
      if (c == '-') {
        inconnue[siege] = true;
        continue;
      }
    }
    if (inconnue[siege]) {
      r.raison = "a hand given as \"-\" is followed by cards";
      return r;
    }
    if (c == '.') {
      if (--couleur < kTrefle) {
        r.raison = "a hand has more than four suits";
        return r;
      }
      continue;
    }
    const char majuscule = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    const Rank rang = RankFromChar(majuscule);
    if (rang < 0) {
      r.raison = std::string("'") + c + "' is no rank letter";
      return r;
    }
    bool tenue = false;
    for (Seat s = 1; s <= 4; ++s) tenue = tenue || grille[s][couleur][rang] != 0;
    if (tenue) {
      r.raison =
          std::string("a card is held twice: ") + majuscule + " of suit " + std::to_string(couleur);
      return r;
    }
    if (++longueur[siege] > 13) {
      r.raison = "a hand holds more than 13 cards";
      return r;
    }
    grille[siege][couleur][rang] = 1;
    ++lettres;
  }

  const bool manque = inconnue[1] || inconnue[2] || inconnue[3] || inconnue[4] || mains < 4;
  int plusLongue = 0;
  bool egales = true;
  for (Seat s = 1; s <= 4; ++s) {
    plusLongue = std::max(plusLongue, longueur[s]);
    egales = egales && longueur[s] == longueur[1];
  }
  r.cartesParMain = manque ? plusLongue : lettres / 4;
  r.etat = (!manque && egales) ? EtatDeal::kComplet : EtatDeal::kIncomplet;
  return r;
}

}  // namespace karvelto
