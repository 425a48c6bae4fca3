#pragma once

#include <functional>
#include <string>

#include "engine/scene/routine.h"
#include "platform/web/web_client.h"

// Web requests as routines, usually run as jobs. One that is stopped abandons its request and never calls back.
namespace skarnel::Util {

using WebCallback = std::function<void(const platform::WebTransfer&)>;

// While the internet counts as unreachable, nothing is sent and the callback gets null.
Routine ExecuteGetCommand(std::string url, WebCallback callback);
// The data is sent as a JSON body, whether or not the internet counts as reachable.
Routine ExecutePostCommand(std::string url, std::string data, WebCallback callback);
Routine ExecutePostCommandWithBasicAuth(std::string url, std::string username, std::string password, std::string data,
                                        WebCallback callback);
// Calls back with the seconds that it waited, counted in tenths.
Routine ExecutePingCommand(std::string address, float timeOut, std::function<void(float)> callback);

// Counts from 1.
int GetRequestNumber();

// Keeps IsInternetReachable up to date by pinging the configured address for ever.
void StartInternetReachabilityCheck();
Routine TestInternetConnection();

}  // namespace skarnel::Util
