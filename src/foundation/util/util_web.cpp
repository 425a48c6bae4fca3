/*
 * Runs web requests as routines that wait frame by frame for the transfer and then hand it to a
 * callback. The GET and POST commands differ only in the request they build; Execute numbers, logs
 * and sends it. The ping loop feeds OnPingEnded, which sets the reachability flag in the shared
 * WebState, and Execute reads that flag before sending a GET.
 */
#include "foundation/util/util_web.h"

#include <atomic>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/shared_state.h"
#include "foundation/jobs/job.h"
#include "foundation/util/util.h"
#include "platform/deployment_settings.h"

namespace skarnel::Util {
namespace {

constexpr float kPingTimeOut = 5;

struct WebState {
  // The one value here that another thread may touch.
  std::atomic<int> requestNumber = 0;
  // Starts as true, so that GET requests go out before the first ping has ended.
  bool isInternetReachable = true;
  std::optional<Job> reachabilityCheck;
};

platform::WebRequest JsonPost(std::string url, std::string data) {
  return {.url = std::move(url), .body = std::move(data), .headers = {{"Content-Type", "application/json"}}};
}

Routine Execute(platform::WebRequest request, WebCallback callback) {
  // The presence of a body makes it a POST, even if the body is empty. This is read before the
  // request is moved away.
  const bool isPost = request.body.has_value();
  Log(fmt::format("[{}] {} {}", GetRequestNumber(), isPost ? "POST" : "GET", request.url));

  // Stays null when a GET is held back, and the callback is given that null.
  platform::WebTransfer transfer;
  if (isPost || IsInternetReachable()) {
    transfer = Shared<platform::WebClient>().Send(std::move(request));
    while (!transfer->isDone) co_await NextFrame();
  }
  if (callback) callback(transfer);
}

// A ping that runs out of time reports 50 tenths, exactly 5, so the comparison must be strict.
void OnPingEnded(float elapsed) { SetIsInternetReachable(elapsed < kPingTimeOut); }

}  // namespace

bool IsInternetReachable() { return Shared<WebState>().isInternetReachable; }
void SetIsInternetReachable(bool value) { Shared<WebState>().isInternetReachable = value; }

int GetRequestNumber() { return ++Shared<WebState>().requestNumber; }

Routine ExecuteGetCommand(std::string url, WebCallback callback) {
  return Execute({.url = std::move(url)}, std::move(callback));
}

Routine ExecutePostCommand(std::string url, std::string data, WebCallback callback) {
  return Execute(JsonPost(std::move(url), std::move(data)), std::move(callback));
}

Routine ExecutePostCommandWithBasicAuth(std::string url, std::string username, std::string password, std::string data,
                                        WebCallback callback) {
  platform::WebRequest request = JsonPost(std::move(url), std::move(data));
  request.headers.emplace_back("Authorization", "Basic " + ToBase64(ToAscii(username + ":" + password)));
  return Execute(std::move(request), std::move(callback));
}

Routine ExecutePingCommand(std::string address, float timeOut, std::function<void(float)> callback) {
  const platform::WebTransfer ping = Shared<platform::WebClient>().Ping(address);
  // Stays 0 if the ping is already done when the loop is reached.
  float elapsed = 0;
  // Whole tenths are counted, since a running sum of 0.1f would miss the limit by a step.
  for (int tenths = 1; !ping->isDone && elapsed < timeOut; ++tenths) {
    co_await Seconds(0.1f);
    elapsed = static_cast<float>(tenths) / 10;
  }
  if (callback) callback(elapsed);
}

void StartInternetReachabilityCheck() {
  std::optional<Job>& check = Shared<WebState>().reachabilityCheck;
  // A running check is left alone, so repeated calls do not start a second loop; a paused one is
  // killed and replaced.
  if (check && !check->IsPaused()) return;
  if (check) check->Kill();
  check = Job::Create(TestInternetConnection());
}

Routine TestInternetConnection() {
  // Copied once, so a running check keeps the address it began with.
  const std::string address = Shared<platform::DeploymentSettings>().app.pingAddress;
  while (true) {
    Routine ping = ExecutePingCommand(address, kPingTimeOut, OnPingEnded);
    co_await Job::CreateAsRoutine(std::move(ping));
    // Waits according to the ping just awaited: 20 seconds while reachable, 5 while not, so that a
    // recovery is noticed sooner.
    co_await Seconds(IsInternetReachable() ? 20 : 5);
  }
}

}  // namespace skarnel::Util
