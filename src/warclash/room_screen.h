#pragma once

#include <string>

#include "engine/ui/anchor.h"
#include "foundation/alert/alert_popup_script.h"
#include "foundation/connection/listener_registry.h"
#include "screens/store/store_script.h"

namespace skarnel {

// What the controllers of War and Clash share: entering the game's room, hearing from it, and every way out.
// MakeRoomControls (room_layout.h) fills the references.
class RoomScreen : public Component {
 public:
  struct Game {
    std::string room;
    std::string listenerNamespace;
    // Published on entering, and when the server sends the player away.
    std::string enteredTopic;
    std::string disconnectedTopic;
    // For telling a player who is sent away for too few chips how many the server's room asks of him.
    std::string title;
    int fewestChips = 0;
  };

  Ref<Anchor> _TopLeft;
  Ref<Anchor> _TopRight;
  Ref<AlertPopupScript> alertPopupScript;
  Ref<Object> m_BackButton;
  Ref<Object> m_StoreButton;
  Ref<StoreScript> storeScript;
  // Shown by init; the game hides it when the server answers.
  Ref<Object> m_ConnectingScreen;

  // How the server's messages name the player.
  int localId = 0;

  void BackButtonTap();
  void StoreButtonOnTap();
  void LeaveRoom();

 protected:
  explicit RoomScreen(Game game) : m_game(std::move(game)) {}

  // Overrides call this one first.
  virtual void init();
  // Also hears other rooms. Throw protocol::MalformedMessage to drop the message.
  virtual void onRoomExtensionResponse(const ClientEvent& evt) = 0;
  // Moves whatever the game has along the edges clear of the notch. It may be called more than once.
  virtual void FitNotchedScreen() {}

  void onForcedDisconnection();
  // The server's reason for sending the player away; a reason that cannot be read still sends him.
  static int ReasonOf(const protocol::Object& params);
  void OnDismissed(int reason);
  // Listens for the back key, so overrides call it too.
  void Update() override;

 private:
  void Awake() final;
  void Start() final;
  void OnApplicationFocus(bool hasFocus) final;

  void ResizeTopBottomElement();
  void AddServiceEvent();
  Routine CheckConectionStatus(float delay);
  void onRoomJoined(const ClientEvent& evt);
  void onRoomJoinError(const ClientEvent& evt);
  void onRoomLeft(const ClientEvent& evt);
  void OnConnectionLost();
  void OnBackKey();

  Game m_game;
};

}  // namespace skarnel
