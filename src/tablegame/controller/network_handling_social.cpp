/*
 * Shows chat, tips, emoji and gifts at the seat of whoever sent them. Each handler finds the seat
 * through SeatOf, and a sender without one is passed over.
 */
#include <spdlog/spdlog.h>

#include "tablegame/controller/network_handling.h"
#include "tablegame/seats/seat_entity.h"

// The local player's own tips, emoji and gifts were shown when he sent them. Only his chat waits for the server.
namespace skarnel::tablegame {

void NetworkHandling::onMessage(const Constant::ChatMessage& chatMessage) {
  // Chat names its sender by uid alone, so he is looked up in the latest table; a message from
  // anyone not listed there is dropped.
  if (const Player* sender = table.getMyPlayer(chatMessage.uid)) chatAnimation(*sender, chatMessage.message);
}

void NetworkHandling::chatAnimation(const Player& plr, const std::string& message) {
  if (const Ref<SeatEntity> seat = SeatOf(plr)) seat->showChatMessage(message);
}

void NetworkHandling::tipAnimation(const Player& plr) {
  const Ref<SeatEntity> seat = SeatOf(plr);
  if (seat && !plr.isMe(localId)) seat->TipChipAnimation(plr.name);
}

void NetworkHandling::emojiAnimation(const Player& plr, int animationIndex) {
  const Ref<SeatEntity> seat = SeatOf(plr);
  if (seat && !plr.isMe(localId)) seat->EmojiAnimation(animationIndex);
}

void NetworkHandling::giftAnimation(const Player& plrFrom, const Player& plrTo, int animationIndex) {
  spdlog::info("[NH] giftAnimation posFrom : {} posTo : {}", table.getPlayerPosition(plrFrom),
               table.getPlayerPosition(plrTo));
  const Ref<SeatEntity> from = SeatOf(plrFrom);
  // Tips and emoji are plain calls, but a gift is a routine and has to be started.
  if (from && !plrFrom.isMe(localId)) StartRoutine(from->ShowGiftAnimation(SeatOf(plrTo), animationIndex));
}

}  // namespace skarnel::tablegame
