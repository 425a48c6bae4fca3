/*
 * Builds the address of a user's picture, downloads pictures and decodes them. fetchImageAtUrl
 * sends the request, waits for it and gives the handler the decoded picture or null.
 */
#include "foundation/services/social_picture.h"

#include <spdlog/spdlog.h>

#include <optional>
#include <utility>

#include "engine/shared_state.h"
#include "platform/deployment_settings.h"
#include "platform/web/url.h"
#include "platform/web/web_client.h"

namespace skarnel {

std::string SocialPictureUrl(const std::string& userId) {
  const std::string& host = Shared<platform::DeploymentSettings>().social.pictureUrl;
  // Dots survive escaping, and these two would be taken as steps along the path.
  if (host.empty() || userId.empty() || userId == "." || userId == "..") return {};
  return host + "/" + platform::EscapeUrl(userId) + "/picture";
}

// Both parameters are taken by value, because the routine outlives the call that started it and
// references could dangle across the wait.
Routine fetchImageAtUrl(std::string url, PictureCallback completionHandler) {
  spdlog::error("fetchImageAtUrl  url : {}", url);
  const platform::WebTransfer transfer = Shared<platform::WebClient>().Send({.url = url});
  co_await platform::Finished(transfer);

  // A failed transfer and a body that does not decode both end as null here, and the handler is
  // called in either case.
  const std::shared_ptr<const Picture> picture = transfer->error.empty() ? DecodePicture(transfer->body) : nullptr;
  if (!picture) {
    spdlog::info("Error attempting to load profile image: {}",
                 transfer->error.empty() ? "The reply is not a picture" : transfer->error);
  }
  completionHandler(picture);
}

std::shared_ptr<const Picture> DecodePicture(const std::string& bytes) {
  std::optional<Picture> picture = Picture::Decode(bytes);
  return picture ? std::make_shared<const Picture>(std::move(*picture)) : nullptr;
}

}  // namespace skarnel
