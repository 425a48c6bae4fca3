#pragma once

#include <functional>
#include <string>

#include "foundation/alert/alert_popup_script.h"

// What every screen that needs the server does about having none, and about leaving.
namespace skarnel {

inline constexpr float kWatchdogSeconds = 3;

// A game that was opened without ever connecting goes to the home scene instead; gives true when it does.
bool GoHomeWithoutClient(const std::string& homeScene);

// Checks the connection after `delay` and then every three seconds. A check that finds the alert showing is the last,
// unless `outlastsAlerts`: then it only lets that alert be, and the next check after it closes can report the loss.
Routine WatchConnection(float delay, Ref<AlertPopupScript> alert, std::function<void()> onLost,
                        bool outlastsAlerts = false);

// "Connection Lost". There is no way back into a game, so its one button leaves.
void ShowConnectionLost(Ref<AlertPopupScript> alert, std::function<void()> leave);

// Asks before leaving a running game. Does nothing while the alert shows something else.
void AskToExit(Ref<AlertPopupScript> alert, std::function<void()> leave);

}  // namespace skarnel
