#pragma once

#include "cards/card.h"
#include "player/player.h"
#include "widgets/scene_names.h"

namespace skarnel::test {

// A player who can read the War board.
class WarPlayer : public Player {
 public:
  using Player::Player;

  // The faces of "RedPlayer" or "BlackPlayer" from left to right, as "AS 10H ?", where "?" is a back.
  std::string Hand(const std::string& side) {
    const View view = Drive().Look();
    cards::Cards hand;
    for (const char* card : {"/Card0", "/Card1", "/Card2"}) {
      if (Matching(view, side + card).empty()) continue;
      const auto value = Matching(view, side + card + "/Value");
      const auto type = Matching(view, side + card + "/Type");
      hand.push_back(value.empty() ? cards::Card()
                                   : cards::MakeCard(type.at(0).sprite->substr(type.at(0).sprite->size() - 1),
                                                     std::stoi(*value.at(0).sprite)));
    }
    return cards::ToNames(hand);
  }

  // In pixels from the top.
  float Height(const std::string& what) { return WaitFor(what).box.Centre().y; }
  std::size_t Count(const std::string& what) { return All(what).size(); }
};

}  // namespace skarnel::test
