#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "platform/services/ads.h"

namespace skarnel {

// The two banners and the run's one interstitial. It lives across scenes.
class AdmobAdManager : public Component {
 public:
  // Empty until the start-up objects have been made.
  static Ref<AdmobAdManager> Instance();

  void Init();

  // False for a banner that never loaded an ad, or is hidden.
  bool IsShowingTopBanner() const { return m_bannerViewTop && m_bannerViewTop->IsShowing(); }
  // Before Init there are no ads, and these do nothing.
  void ShowTopBanner();
  void HideTopBanner();
  void ShowBottomBanner();
  void HideBottomBanner();
  void ShowInterstitial();
  void LoadTopBanner();
  void LoadBottomBanner();

  // The ads last as long as the application, so these only leave a log line.
  void DestroyTopBanner();
  void DestroyBottomBanner();
  void DestroyInterstitial();

  static platform::AdRequest GetRequest();

 protected:
  void Awake() override;
  void Start() override { Init(); }

 private:
  std::shared_ptr<platform::BannerView> m_bannerViewTop;
  std::shared_ptr<platform::BannerView> m_bannerViewBottom;
  std::shared_ptr<platform::InterstitialAd> m_interstitial;
};

}  // namespace skarnel
