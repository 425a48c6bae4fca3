#include "foundation/services/social_picture.h"

#include "engine/shared_state.h"
#include "platform/deployment_settings.h"
#include "platform/web/url.h"

namespace skarnel {

std::string SocialPictureUrl(const std::string& userId) {
  const std::string& host = Shared<platform::DeploymentSettings>().social.pictureUrl;
  // Dots survive escaping, and these two would be taken as steps along the path.
  if (host.empty() || userId.empty() || userId == "." || userId == "..") return {};
  return host + "/" + platform::EscapeUrl(userId) + "/picture";
}

}  // namespace skarnel
