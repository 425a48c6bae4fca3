#include "cards/card_engine_teen_patti.h"
#include "foundation/util/util.h"

namespace skarnel::Util {

std::string GetHandRankWithPercentage(std::vector<cards::Card>& cards) {
  if (cards.empty()) return "";
  return std::string(cards::HandName(cards::CardEngineTeenPatti::weightHand(cards).level));
}

}  // namespace skarnel::Util
