#include "engine/shared_state.h"
#include "foundation/broker/message_broker.h"
#include "foundation/config/game_config.h"
#include "foundation/connection/connector.h"
#include "foundation/profile/player_profile.h"
#include "foundation/util/util.h"
#include "platform/system/device.h"
#include "screens/home/main_menu_script.h"
#include "screens/home/version.h"
#include "widgets/connection_watchdog.h"
#include "widgets/scene_names.h"

namespace skarnel {

void MainMenuScript::ListenToConnector() {
  using Events = Constant::LOCAL_EVENTS;
  const Ref<Connector> connector = Connector::Instance();
  const auto listen = [&](const char* event, auto handler) {
    connector->AddActionListener(this, HOME, event, std::bind_front(handler, this));
  };
  connector->removeAllEventListeners(HOME);
  listen(Events::ON_CONNECTION_SUCCESS, &MainMenuScript::onConnectionSuccess);
  listen(Events::ON_CONNECTION_FAILED, &MainMenuScript::onConnectionFailed);
  listen(Events::ON_CONNECTION_LOST, &MainMenuScript::onConnectionLost);
  listen(Events::ON_LOGIN_SUCCESS, &MainMenuScript::onLoginSuccess);
  listen(Events::ON_ROOM_EXTENSION_RESPONSE, &MainMenuScript::onRoomExtensionResponse);
  listen(Events::ON_LOGIN_FAILED, &MainMenuScript::onLoginFailed);
  listen(Events::ON_LOGOUT, &MainMenuScript::onLogout);
}

void MainMenuScript::onConnectionSuccess(const ClientEvent& /*evt*/) {
  lbl_ConnectingInfo->SetText("Logging In");
  Connector::Entries<std::optional<std::string>> options = {
      {"appId", GameConfig::AppId()},
      {"appVer", kAppVersion},
      {"platform", "ANDROID"},
  };
  const std::string token = PlayerProfile::token();
  if (token.empty()) options.emplace_back("username", PlayerProfile::PlayerName());
  Connector::Instance()->login(true, token.empty() ? std::nullopt : std::optional(token), options);
}

void MainMenuScript::onLoginSuccess(const ClientEvent& /*evt*/) {
  lbl_ConnectingInfo->SetText("Signing in to account");
}

void MainMenuScript::onRoomExtensionResponse(const ClientEvent& evt) {
  using Commands = IN_GAME_COMMANDS_HANDLE;
  switch (evt.params.GetInt("action")) {
    case Commands::ON_PLAYER_SIGN_IN_SUCCESS:
      ShowSignedIn();
      PlayerProfile::parseServerObject(evt.params.RequireObject("profile"));
      // No update follows for an account without a chosen name, such as a fresh guest one.
      UpdateChipsAndGolds();
      break;
    case Commands::ON_PLAYER_PROFILE_UPDATE:
      PlayerProfile::parseServerObject(evt.params.RequireObject("profile"));
      UpdateChipsAndGolds();
      break;
    case Commands::ON_PLAYER_LEFT_TABLE_RESULT: UpdateChipsAndGolds(); break;
    default: return;
  }
  UpdateAvtar(false);
  AnnounceSignIn();
}

// Ahead of the profile, so that a sign-in with a damaged one still leaves the connecting screen behind.
void MainMenuScript::ShowSignedIn() {
  m_ConnectingScreen->SetActive(false);
  const bool isNamed = PlayerProfile::isProfileInit();
  ShowBars(isNamed);
  if (!isNamed) avatarNickNameScript->SetActive(true);
}

void MainMenuScript::AnnounceSignIn() {
  if (!onSignedIn || !PlayerProfile::isProfileInit()) return;
  // Profiles come in pairs, and only the second has the new name. This is still ahead of the welcome offer.
  constexpr const char* kAnnounce = "AnnounceSignIn";
  CancelCall(kAnnounce);
  CallLater(kAnnounce, 0.3f, onSignedIn);
}

void MainMenuScript::onConnectionFailed(const ClientEvent& /*evt*/) {
  ShowAttemptOver();
  if (Shared<platform::Device>().IsNetworkReachable()) {
    lbl_ConnectingInfo->SetText("Connection failed!");
    return;
  }
  lbl_ConnectingInfo->SetText("You are not connected to the internet!");
  OfferReconnect("no internet Connection");
}

void MainMenuScript::onConnectionLost(const ClientEvent& evt) { onConnectionFailed(evt); }

// The server's reason takes the place of "Logging In", which would be untrue from now on.
void MainMenuScript::onLoginFailed(const ClientEvent& evt) {
  lbl_ConnectingInfo->SetText(evt.errorMessage.empty() ? "Login failed!" : evt.errorMessage);
  ShowAttemptOver();
  Connector::Instance()->disconnect();
  OfferReconnect("login failed");
}

void MainMenuScript::onLogout(const ClientEvent& /*evt*/) {
  ShowAttemptOver();
  Connector::Instance()->disconnect();
  OfferReconnect("logout");
}

// Nothing is being connected any more, and a spinner that went on turning would keep the screen drawing.
void MainMenuScript::ShowAttemptOver() { m_ConnectingAnimation->SetActive(false); }

void MainMenuScript::OfferReconnect(const std::string& reason) {
  MessageBroker::Publish(Messages::ReconnectPopup);
  m_ReConnectButton->SetActive(true);
  MessageBroker::Publish(Messages::Reconnect_Popup_01_Shown, "Reason", reason);
}

void MainMenuScript::ReConnectButtonOnTap() {
  MessageBroker::Publish(Messages::Reconnect_Popup_01_Tap);
  Connector::Instance()->connect();
  m_ReConnectButton->SetActive(false);
  m_ConnectingAnimation->SetActive(true);
}

// Its alert is the way back from a failed connection that left no Reconnect button, so an answered question must not
// end the watch.
Routine MainMenuScript::CheckConectionStatus(float delay) {
  const auto onLost = [alert = alertPopupScript, button = m_ReConnectButton] {
    // The connecting screen offers its own way back already; a second one over it would only confuse.
    if (button->IsActiveInHierarchy()) return;
    ShowConnectionLost(alert,
                       [] { Util::LeaveRoom(Constant::ROOM_SKARNEL, Constant::HOME_SKARNEL, scenes::kSkarnelMain); });
  };
  return WatchConnection(delay, alertPopupScript, onLost, true);
}

}  // namespace skarnel
