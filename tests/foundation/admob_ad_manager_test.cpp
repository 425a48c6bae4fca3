/*
 * Runs the ad manager frame by frame against a presenter that records what it is asked to show,
 * and checks the banners, the interstitial and the start-up setting.
 */
#include "foundation/services/admob_ad_manager.h"

#include "foundation/profile/settings.h"
#include "foundation/services_fixture.h"

namespace skarnel {
namespace {

class AdmobAdManagerTest : public test::ServicesTest {
 protected:
  // Declared before the manager, so the presenter is in place when that is spawned.
  test::RecordingAdPresenter& window = Provide<platform::AdPresenter, test::RecordingAdPresenter>();
  Ref<AdmobAdManager> ads = Spawn<AdmobAdManager>();
};

TEST_F(AdmobAdManagerTest, StartsWithTheBottomBannerAndShowsItsInterstitialOnce) {
  Deployment().ads = {.topBannerUnit = "a", .bottomBannerUnit = "b", .interstitialUnit = "c"};
  // Requests made before the first frame do not last: the bottom banner still comes first, and the
  // start-up ad is not used up.
  ads->ShowTopBanner();
  ads->ShowInterstitial();
  EXPECT_TRUE(Settings::IsShowStartUpAppAd());

  RunFrames(2);
  EXPECT_FALSE(window.showsTop);
  EXPECT_TRUE(window.showsBottom);

  AdmobAdManager::Instance()->ShowTopBanner();
  AdmobAdManager::Instance()->HideBottomBanner();
  EXPECT_TRUE(window.showsTop);
  EXPECT_FALSE(window.showsBottom);

  for (int game = 0; game < 2; ++game) {
    ads->ShowInterstitial();
    RunFrames(2);
    EXPECT_EQ(window.interstitials, 1);
  }
  EXPECT_FALSE(Settings::IsShowStartUpAppAd());
}

TEST_F(AdmobAdManagerTest, WithoutUnitsNothingShows) {
  RunFrames(2);
  ads->ShowTopBanner();
  ads->ShowInterstitial();
  EXPECT_FALSE(window.showsTop || window.showsBottom);
  EXPECT_EQ(window.interstitials, 0);
  // An interstitial that could not be shown leaves the setting as it was.
  EXPECT_TRUE(Settings::IsShowStartUpAppAd());
}

}  // namespace
}  // namespace skarnel
