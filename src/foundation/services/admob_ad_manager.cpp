/*
 * Sets up a top banner, a bottom banner and an interstitial with the ad network, and passes show,
 * hide and load calls on to them. Awake publishes the component for Instance, and Start runs Init,
 * which makes the ads from the deployment settings. The three ad pointers are empty before Init,
 * so the show, hide and load methods test them first. What the network reports back goes only to
 * the log.
 */
#include "foundation/services/admob_ad_manager.h"

#include <spdlog/spdlog.h>

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/shared_state.h"
#include "foundation/profile/settings.h"
#include "foundation/util/util.h"
#include "platform/deployment_settings.h"

namespace skarnel {
namespace {

using platform::BannerPosition;

struct CurrentAdManager {
  Ref<AdmobAdManager> manager;
};

void LogOperation(const std::string& name) { Util::Log("[AdmobAdManager] - " + name); }

// The suffix tells the ads apart in the log: "_Top" gives "HandleAdLoaded_Top event received". The
// lambdas copy the text and the function pointer, so they may outlive this call and do not refer
// to the manager.
platform::AdHandlers LoggingHandlers(const std::string& suffix, void (*log)(std::string_view)) {
  const std::string received = suffix + " event received";
  return {
      .onLoaded = [=] { log("HandleAdLoaded" + received); },
      .onFailedToLoad =
          [=](const std::string& message) { log("HandleFailedToReceiveAd" + received + " with message: " + message); },
      .onOpening = [=] { log("HandleAdOpened" + received); },
      .onClosed = [=] { log("HandleAdClosed" + received); },
      .onLeavingApplication = [=] { log("HandleAdLeavingApplication" + received); },
  };
}

}  // namespace

Ref<AdmobAdManager> AdmobAdManager::Instance() { return Shared<CurrentAdManager>().manager; }

void AdmobAdManager::Awake() {
  // If a second such component wakes, it takes the place of the first one, and Instance returns
  // the newer.
  Shared<CurrentAdManager>().manager = this;
  LogOperation("Awake");
  Owner()->MakePersistent();
}

void AdmobAdManager::Init() {
  spdlog::info("[AdmobAdManager] - Init");
  const auto& settings = Shared<platform::DeploymentSettings>().ads;
  auto& network = Shared<platform::AdNetwork>();
  network.Initialize(settings.appId);

  m_bannerViewTop =
      network.MakeBanner(settings.topBannerUnit, BannerPosition::kTop, LoggingHandlers("_Top", Util::LogError));
  // The ad is requested now although the banner is hidden next, because ShowTopBanner only shows
  // the view and requests nothing.
  LoadTopBanner();
  HideTopBanner();

  m_bannerViewBottom = network.MakeBanner(settings.bottomBannerUnit, BannerPosition::kBottom,
                                          LoggingHandlers("_Bottom", Util::LogError));
  LoadBottomBanner();
  ShowBottomBanner();

  m_interstitial = network.MakeInterstitial(settings.interstitialUnit, LoggingHandlers("", Util::Log));
  // No other method of this class requests the interstitial's ad, so ShowInterstitial depends on
  // this load and does nothing until it has finished.
  m_interstitial->LoadAd(GetRequest());
}

void AdmobAdManager::ShowTopBanner() {
  LogOperation("ShowTopBanner");
  if (m_bannerViewTop) m_bannerViewTop->Show();
}

void AdmobAdManager::HideTopBanner() {
  LogOperation("HideTopBanner");
  if (m_bannerViewTop) m_bannerViewTop->Hide();
}

void AdmobAdManager::ShowBottomBanner() {
  LogOperation("ShowBottomBanner");
  if (m_bannerViewBottom) m_bannerViewBottom->Show();
}

void AdmobAdManager::HideBottomBanner() {
  LogOperation("HideBottomBanner");
  if (m_bannerViewBottom) m_bannerViewBottom->Hide();
}

void AdmobAdManager::ShowInterstitial() {
  LogOperation("ShowInterstitial");
  // Returning here leaves the start-up ad setting as it was; it is switched off only once Show has
  // been called.
  if (!m_interstitial || !m_interstitial->IsLoaded()) return;
  m_interstitial->Show();
  Settings::SetIsShowStartUpAppAd(false);
}

void AdmobAdManager::LoadTopBanner() {
  LogOperation("LoadTopBanner");
  if (m_bannerViewTop) m_bannerViewTop->LoadAd(GetRequest());
}

void AdmobAdManager::LoadBottomBanner() {
  LogOperation("LoadBottomBanner");
  if (m_bannerViewBottom) m_bannerViewBottom->LoadAd(GetRequest());
}

// The view stays in its member, so the banner can still be shown or loaded after this call.
void AdmobAdManager::DestroyTopBanner() { LogOperation("DestroyTopBanner"); }
void AdmobAdManager::DestroyBottomBanner() { LogOperation("DestroyBottomBanner"); }
void AdmobAdManager::DestroyInterstitial() { LogOperation("DestroyInterstitial"); }

platform::AdRequest AdmobAdManager::GetRequest() {
  const auto& settings = Shared<platform::DeploymentSettings>().ads;
  return {{settings.firstTestDevice, settings.secondTestDevice}};
}

}  // namespace skarnel
