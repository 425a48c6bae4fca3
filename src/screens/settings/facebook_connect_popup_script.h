#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace skarnel {

// Invites the player to log in to the social network, whose picture then becomes the avatar.
class FacebookConnectPopupScript final : public Component {
 public:
  static constexpr const char* kInvitation = "See your profile pic everywhere and\ncompare scores with your friends";

  // Where it is shown from; sent as "via" with its topics.
  std::string m_ViaScene;
  Ref<Label> m_Message;
  Ref<Label> m_LoadingMessage;
  Ref<Object> m_ConnectButton;
  Ref<Object> m_CloseButton;
  Ref<Object> m_AwesomeButton;

  void Show();
  void ConnectButtonOnTap();
  void CloseButtonOnTap();
  void BackButtonPressed();
  void ShowLoadingMesasge(const std::string& message);
  void HideLoading();
  void TimeoutFacebook();

 private:
  void OnEnable() override;
  void Start() override;

  void OnLoginAnswer(bool succeeded);
  void ShowChoice(bool isShown);
  void CloseByBackKey();

  bool m_BackbuttonPressed = false;
};

}  // namespace skarnel
