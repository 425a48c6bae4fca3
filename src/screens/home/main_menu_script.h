#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/alert/alert_popup_script.h"
#include "foundation/connection/listener_registry.h"
#include "foundation/records/json.h"
#include "protocol/home_commands.h"
#include "screens/helpers/connecting_animation.h"
#include "screens/home/welcome_tutorial_script.h"
#include "screens/profile/avatar_nick_name_script.h"
#include "screens/profile/player_profile_script.h"
#include "screens/settings/settings_script.h"
#include "screens/store/store_script.h"

namespace skarnel {

// The home screen: it connects and signs in (main_menu_connection.cpp), and leads to the games and the other screens.
class MainMenuScript final : public Component {
 public:
  // The namespace of its listeners in the connector.
  static constexpr const char* HOME = "HOME";

  using IN_GAME_COMMANDS_HANDLE = protocol::HomeCommands::HANDLE;
  using IN_GAME_COMMANDS_SEND = protocol::HomeCommands::SEND;
  using IN_GAME_COMMANDS_REASONS = protocol::HomeCommands::REASONS;

  Ref<Object> m_HUD_Top;
  Ref<Object> m_HUD_Bottom;
  Ref<Object> m_PlayNowButton;
  Ref<Object> m_PlayOnelineButton;
  Ref<Object> m_AddChipsButton;
  Ref<Object> m_SettingButton;
  Ref<Label> lbl_ChipsCount;
  Ref<Sprite> m_AvatarIconButton;
  Ref<Texture> m_FacebookPicture;
  Ref<Label> PlayerName;

  Ref<Object> m_ConnectingScreen;
  Ref<ConnectingAnimation> m_ConnectingAnimation;
  Ref<Label> lbl_ConnectingInfo;
  Ref<Object> m_ReConnectButton;

  Ref<AlertPopupScript> alertPopupScript;
  Ref<WelComeTutorialScript> m_WelComeTutorialScript;
  Ref<StoreScript> storeScript;
  Ref<SettingsScript> settingsScript;
  Ref<AvatarScreenScript> avatarScreenScript;
  Ref<PlayerProfileScript> playerProfileScript;
  Ref<AvatarNickNameScript> avatarNickNameScript;

  // Optional: called when the server has finished telling a named player their profile.
  std::function<void()> onSignedIn;

  // True also shows the bars and the play buttons.
  void UpdateAvtar(bool bV);
  void UpdateChipsAndGolds();
  void OnImageLoaded(std::shared_ptr<const Picture> texture);
  void ShowAd();
  void ShowWelComeTutorialScript();

  void PlayNowButtonOnTap();
  void PlayLiveButtonOnTap();
  void AddChipsButtonOnTap();
  void SettingButtonOnTap();
  void AvatarIconButtonOnTap();
  void ReConnectButtonOnTap();

  Routine CheckConectionStatus(float delay);
  void onConnectionSuccess(const ClientEvent& evt);
  void onConnectionFailed(const ClientEvent& evt);
  void onConnectionLost(const ClientEvent& evt);
  void onLoginSuccess(const ClientEvent& evt);
  void onRoomExtensionResponse(const ClientEvent& evt);
  void onLoginFailed(const ClientEvent& evt);
  void onLogout(const ClientEvent& evt);

  // The server's next profile brings whatever these would have to show.
  void OnFacebookConnected(const std::string& /*url*/, const Json& /*parameters*/) {}
  void onLastResultReceived(int /*value*/) {}
  void ResultOkButtonOnTap() {}

 private:
  void Start() override;
  void Update() override;

  void ResumeSocialLogin();
  void AddEventListener();
  void ShowBars(bool areShown);
  void GoBack();

  void ListenToConnector();
  void OfferReconnect(const std::string& reason);
  void ShowAttemptOver();
  void ShowSignedIn();
  void AnnounceSignIn();
};

}  // namespace skarnel
