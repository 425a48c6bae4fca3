/*
 * Watches the link to the server for the game screens and words the alerts about losing it or
 * leaving. The watch runs as a routine that shares the alert with the screen: whether the alert is
 * showing decides if a check reports, waits or ends the watch.
 */
#include "widgets/connection_watchdog.h"

#include "engine/scene/world.h"
#include "engine/shared_state.h"
#include "foundation/connection/connector.h"
#include "foundation/profile/settings.h"
#include "platform/system/device.h"

namespace skarnel {
namespace {

bool IsOnline() {
  const Ref<Connector> connector = Connector::Instance();
  return connector && connector->IsConnected() && Shared<platform::Device>().IsNetworkReachable();
}

}  // namespace

bool GoHomeWithoutClient(const std::string& homeScene) {
  const Ref<Connector> connector = Connector::Instance();
  // Either a client or the mark of coming from home is enough to stay.
  if ((connector && connector->client() != nullptr) || Settings::IsComingFromHome()) return false;
  LoadScene(homeScene);
  return true;
}

Routine WatchConnection(float delay, Ref<AlertPopupScript> alert, std::function<void()> onLost, bool outlastsAlerts) {
  co_await Seconds(delay);
  while (true) {
    if (!alert->IsActive()) {
      // While the alert stays hidden, each check offline calls onLost again; a handler that shows
      // the alert stops the repeats.
      if (!IsOnline()) onLost();
    } else if (!outlastsAlerts) {
      co_return;
    }
    co_await Seconds(kWatchdogSeconds);
  }
}

void ShowConnectionLost(Ref<AlertPopupScript> alert, std::function<void()> leave) {
  // Unlike AskToExit, this takes over an alert that is already showing, since the loss matters
  // more than what it said.
  alert->SetActive(true);
  alert->SetMessage(
      "Connection Lost", "Reconnect", [leave = std::move(leave)](bool) { leave(); }, "", nullptr, "", nullptr);
}

void AskToExit(Ref<AlertPopupScript> alert, std::function<void()> leave) {
  if (alert->IsActive()) return;
  alert->SetActive(true);
  alert->SetMessage(
      "Game is still in progress.\nExit anyway?", "", nullptr, "Yes", [leave = std::move(leave)](bool) { leave(); },
      "No", nullptr);
}

}  // namespace skarnel
