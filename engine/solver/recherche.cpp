// The yes/no search: does the side of the root's leader take at least `Cible` tricks?
#include <algorithm>

#include "solver/solveur.h"
#include "solver/tables_statiques.h"

namespace karvelto {

namespace {

// The term of the position signature counting the cards seat p has played in suit s.
std::uint64_t TermeSignature(int p, int s) {
  return std::uint64_t{1} << (16 * (p - 1) + 4 * (s - 1));
}

}  // namespace

void SolveurDoubleMort::MajPlace() {
  // The depth is never negative: unsigned, both are a mask and a shift (depth 0 gives trick 0).
  const auto p = static_cast<unsigned>(Profondeur);
  PlaceDansPli = static_cast<int>(p & 3u);
  NumeroPli = static_cast<int>((p + 3u) >> 2);
}

void SolveurDoubleMort::Chercher(TNoeud& n) {
  if (!modeCartes_ && Profondeur == 0 && n.enfant == nullptr) {
    JoueurCourant = EntameurRacine;
    if (EstimationsPermisesAuPli(0)) LeveesRapides(n);
  }

  TNoeud* c = nullptr;
  if (!n.Regle()) {
    ++Profondeur;
    MajPlace();
    // Deeper than ProfondeurMax is never reached: the node before the last trick is always
    // settled by that trick.
    if (Profondeur <= ProfondeurMax) {
      GenererCoups(n);
      // The first card goes through the same test as the others: it has to be marked as tried,
      // or a later card of its suit below the relevant rank would be searched again for nothing.
      if (CoupSuivant(n)) c = &JouerEtCreer(n);
    }
    if (c == nullptr) {
      --Profondeur;
      MajPlace();
    }
  }

  while (c != nullptr) {
    if (PlaceDansPli == 0) {
      FinDePli(*c, n.coups[n.coupCourant]);
      if (!c->Regle() && Profondeur < ProfondeurMax) {
        // Early in a deal the position was looked up at the move's generation, and only the
        // leaf found then is applied: the searches of the trick's earlier cards may have stored
        // the position since, but a second lookup settled fewer than one in a hundred, and with
        // the hints it gave for the next lead it cost more than the nodes it saved.
        if (Profondeur > ProfondeurArbres) {
          ChercherPosition(*c);
        } else if (const TFeuille* f = n.coups[n.coupCourant].feuille; f != nullptr) {
          AppliquerFeuille(*c, *f);
        }
        if (c->resolu == 0 && EstimationsPermisesAuPli(Profondeur)) LeveesRapides(*c);
      }
    }
    // Not after a lead to the last trick but one: the three cards and the last trick left cost
    // less to play out than the estimate, and its ranks key more than the search's would (the
    // bench took 0.9% more nodes with it).
    if (PlaceDansPli == 1 && Profondeur < ProfondeurMax - 3 && (!modeCartes_ || Profondeur != 1) &&
        EstimationPermiseApresEntame(Profondeur)) {
      LeveesApresEntame(*c);
    }

    Chercher(*c);
    JoueurCourant = c->joueurCarte;

    const bool dernierCoup = c->coupure == 1 || Profondeur > ProfondeurMax;
    ReprendreCarte(*c);
    c = nullptr;
    if (!dernierCoup) {
      ++n.coupCourant;
      if (CoupSuivant(n)) c = &JouerEtCreer(n);
    }
    if (c == nullptr) {
      --Profondeur;
      MajPlace();
    }
  }

  if (n.resolu == 0 && PlaceDansPli == 0 && Profondeur > 2 && Profondeur < ProfondeurMax) {
    RangerPosition(n);
  }
  if (n.profondeur > 0) {
    RemonterResultat(n, *n.parent, SameSide(n.joueurCarte, EntameurRacine) ? 1 : 0);
  }
  if (Profondeur == PositionRacine) {
    // A card of the player to move at the root: its value is the target it reaches.
    const bool impair = PositionRacine % 2 == 1;
    if ((n.resultat == 1 && impair) || (n.resultat == 0 && !impair)) {
      std::int8_t& valeur = ResultatsCartes[n.couleurCarte][n.hauteurCarte];
      if (n.resultat == 1) {
        valeur = static_cast<std::int8_t>(std::max<int>(valeur, Cible));
      } else if (valeur == 0) {
        valeur = static_cast<std::int8_t>(Cible);
      }
      n.coupure = modeCartes_ ? 0 : 1;
    }
  }
}

// The steps of a node below are inline in the search: each runs once or twice for every node, and
// a call costs about as much as most of them do.
[[gnu::always_inline]] inline TNoeud& SolveurDoubleMort::JouerEtCreer(TNoeud& n) {
  const TCoup& m = n.coups[n.coupCourant];
  JouerCarte(m);
  TNoeud& c = Noeuds[Profondeur + 1];
  c.Initialiser();
  c.joueurCarte = static_cast<std::int8_t>(JoueurCourant);
  c.profondeur = static_cast<std::int8_t>(Profondeur);
  c.hauteurCarte = m.hauteur;
  c.couleurCarte = static_cast<std::int8_t>(CouleurCourante);
  c.parent = &n;
  Restantes[CouleurCourante][NumeroPli] &= ~static_cast<std::int32_t>(Bit32[c.hauteurCarte]);
  n.enfant = &c;
  ++noeudsCrees_;
  // The next trick starts without a killer lead: one that cut off after another lead of this
  // trick guesses worse than the heuristics (keeping it cost the bench 9% more nodes). The
  // killers of this trick's later places go too, though only leads read killers now.
  if (PlaceDansPli == 1 && Profondeur < ProfondeurMax - 3) {
    for (int d = Profondeur + 2; d <= Profondeur + 4; ++d) TueurCouleur[d] = 0;
  }
  return c;
}

inline void SolveurDoubleMort::JouerCarte(const TCoup& m) {
  CouleurCourante = m.couleur;
  if (PlaceDansPli == 1) CouleurEntamee[NumeroPli] = m.couleur;
  int code = m.hauteur;
  if (m.couleur == Atout) {
    code += 32;
  } else if (m.couleur == CouleurEntamee[NumeroPli]) {
    code += 16;
  }
  CartesJouees[Profondeur] = code;
  BasSequence[Profondeur] = m.basSequence;
  CouleursJouees[Profondeur] = m.couleur;
  PliEnCours[Profondeur] = AjouterAuPli(code, m.couleur, JoueurCourant);
  Mains[JoueurCourant][m.couleur] &= ~static_cast<std::int32_t>(Bit32[m.hauteur]);
  Signature = static_cast<std::int64_t>(static_cast<std::uint64_t>(Signature) -
                                        TermeSignature(JoueurCourant, m.couleur));
}

inline void SolveurDoubleMort::ReprendreCarte(TNoeud& c) {
  const auto bit = static_cast<std::int32_t>(Bit32[c.hauteurCarte]);
  Mains[c.joueurCarte][c.couleurCarte] |= bit;
  Restantes[c.couleurCarte][NumeroPli] |= bit;
  Signature = static_cast<std::int64_t>(static_cast<std::uint64_t>(Signature) +
                                        TermeSignature(c.joueurCarte, c.couleurCarte));
  c.parent->enfant = nullptr;
}

// A card below the suit's relevant rank gives the same result as a low card of that suit
// already tried here, so only the first of them is searched.
inline bool SolveurDoubleMort::CoupSuivant(TNoeud& n) {
  for (;;) {
    if (PlaceDansPli == 1 && n.coupCourant > 1) AutreCouleurDAbord(n);
    const TCoup& m = n.coups[n.coupCourant];
    if (m.hauteur == -1) return false;
    // In card mode every card of the player to move at the root is searched, but only until a
    // target gives it a value: the targets then move away from it (down after a success, up
    // after a miss), so its search would only find the same again.
    if (modeCartes_ && Profondeur == PositionRacine) {
      if (ResultatsCartes[m.couleur][m.hauteur] == 0) return true;
      ++n.coupCourant;
      continue;
    }
    const int s = m.couleur;
    const int rang = n.rangUtile[s];
    if (m.hauteur >= rang) return true;
    const bool aucuneEssayee = (n.essayees[s] & static_cast<std::int32_t>(Bit32[rang] - 1)) == 0;
    n.essayees[s] |= static_cast<std::int32_t>(Bit32[m.hauteur]);
    if (aucuneEssayee) return true;
    ++n.coupCourant;
  }
}

inline void SolveurDoubleMort::RemonterResultat(TNoeud& c, TNoeud& p, int voulu) {
  p.resultat = c.resultat;
  if (c.resultat == voulu) {
    c.coupure = 1;
    p.rangUtile = c.rangUtile;
    if (Profondeur <= ProfondeurMax) {
      TueurCouleur[Profondeur] = c.couleurCarte;
      TueurHauteur[Profondeur] = c.hauteurCarte;
    }
    const int entame = CouleurEntamee[NumeroPli];
    switch (PlaceDansPli) {
      case 1:
        Historique[c.joueurCarte][c.couleurCarte][c.hauteurCarte][NumeroPli] =
            static_cast<std::int64_t>(static_cast<std::uint64_t>(Signature) +
                                      TermeSignature(c.joueurCarte, c.couleurCarte));
        break;
      case 2:
        if (c.couleurCarte == entame) {
          const int rangEntame = CartesJouees[Profondeur - 1] % 16;
          RangerReponseSecond(
              entame, rangEntame,
              Restantes[entame][NumeroPli - 1] & ~static_cast<std::int32_t>(Bit32[rangEntame]),
              c.hauteurCarte);
        }
        break;
      case 3:
        if (Atout == kSansAtout) {
          const int rangEntame = CartesJouees[Profondeur - 2] % 16;
          const int rangSecond =
              CouleursJouees[Profondeur - 1] == entame ? CartesJouees[Profondeur - 1] % 16 : 14;
          std::int32_t avant = Restantes[entame][NumeroPli];
          if (c.couleurCarte == entame) avant |= static_cast<std::int32_t>(Bit32[c.hauteurCarte]);
          RangerReponseTroisieme(rangEntame, rangSecond, avant,
                                 (c.couleurCarte - 1) * 13 + c.hauteurCarte);
        }
        break;
      default:
        break;
    }
  } else {
    AbaisserRangs(p.rangUtile, c.rangUtile);
  }
  if (PlaceDansPli == 0) {
    const int d = CarteDecisive[NumeroPli];
    if (d != 0) {
      // When the winner's side reached its goal down this line, the winner needed only the
      // card it played: every position of the class gives that card and every higher one the
      // same owners, so the winner can play it and take the trick the same way. Otherwise
      // that side had to try all its cards, and the lower cards that went with the winner's
      // as one move must stay in the class, or a position of it could offer a cheaper card
      // that this search never tried.
      const bool gagnantReussit = SameSide(c.entameur, EntameurRacine) == (c.resultat == 1);
      const int bas = gagnantReussit ? CartesJouees[d] % 16 : BasSequence[d];
      std::int8_t& rang = p.rangUtile[CouleursJouees[d]];
      rang = static_cast<std::int8_t>(std::min(static_cast<int>(rang), bas));
    }
  }
}

}  // namespace karvelto
