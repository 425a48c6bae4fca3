/*
 * Passes table commands to the shared connector, stamps analytics topics with the player's and the
 * room's id, and turns away players without a seat.
 */
#include "tablegame/common/room.h"

#include "foundation/broker/message_broker.h"
#include "foundation/profile/player_profile.h"
#include "foundation/services/etcetera.h"
#include "tablegame/controller/network_handling.h"

namespace skarnel::tablegame {

void Send(Commands::SEND command, const Connector::Entries<int>& values) {
  Connector::Instance()->SendCommand(command, values);
}

void Track(const std::string& topic) {
  MessageBroker::Publish(topic, {{"playerId", PlayerProfile::PlayerId()}, {"roomId", Constant::HOME_ORX}});
}

bool RefuseSpectator() {
  // Needs the running controller, whose seat map knows whether the local player sits.
  if (NetworkHandling::Instance()->seatMap.HasOwnSeat()) return false;
  Etcetera::ShowAlert("", "Spectators cannot send messages.", "Ok");
  return true;
}

}  // namespace skarnel::tablegame
