/*
 * Reads the settings of a deployment from a JSON object of groups, each an object of texts. Load
 * reads the file, Parse allows comments in it, and FromJson passes each member to Assign, which
 * finds its target in the table from FieldsOf. The first mistake ends the load: the helpers throw
 * a reason, and Load puts the file's name in front of it. Settings that the file omits keep their
 * defaults.
 */
#include "platform/deployment_settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/system/files.h"
#include "platform/web/url.h"

namespace skarnel::platform {
namespace {

using Json = nlohmann::ordered_json;

// Ties a dotted name to the string that it fills. The pointer holds only while the settings object
// stays where it is.
struct Field {
  std::string_view name;
  std::string* value;
};

// The complete list of accepted names. A new member of DeploymentSettings needs an entry here, or
// Assign rejects its name as unknown.
std::vector<Field> FieldsOf(DeploymentSettings& settings) {
  return {
      {"app.packageName", &settings.app.packageName},
      {"app.storeUrl", &settings.app.storeUrl},
      {"app.supportEmail", &settings.app.supportEmail},
      {"app.storeSalt", &settings.app.storeSalt},
      {"app.pingAddress", &settings.app.pingAddress},
      {"multiplayer.appKey", &settings.multiplayer.appKey},
      {"backend.baseUrl", &settings.backend.baseUrl},
      {"backend.applicationCode", &settings.backend.applicationCode},
      {"backend.publisherCode", &settings.backend.publisherCode},
      {"backend.signingSecret", &settings.backend.signingSecret},
      {"social.appId", &settings.social.appId},
      {"social.graphUrl", &settings.social.graphUrl},
      {"social.pictureUrl", &settings.social.pictureUrl},
      {"social.accessToken", &settings.social.accessToken},
      {"share.url", &settings.share.url},
      {"share.title", &settings.share.title},
      {"share.description", &settings.share.description},
      {"share.firstImageUrl", &settings.share.firstImageUrl},
      {"share.secondImageUrl", &settings.share.secondImageUrl},
      {"share.promoImageUrl", &settings.share.promoImageUrl},
      {"ads.appId", &settings.ads.appId},
      {"ads.topBannerUnit", &settings.ads.topBannerUnit},
      {"ads.bottomBannerUnit", &settings.ads.bottomBannerUnit},
      {"ads.interstitialUnit", &settings.ads.interstitialUnit},
      {"ads.firstTestDevice", &settings.ads.firstTestDevice},
      {"ads.secondTestDevice", &settings.ads.secondTestDevice},
      {"push.appId", &settings.push.appId},
      {"push.senderId", &settings.push.senderId},
      {"push.smallIcon", &settings.push.smallIcon},
      {"analytics.apiKey", &settings.analytics.apiKey},
      {"analytics.trackingCode", &settings.analytics.trackingCode},
  };
}

// Dumping as JSON escapes quotes and line breaks, which keeps a message on one line whatever the
// name holds.
std::string Quoted(const std::string& name) { return Json(name).dump(); }

Json Parse(const std::string& text) {
  try {
    return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const Json::parse_error& error) {
    // The parser's own message quotes the text near the mistake, which may be a secret.
    const std::string_view read = std::string_view(text).substr(0, error.byte - 1);
    throw std::runtime_error(fmt::format("not valid JSON at line {}", std::ranges::count(read, '\n') + 1));
  }
}

void Assign(const std::vector<Field>& fields, const std::string& name, const Json& value) {
  // The match is exact, including case, so a misspelt name is reported and not passed over.
  const auto field = std::ranges::find(fields, name, &Field::name);
  if (field == fields.end()) throw std::runtime_error("there is no setting " + Quoted(name));
  if (!value.is_string()) throw std::runtime_error(Quoted(name) + " must be a text");
  *field->value = value.get<std::string>();

  // The name alone decides: "backend.baseUrl" and "share.url" are checked, "app.pingAddress" is
  // not. An empty address passes, as if it had been left out.
  const bool isAddress = name.ends_with("Url") || name.ends_with(".url");
  if (isAddress && !field->value->empty() && !IsWebAddress(*field->value)) {
    throw std::runtime_error(Quoted(name) + " must begin with https:// or http://");
  }
}

DeploymentSettings FromJson(const Json& document) {
  if (!document.is_object()) throw std::runtime_error("it must hold a JSON object");
  DeploymentSettings settings;
  // These pointers lead into the local settings above, so the table must not be used after the
  // return.
  const std::vector<Field> fields = FieldsOf(settings);
  // The ordered Json type keeps the order of the file, so of several wrong names or values the
  // earliest is reported.
  for (const auto& [group, members] : document.items()) {
    if (!members.is_object()) throw std::runtime_error(Quoted(group) + " must be a JSON object");
    for (const auto& [key, value] : members.items()) Assign(fields, group + "." + key, value);
  }
  for (std::string* host : {&settings.social.graphUrl, &settings.social.pictureUrl}) {
    // Takes off a single slash, so an address that ends in two keeps one.
    if (host->ends_with('/')) host->pop_back();
  }
  // A missing picture address and an empty one are treated alike: both take the graph address,
  // already without its slash.
  if (settings.social.pictureUrl.empty()) settings.social.pictureUrl = settings.social.graphUrl;
  return settings;
}

}  // namespace

DeploymentSettings DeploymentSettings::Load(const std::filesystem::path& file) {
  try {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error("it cannot be read");
    return FromJson(Parse(*text));
  } catch (const std::exception& error) {
    // Failures from reading, parsing and assigning all pass through here, so callers need to
    // handle one exception type and get lines such as: settings file a.json: there is no setting
    // "app.colour".
    throw std::runtime_error(fmt::format("settings file {}: {}", file.string(), error.what()));
  }
}

}  // namespace skarnel::platform
