/*
 * Takes a player into a game's room, passes on what is heard there and leads him out again. Start
 * asks to join, shows the connecting overlay, draws the local id and registers the listeners; once
 * the room is joined, that id goes to the server with the ready command. Messages of the game
 * itself go to the derived class. The back button, a lost connection, a failed join and a
 * dismissal all end in LeaveRoom, mostly after an alert.
 */
#include "warclash/room_screen.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <limits>

#include "engine/scene/input.h"
#include "engine/scene/random.h"
#include "engine/shared_state.h"
#include "engine/ui/touch_area.h"
#include "foundation/broker/message_broker.h"
#include "foundation/connection/connector.h"
#include "foundation/util/util.h"
#include "widgets/connection_watchdog.h"
#include "widgets/notch.h"
#include "widgets/scene_names.h"

namespace skarnel {
namespace {

constexpr int kReadyCommand = 600;
// Every room's reason for sending away a player who has too few chips.
constexpr int kTooFewChips = 402;
constexpr float kNotchHeight = 70;

}  // namespace

void RoomScreen::Awake() {
  ResizeTopBottomElement();
  // When this sends the player home there is no client to work with, so the component is switched
  // off rather than left to join a room.
  if (GoHomeWithoutClient(scenes::kMain)) SetEnabled(false);
}

void RoomScreen::Start() {
  ResizeTopBottomElement();
  BindTap(m_BackButton, this, &RoomScreen::BackButtonTap);
  BindTap(m_StoreButton, this, &RoomScreen::StoreButtonOnTap);
  Connector::Instance()->joinRoom(m_game.room);
  init();
  AddServiceEvent();
  StartRoutine(CheckConectionStatus(kWatchdogSeconds));
}

void RoomScreen::ResizeTopBottomElement() {
  if (!IsNotchedScreen()) return;
  // Sets a fixed height instead of subtracting from the present one. It runs from both Awake and
  // Start, and the corners must move down only once.
  for (const Ref<Anchor>& corner : {_TopLeft, _TopRight}) corner->SetOffset({corner->Offset().x, -kNotchHeight});
  FitNotchedScreen();
}

void RoomScreen::init() {
  m_ConnectingScreen->SetActive(true);
  // Has to be drawn before onRoomJoined sends it, since the server's messages name the player by
  // it.
  localId = Shared<Random>().Range(0, std::numeric_limits<int>::max());
}

void RoomScreen::AddServiceEvent() {
  using Events = Constant::LOCAL_EVENTS;
  MessageBroker::Publish(m_game.enteredTopic);
  // Calling through the member pointer still respects virtual methods, so onRoomExtensionResponse
  // reaches the derived class. The pointer is captured by value because the callback outlives this
  // call.
  const auto listen = [this](const char* event, void (RoomScreen::*listener)(const ClientEvent&)) {
    Connector::Instance()->AddActionListener(this, m_game.listenerNamespace, event,
                                             [this, listener](const ClientEvent& evt) { (this->*listener)(evt); });
  };
  listen(Events::ON_ROOM_JOIN, &RoomScreen::onRoomJoined);
  listen(Events::ON_ROOM_JOIN_ERROR, &RoomScreen::onRoomJoinError);
  listen(Events::ON_ROOM_LEFT, &RoomScreen::onRoomLeft);
  listen(Events::ON_ROOM_EXTENSION_RESPONSE, &RoomScreen::onRoomExtensionResponse);
}

void RoomScreen::onRoomJoined(const ClientEvent& evt) {
  const Ref<Connector> connector = Connector::Instance();
  connector->currentRoom = evt.room;
  connector->SendCommand(kReadyCommand, {{"lid", localId}});
}

// Nothing else would come, and the player would wait for ever. Nor is anything being connected any more.
void RoomScreen::onRoomJoinError(const ClientEvent& evt) {
  m_ConnectingScreen->SetActive(false);
  alertPopupScript->SetActive(true);
  alertPopupScript->SetMessage(evt.errorMessage.empty() ? "Joining failed!" : evt.errorMessage, "Ok",
                               [this](bool) { LeaveRoom(); });
}

void RoomScreen::onRoomLeft(const ClientEvent& /*evt*/) { Util::LogError("Get Call in onRoomLeft"); }

void RoomScreen::LeaveRoom() { Util::LeaveRoom(m_game.room, m_game.listenerNamespace, scenes::kMain); }

void RoomScreen::onForcedDisconnection() {
  // Published before leaving, while this screen is still in place.
  MessageBroker::Publish(m_game.disconnectedTopic);
  LeaveRoom();
}

int RoomScreen::ReasonOf(const protocol::Object& params) {
  try {
    return params.GetInt("reason");
  } catch (const protocol::MalformedMessage& error) {
    spdlog::warn("A dismissal without a readable reason: {}", error.what());
    // Zero is not kTooFewChips, so OnDismissed sends the player away at once, without an alert.
    return 0;
  }
}

// Short of chips, the player would not know why he is sent away, nor that a seat may take more than one stake.
void RoomScreen::OnDismissed(int reason) {
  if (reason != kTooFewChips) return onForcedDisconnection();
  alertPopupScript->SetActive(true);
  alertPopupScript->SetMessage(
      fmt::format("You need {} chips to play {}.", Util::GetChipInString(m_game.fewestChips), m_game.title), "Ok",
      [this](bool) { onForcedDisconnection(); });
}

Routine RoomScreen::CheckConectionStatus(float delay) {
  return WatchConnection(delay, alertPopupScript, [this] { OnConnectionLost(); });
}

// The table has gone on without the player, so there is no catching up.
void RoomScreen::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) OnConnectionLost();
}

// Reached both from the watchdog and from the return of focus; either way the alert leads only out
// of the room.
void RoomScreen::OnConnectionLost() {
  ShowConnectionLost(alertPopupScript, [this] { LeaveRoom(); });
}

void RoomScreen::BackButtonTap() {
  AskToExit(alertPopupScript, [this] { LeaveRoom(); });
}

void RoomScreen::StoreButtonOnTap() {
  storeScript->SetActive(true);
  storeScript->ShowChipShope();
}

void RoomScreen::Update() {
  if (Shared<Input>().BackPressed()) OnBackKey();
}

// Closes whatever lies on top first, so the order of the cases matters. An open store goes before
// anything else, and an open alert is closed instead of being asked over. With the back button
// hidden, the key leaves the room without a question.
void RoomScreen::OnBackKey() {
  if (storeScript->IsActive()) {
    storeScript->SetActive(false);
  } else if (!m_BackButton->IsActive()) {
    LeaveRoom();
  } else if (alertPopupScript->IsActive()) {
    alertPopupScript->CloseOnClrTap();
  } else {
    BackButtonTap();
  }
}

}  // namespace skarnel
