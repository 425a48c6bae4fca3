#pragma once

#include <filesystem>
#include <string>

namespace skarnel::platform {

// The addresses, identifiers and keys of one deployment; docs/settings.md describes each. None is compiled in, so
// what the file leaves out is empty. Reached as Shared<DeploymentSettings>().
struct DeploymentSettings {
  struct App {
    std::string packageName;
    std::string storeUrl;
    std::string supportEmail;
    std::string storeSalt;
    std::string pingAddress;
  } app;

  struct Multiplayer {
    std::string appKey;
  } multiplayer;

  struct Backend {
    std::string baseUrl;
    std::string applicationCode;
    std::string publisherCode;
    std::string signingSecret;
  } backend;

  struct Social {
    std::string appId;
    std::string graphUrl;
    std::string pictureUrl;
    std::string accessToken;
  } social;

  struct Share {
    std::string url;
    std::string title;
    std::string description;
    std::string firstImageUrl;
    std::string secondImageUrl;
    std::string promoImageUrl;
  } share;

  struct Ads {
    std::string appId;
    std::string topBannerUnit;
    std::string bottomBannerUnit;
    std::string interstitialUnit;
    std::string firstTestDevice;
    std::string secondTestDevice;
  } ads;

  struct Push {
    std::string appId;
    std::string senderId;
    std::string smallIcon;
  } push;

  struct Analytics {
    std::string apiKey;
    std::string trackingCode;
  } analytics;

  // Throws std::runtime_error with one line that names the file and the mistake, but never quotes a value.
  static DeploymentSettings Load(const std::filesystem::path& file);
};

}  // namespace skarnel::platform
