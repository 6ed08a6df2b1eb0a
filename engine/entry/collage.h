// A deal pasted on the entry sheet: as other programs and web pages give one, either a deal
// string alone or a whole PBN board copied from a file.
#pragma once

#include <optional>
#include <string_view>

#include "model/deal.h"

namespace karvelto {

// The cards of the pasted text: a Deal value ("N:AK.QJ.. ..." with any first seat, hands given
// as "-" left empty, quotes around it allowed), or PBN text whose first board with a readable
// Deal tag gives it. Nothing when the text holds no readable deal, or one without a card.
std::optional<CardGrid> DonneCollee(std::string_view texte);

}  // namespace karvelto
