/*
 * Passes dialogs, mail, SMS and links on to the platform's Dialogs service, and keeps what must
 * outlast a call in the shared DialogState. An alert goes from ShowAlert to Show, which stores the
 * callback and returns; the button press comes back later through OnAlertButtonClicked. A progress
 * dialog is tracked by one flag, which the show and hide methods write and the timed routine
 * watches.
 */
#include "foundation/services/etcetera.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "engine/scene/clock.h"
#include "engine/scene/random.h"
#include "engine/shared_state.h"
#include "foundation/profile/player_profile.h"
#include "foundation/profile/settings.h"
#include "platform/deployment_settings.h"
#include "platform/services/dialogs.h"
#include "platform/system/device.h"

namespace skarnel {
namespace {

using platform::DeploymentSettings;
using platform::Dialogs;

struct DialogState {
  // Showing an alert does not raise this flag. Callers raise it through SetIsShowingNativePopup,
  // and a button press lowers it.
  bool isShowingNativePopup = false;
  bool progressDialogVisible = false;
  Etcetera::AlertCallback alertButtonClickedEventCallback;
};

void OnAlertButtonClicked(const std::string& button) {
  Etcetera::EnableImmersiveMode();
  // Lowered before the callback runs; otherwise a callback that opens the next popup and raises
  // the flag would have it undone.
  Etcetera::SetIsShowingNativePopup(false);
  // A copy, because the callback may show the next alert and so replace itself.
  const Etcetera::AlertCallback callback = Shared<DialogState>().alertButtonClickedEventCallback;
  if (callback) callback(button);
}

void Show(const platform::Alert& alert, Etcetera::AlertCallback callback) {
  // Stored before the alert goes up, so a press on it cannot reach the previous alert's callback.
  // An empty callback replaces the old one as well.
  Shared<DialogState>().alertButtonClickedEventCallback = std::move(callback);
  Dialogs& dialogs = Shared<Dialogs>();
  dialogs.SetAlertButtonHandler(OnAlertButtonClicked);
  dialogs.SetAlertTheme(Etcetera::THEME_DEVICE_DEFAULT_LIGHT);
  dialogs.ShowAlert(alert);
}

std::string SupportMailBody() {
  const auto& device = Shared<platform::Device>();
  // The mail labels this time as UTC, so it has to come from gmtime and not from a local
  // conversion.
  const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(Shared<Clock>().WallTime()));
  return fmt::format(
      "\n\n"
      "The following is some diagnostic information for us to better assist you.\n"
      "User Name: {}\n"
      "UTC TIME : {:%m/%d/%Y %H:%M:%S}\n"
      "Game : Skarnel\n"
      "Version : V {}#{}\n"
      "ISFB : \n"
      "Device Model : {}\n"
      "Did : {}\n"
      "Graphics Memory Size : {}\n"
      "Operating System : {}\n"
      "System Memory Size : {}",
      PlayerProfile::Username(), now, Settings::APP_VERSION(), Settings::BUILD_VERSION(), device.Model(),
      device.UniqueIdentifier(), device.GraphicsMemoryMegabytes(), device.OperatingSystem(),
      device.SystemMemoryMegabytes());
}

}  // namespace

bool Etcetera::IsShowingNativePopup() { return Shared<DialogState>().isShowingNativePopup; }
void Etcetera::SetIsShowingNativePopup(bool value) { Shared<DialogState>().isShowingNativePopup = value; }

void Etcetera::ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                         AlertCallback callback) {
  Show({title, message, {positiveButton}}, std::move(callback));
}

void Etcetera::ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                         const std::string& negativeButton, AlertCallback callback) {
  // The callback learns of the button only by its text, so the two labels must differ for it to
  // tell them apart.
  Show({title, message, {positiveButton, negativeButton}}, std::move(callback));
}

void Etcetera::ShowProgressDialog(const std::string& title, const std::string& message) {
  Shared<Dialogs>().ShowProgress(title, message);
  Shared<DialogState>().progressDialogVisible = true;
}

void Etcetera::HideProgressDialog() {
  Shared<Dialogs>().HideProgress();
  // This also ends the wait of the timed ShowProgressDialog, which then finishes without its
  // callback.
  Shared<DialogState>().progressDialogVisible = false;
  EnableImmersiveMode();
}

// The parameters are taken by value because the routine goes on after the call has returned, when
// the caller's own objects may be gone.
Routine Etcetera::ShowProgressDialog(std::string title, std::string message, float timeoutInSeconds,
                                     std::function<void()> timeoutCallback) {
  ShowProgressDialog(title, message);
  const DialogState& state = Shared<DialogState>();
  // Shown at game time 10 with a timeout of 5, the dialog is given up in the first frame at 15 or
  // later. A timeout of 0 does not wait for a frame at all.
  const double deadline = Shared<Clock>().GameTime() + timeoutInSeconds;
  while (state.progressDialogVisible && Shared<Clock>().GameTime() < deadline) co_await NextFrame();
  // The flag decides, not the clock: a dialog that was hidden by the time the loop ends counts as
  // hidden in time.
  if (!state.progressDialogVisible) co_return;
  // Hidden before the callback runs, so the callback can show another progress dialog that stays
  // up.
  HideProgressDialog();
  if (timeoutCallback) timeoutCallback();
}

void Etcetera::EnableImmersiveMode() {
  // Without a native bridge this does nothing, so the alert and progress code can call it
  // unconditionally.
  if (FindShared<platform::NativeBridge>() != nullptr) Shared<Dialogs>().EnableImmersiveMode();
}

void Etcetera::SendSupportRequest() {
  // Goes out as plain text, since the body is laid out with newlines, which HTML would run
  // together.
  ShowEmailCompose(Shared<DeploymentSettings>().app.supportEmail, "[Android] Skarnel Support", SupportMailBody(),
                   false);
}

void Etcetera::ShowEmailCompose(const std::string& toAddress, const std::string& subject, const std::string& text,
                                bool isHTML) {
  Shared<Dialogs>().ComposeMail({toAddress, subject, text, isHTML});
}

bool Etcetera::IsSMSAvailable() { return Shared<Dialogs>().IsSmsAvailable(); }
void Etcetera::ShowSMSComposer(const std::string& body) { Shared<Dialogs>().ComposeSms(body); }
void Etcetera::ShowRateUs() { Shared<Dialogs>().OpenUrl(AppUrl()); }
void Etcetera::ShowWebView(const std::string& url) { Shared<Dialogs>().ShowWebView(url); }

std::string Etcetera::AppUrl() { return Shared<DeploymentSettings>().app.storeUrl; }

std::string Etcetera::ShareURL() {
  const std::string& url = Shared<DeploymentSettings>().share.url;
  return url.empty() ? AppUrl() : url;
}

std::string Etcetera::AppImageURL() {
  const DeploymentSettings::Share& share = Shared<DeploymentSettings>().share;
  // A draw of 1 picks the first picture, and any other result the second.
  return Shared<Random>().Range(1, 3) == 1 ? share.firstImageUrl : share.secondImageUrl;
}

}  // namespace skarnel
