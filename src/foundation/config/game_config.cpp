/*
 * Answers each question about the deployment by reading its shared settings at the time of the
 * call and returning a copy, so a caller holds no reference into them.
 */
#include "foundation/config/game_config.h"

#include "engine/shared_state.h"
#include "platform/deployment_settings.h"

namespace skarnel::GameConfig {
namespace {

const platform::DeploymentSettings& Deployment() { return Shared<platform::DeploymentSettings>(); }

}  // namespace

std::string BundleIdentifier() { return Deployment().app.packageName; }
std::string AppId() { return Deployment().multiplayer.appKey; }
std::string ZarvoAPIApplicationId() { return Deployment().backend.applicationCode; }
std::string FacebookAppId() { return Deployment().social.appId; }
std::string GCMSenderId() { return Deployment().push.senderId; }
std::string PushAppId() { return Deployment().push.appId; }
std::string PushSenderId() { return Deployment().push.senderId; }
std::string PrimaryAnalyticsKey() { return Deployment().analytics.apiKey; }
std::string WebAnalyticsTrackingCode() { return Deployment().analytics.trackingCode; }

std::string FB_AVATAR_URL_FORMAT() {
  const std::string& host = Deployment().social.pictureUrl;
  // The slash after the host is added here, so the setting should end without one. {0} stays in
  // the text for the caller to fill. An empty host gives an empty text, not a path without a host.
  return host.empty() ? "" : host + "/{0}/picture?type=square&width=100&height=100";
}

}  // namespace skarnel::GameConfig
