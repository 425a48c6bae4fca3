/*
 * Names the hand that a set of cards makes, and takes the player out of a room together with its
 * listeners and, if asked, its scene.
 */
#include "cards/card_engine_teen_patti.h"
#include "engine/scene/world.h"
#include "foundation/connection/connector.h"
#include "foundation/util/util.h"

namespace skarnel::Util {

std::string GetHandRankWithPercentage(std::vector<cards::Card>& cards) {
  // With no cards there is no hand to weigh, so weightHand is not reached.
  if (cards.empty()) return "";
  return std::string(cards::HandName(cards::CardEngineTeenPatti::weightHand(cards).level));
}

void LeaveRoom(const std::string& roomName, const std::string& homeName,
               const std::optional<std::string>& loadLevelName) {
  const Ref<Connector> connector = Connector::Instance();
  connector->leaveRoom(roomName);
  for (const char* event : {"onRoomJoined", "onRoomLeft", "onRoomExtensionResponse"}) {
    connector->removeEventListener(homeName, event);
  }
  connector->RemoveMessageListener();
  if (loadLevelName) LoadScene(*loadLevelName);
}

}  // namespace skarnel::Util
