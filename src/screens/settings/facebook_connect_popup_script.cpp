/*
 * Runs a Facebook login from a popup. A tap on Connect swaps the two choice buttons for a loading
 * message, starts a timeout and asks FacebookSDK to log in. OnLoginAnswer ends the wait and, on
 * success, shows the Awesome button and selects the social avatar. The active widgets double as
 * the popup's state: OnEnable reads the Awesome button and BackButtonPressed reads the loading
 * message.
 */
#include "screens/settings/facebook_connect_popup_script.h"

#include <spdlog/spdlog.h>

#include "engine/shared_state.h"
#include "engine/ui/touch_area.h"
#include "foundation/broker/message_broker.h"
#include "foundation/jobs/component_extensions.h"
#include "foundation/profile/player_profile.h"
#include "foundation/services/etcetera.h"
#include "foundation/services/facebook_sdk.h"
#include "platform/system/device.h"
#include "screens/profile/avatar_display.h"

namespace skarnel {
namespace {

constexpr const char* kTimeoutFacebook = "TimeoutFacebook";
constexpr float kLoginSeconds = 60;

}  // namespace

void FacebookConnectPopupScript::OnEnable() {
  // Someone who logged in here and has logged out since needs the invitation again.
  if (!m_AwesomeButton->IsActive() || FacebookSDK::Instance().IsLoggedIn()) return;
  m_AwesomeButton->SetActive(false);
  ShowChoice(true);
}

void FacebookConnectPopupScript::Start() {
  BindTap(m_ConnectButton, this, &FacebookConnectPopupScript::ConnectButtonOnTap);
  BindTap(m_CloseButton, this, &FacebookConnectPopupScript::CloseButtonOnTap);
  BindTap(m_AwesomeButton, this, &FacebookConnectPopupScript::CloseButtonOnTap);
}

// Resets the text as well as showing the popup. The settings panel activates the object directly
// instead, which works because its layout has already put kInvitation into the label.
void FacebookConnectPopupScript::Show() {
  SetActive(true);
  m_Message->SetText(kInvitation);
}

void FacebookConnectPopupScript::ConnectButtonOnTap() {
  // Returning before anything has changed leaves Connect on screen, ready for another try.
  if (!Shared<platform::Device>().IsNetworkReachable()) {
    Etcetera::ShowAlert("No Internet", "Please check the internet connection and try again.", "Ok");
    return;
  }
  // The waiting state and the timeout are set up before Login is called, so that even an immediate
  // answer finds them in place. A timeout set after such an answer would no longer be cancelled by
  // it.
  ShowChoice(false);
  ShowLoadingMesasge("Connecting...");
  CallLater(kTimeoutFacebook, kLoginSeconds, [this] { TimeoutFacebook(); });
  Etcetera::SetIsShowingNativePopup(true);
  if (!FacebookSDK::Instance().IsLoggedIn()) {
    FacebookSDK::Instance().Login(
        ComponentExtensions::VerifyCallback(this, [this](bool succeeded) { OnLoginAnswer(succeeded); }));
  }
  MessageBroker::Publish(Messages::FacebookConnectButtonTap, "via", m_ViaScene);
}

void FacebookConnectPopupScript::OnLoginAnswer(bool succeeded) {
  spdlog::info("[FACEBOOK] Login Status: {}", succeeded ? "True" : "False");
  Etcetera::SetIsShowingNativePopup(false);
  CancelCall(kTimeoutFacebook);
  HideLoading();
  if (!succeeded) {
    ShowChoice(true);
    MessageBroker::Publish(Messages::FacebookConnectFailed, "via", m_ViaScene);
    Etcetera::ShowAlert("Facebook", "You need to allow Skarnel on Facebook to enable social features.", "OK");
  } else if (m_BackbuttonPressed) {
    ShowChoice(true);
  } else {
    m_AwesomeButton->SetActive(true);
    PlayerProfile::SetAvatarIndex(kSocialAvatarIndex);
    PlayerProfile::updateRemoteAvatar();
    MessageBroker::Publish(Messages::FacebookConnectSuccess, "via", m_ViaScene);
  }
}

// Gives the buttons back after kLoginSeconds without an answer. It does not stop the login itself,
// so a late answer still arrives in OnLoginAnswer.
void FacebookConnectPopupScript::TimeoutFacebook() {
  CancelCall(kTimeoutFacebook);
  HideLoading();
  ShowChoice(true);
}

void FacebookConnectPopupScript::CloseButtonOnTap() {
  Etcetera::SetIsShowingNativePopup(false);
  SetActive(false);
}

void FacebookConnectPopupScript::BackButtonPressed() {
  // A visible loading message means that a login is pending. Only then is the player asked to
  // confirm; otherwise the popup closes at once.
  if (!m_LoadingMessage->IsActive()) return CloseByBackKey();
  Etcetera::ShowAlert("Facebook", "Waiting for Facebook. Are you sure you want to close this popup?", "OK", "Cancel",
                      ComponentExtensions::VerifyCallback(this, [this](const std::string& button) {
                        if (button == "OK") CloseByBackKey();
                      }));
}

void FacebookConnectPopupScript::CloseByBackKey() {
  m_BackbuttonPressed = true;
  CloseButtonOnTap();
}

void FacebookConnectPopupScript::ShowLoadingMesasge(const std::string& message) {
  m_LoadingMessage->SetText(message);
  m_LoadingMessage->SetActive(true);
}

void FacebookConnectPopupScript::HideLoading() { m_LoadingMessage->SetActive(false); }

void FacebookConnectPopupScript::ShowChoice(bool isShown) {
  m_ConnectButton->SetActive(isShown);
  m_CloseButton->SetActive(isShown);
}

}  // namespace skarnel
