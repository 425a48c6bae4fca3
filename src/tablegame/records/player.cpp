/*
 * Turns one player object from the server into a Player, or throws without returning a partly
 * filled one.
 */
#include "tablegame/records/player.h"

#include "tablegame/records/fields.h"

namespace skarnel::tablegame {

Player Player::parseServerObject(const protocol::Object& source) {
  // An empty hand passes, since the server may withhold the cards; only text that ParseHand cannot
  // accept is refused.
  const std::optional<cards::Cards> hand = ParseHand(source.RequireText("cards"));
  if (!hand) throw protocol::MalformedMessage("\"cards\" is not a hand");

  Player player;
  // The keys cross over here: "lid" becomes `id`, which isMe compares, and "id" becomes `sid`.
  player.id = source.RequireInt("lid");
  player.sid = source.RequireInt("id");
  player.name = source.RequireText("name");
  player.avatar = source.RequireInt("avatarIndex");
  player.pot = RequireChips(source, "pot");
  player.isDealer = source.RequireBool("isDealer");
  player.isSpectator = source.RequireBool("isSpectator");
  player.isWinner = source.RequireBool("isWinner");
  player.seen = source.RequireBool("hasSeen");
  player.packed = source.RequireBool("hasPacked");
  player.cards = *hand;
  return player;
}

}  // namespace skarnel::tablegame
