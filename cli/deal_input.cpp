/*
 * Turns input text into DealInput records: ReadDeal handles one deal string, ReadPbnBoards
 * produces one record per PBN board, and DealReader::Next hands the records out one at a time from
 * a stream. Failures are never dropped; each becomes a record whose error says why, with its text
 * kept for the report.
 */
#include "deal_input.h"

#include <cctype>
#include <iterator>

#include "pbn/lecture_pbn.h"

namespace karvelto::cli {

namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  // A line of blanks only yields an empty view, which Next skips like a blank line.
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

}  // namespace

bool IsPbnFile(std::string_view file) {
  if (file.size() < 4) return false;
  std::string ext(file.substr(file.size() - 4));
  // Lowercased so that GAME.PBN counts as well as game.pbn.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".pbn";
}

DealInput ReadDeal(std::string_view text) {
  DealInput deal;
  deal.text = std::string(text);
  const DealTextResult read = ReadDealText(text);
  if (!read.ok()) {
    deal.error = read.message;
  } else if (read.cardsPerHand == 0) {
    deal.error = "no cards to play";
  } else {
    deal.masks = read.masks;
    deal.cardsPerHand = read.cardsPerHand;
  }
  return deal;
}

std::vector<DealInput> ReadPbnBoards(std::string_view text) {
  std::vector<DealInput> boards;
  for (const PartiePbn& game : LitPartiesPbn(text)) {
    const TagPbn* board = game.Tag("Board");
    const TagPbn* dealTag = game.Tag("Deal");
    // Games with neither tag are skipped; a Board tag alone still yields a record so that the
    // missing Deal is reported.
    if (board == nullptr && dealTag == nullptr) continue;
    DealInput deal;
    if (dealTag == nullptr) {
      deal.text = "[Board \"" + board->valeur + "\"]";
      deal.error = "a board without a Deal tag";
      boards.push_back(std::move(deal));
      continue;
    }
    deal.text = dealTag->valeur;
    if (!dealTag->ferme) {
      deal.error = "a Deal tag without its closing quote or bracket";
      boards.push_back(std::move(deal));
      continue;
    }
    CardGrid grid{};
    const LectureDeal read = LitValeurDeal(dealTag->valeur, grid);
    if (read.etat == EtatDeal::kCorrompu) {
      deal.error = read.raison;
    } else if (read.etat == EtatDeal::kIncomplet) {
      // The reader of deal strings says exactly which hands differ or are missing.
      deal = ReadDeal(dealTag->valeur);
      // ReadDeal gives the precise message; when it reads the string fine, the hands must differ
      // in size, and a '-' anywhere overrides both messages. The hands are then cleared.
      if (deal.ok()) deal.error = "the hands do not hold the same number of cards";
      if (dealTag->valeur.find('-') != std::string::npos)
        deal.error = "a hand is not given (\"-\")";
      deal.masks = {};
      deal.cardsPerHand = 0;
    } else if (read.cartesParMain == 0) {
      deal.error = "no cards to play";
    } else {
      deal.masks = MasksFromGrid(grid);
      deal.cardsPerHand = read.cartesParMain;
    }
    boards.push_back(std::move(deal));
  }
  return boards;
}

bool DealReader::Next(DealInput& deal) {
  if (pbn_) {
    // The whole stream is read and parsed on the first call; later calls only move the next stored
    // board out.
    if (!pbnLu_) {
      const std::string text((std::istreambuf_iterator<char>(in_)),
                             std::istreambuf_iterator<char>());
      boards_ = ReadPbnBoards(text);
      pbnLu_ = true;
    }
    if (suivant_ >= boards_.size()) return false;
    deal = std::move(boards_[suivant_++]);
    return true;
  }
  std::string line;
  while (std::getline(in_, line)) {
    const std::string_view trimmed = Trim(line);
    // Each remaining line yields a record even when it fails to read, so callers must check ok().
    if (trimmed.empty() || trimmed[0] == '#') continue;
    deal = ReadDeal(trimmed);
    return true;
  }
  return false;
}

}  // namespace karvelto::cli
