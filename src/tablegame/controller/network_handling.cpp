/*
 * Joins the table's room, listens to the connector and turns its events into calls on the seats
 * and the dealer. Awake makes the controller reachable through Instance; Start joins the room and
 * registers the listeners. From then on game events reach onGameStateChange, are parsed into a
 * TableEvent and go through Dispatch. Dispatch stores the event's table before it calls a handler,
 * so the handlers read the new state from the member. A dismissal, a lost connection and a return
 * of focus each hand LeaveRoom to the alert popup.
 */
#include "tablegame/controller/network_handling.h"

#include <limits>

#include "engine/scene/random.h"
#include "engine/shared_state.h"
#include "foundation/broker/message_broker.h"
#include "foundation/profile/settings.h"
#include "foundation/util/util.h"
#include "tablegame/common/room.h"
#include "tablegame/dealer/dealer_entity.h"
#include "widgets/connection_watchdog.h"
#include "widgets/scene_names.h"

namespace skarnel::tablegame {
namespace {

using Events = Constant::LOCAL_EVENTS;

// Instance hands out this reference, which stays empty until Awake has set it.
struct RunningTable {
  Ref<NetworkHandling> controller;
};

}  // namespace

Ref<NetworkHandling> NetworkHandling::Instance() { return Shared<RunningTable>().controller; }

void NetworkHandling::Awake() {
  Settings::arrChat().clear();
  Shared<RunningTable>().controller = this;
  if (GoHomeWithoutClient(scenes::kMain)) SetEnabled(false);
}

void NetworkHandling::Start() {
  Connector::Instance()->joinRoom(Constant::ROOM_ORX);
  // Drawn anew on each Start. READY carries it to the server, and isMe and isMyTurn later tell the
  // local player by it.
  localId = Shared<Random>().Range(0, std::numeric_limits<int>::max());
  seatMap.SlotReInit();
  AddServiceEvent();
  StartRoutine(CheckConectionStatus(kWatchdogSeconds));
}

void NetworkHandling::AddServiceEvent() {
  MessageBroker::Publish("//TP_01_a_Tap");
  const Ref<Connector> connector = Connector::Instance();
  // Binds a member function as a listener for the home room. The four events below share one
  // signature; chat brings its own message type and is registered apart.
  const auto listen = [&](const char* event, void (NetworkHandling::*listener)(const ClientEvent&)) {
    connector->AddActionListener(this, Constant::HOME_ORX, event,
                                 [this, listener](const ClientEvent& evt) { (this->*listener)(evt); });
  };
  listen(Events::ON_ROOM_JOIN, &NetworkHandling::onPlayerEnteredRoom);
  listen(Events::ON_ROOM_LEFT, &NetworkHandling::onRoomLeft);
  listen(Events::ON_ROOM_EXTENSION_RESPONSE, &NetworkHandling::onGameStateChange);
  listen(Events::ON_PLAYER_READY, &NetworkHandling::onPlayerReady);
  connector->AddOnMessageListener(this, Constant::HOME_ORX, Events::ON_ROOM_MESSAGE,
                                  [this](const Constant::ChatMessage& message) { onMessage(message); });
}

void NetworkHandling::onPlayerEnteredRoom(const ClientEvent& evt) {
  Connector::Instance()->currentRoom = evt.room;
  Send(Commands::READY, {{"lid", localId}});
  dealer->ShowTableInfoPopup();
}

void NetworkHandling::onRoomLeft(const ClientEvent& /*evt*/) {
  // Mirrors the events registered through listen in AddServiceEvent, so the two lists have to
  // change together.
  for (const char* event :
       {Events::ON_ROOM_JOIN, Events::ON_ROOM_LEFT, Events::ON_ROOM_EXTENSION_RESPONSE, Events::ON_PLAYER_READY}) {
    Connector::Instance()->removeEventListener(Constant::HOME_ORX, event);
  }
}

void NetworkHandling::onGameStateChange(const ClientEvent& evt) {
  // Events of other rooms are dropped before they are parsed.
  if (evt.room == Constant::ROOM_ORX) Dispatch(TableEvent::parseServerObject(evt.params));
}

void NetworkHandling::Dispatch(const TableEvent& event) {
  // An event without a table leaves the last one standing. With one, FollowChips compares the new
  // chips with the seats as they were before this event, so somebody who is just joining is not in
  // the slots yet.
  if (event.table) {
    table = *event.table;
    FollowChips();
  }
  // The handlers get only what the event adds to its table; those without arguments work from the
  // table alone. An action without a case does nothing.
  switch (event.action) {
    case Commands::ON_DISMISSED: return OnDismissed(event.reason);
    case Commands::ON_INIT_TABLE: return initTable(event.limits);
    case Commands::ON_PLAYER_JOINED: return onPlayerJoined(event.player, event.pos);
    case Commands::ON_PLAYER_LEFT: return removePlayer(event.pos, event.left);
    case Commands::ON_GAME_STARTED: return startNewGame();
    case Commands::ON_STATE_UPDATE: return onStateUpdate(event.player);
    case Commands::ON_SEE_CARDS: return onSeeCards(event.player);
    case Commands::ON_PLAY_TURN: return onPlayTurn();
    case Commands::ON_END_TURN: return onEndTurn(event.player);
    case Commands::ON_END_GAME: return onEndGame();
    case Commands::ON_SIDE_SHOW_REQUEST: return onPlayerShowRequestRequest();
    case Commands::ON_SIDE_SHOW_RESPONSE: return onPlayerShowRequestResponse(event.players);
    case Commands::ON_TIP: return tipAnimation(event.player);
    case Commands::ON_EMOJI: return emojiAnimation(event.player, event.index);
    case Commands::ON_GIFT: return giftAnimation(event.player, event.receiver, event.index);
    case Commands::ON_CHIPS_CHANGED: return;  // Its table has said it all.
  }
}

void NetworkHandling::OnDismissed(int reason) {
  alertPopupScript->SetActive(true);
  // Any reason but NO_FUNDS gets the general text. The callback ignores the answer it is given:
  // whichever it is, the player leaves.
  alertPopupScript->SetMessage(
      reason == Commands::NO_FUNDS ? "You don't have enough chips for this table." : "This table is not available.",
      "Ok", [this](bool) { LeaveRoom(); });
}

Routine NetworkHandling::CheckConectionStatus(float delay) {
  return WatchConnection(delay, alertPopupScript, [this] { OnConnectionLost(); });
}

// The table has gone on without the player, so there is no catching up.
void NetworkHandling::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) OnConnectionLost();
}

// Shared by the watchdog and the return of focus, so both offer the same thing: leaving the room.
void NetworkHandling::OnConnectionLost() {
  ShowConnectionLost(alertPopupScript, [this] { LeaveRoom(); });
}

void NetworkHandling::LeaveRoom() { Util::LeaveRoom(Constant::ROOM_ORX, Constant::HOME_ORX, scenes::kMain); }

void NetworkHandling::setTimeout(float delay, std::function<void()> callback) {
  // An empty callback is dropped at once instead of being called when the delay is over.
  if (callback) CallLater("setTimeout", delay, std::move(callback));
}

}  // namespace skarnel::tablegame
