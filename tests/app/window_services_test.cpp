/*
 * Runs alerts, progress dialogs and ads over a two-button scene and checks what they cover and who
 * hears a back press. The fixture's constructor registers the scene and loads it through
 * LoadSample, which tests call again to see what outlasts a scene change. The scene counts its own
 * back presses and taps in the fixture, so a count that stays at zero shows that a window took the
 * input.
 */
#include <string>
#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "foundation/services/admob_ad_manager.h"
#include "foundation/services/etcetera.h"
#include "platform/deployment_settings.h"
#include "player/player.h"
#include "widgets/layout.h"

namespace skarnel::test {
namespace {

using testing::ElementsAre;

// Polls the shared input in Update, so a press that a window has already taken adds nothing. The
// reference must outlive the component; the fixture declares its counters before the player, so
// they are destroyed after it.
struct BackCounter : Component {
  explicit BackCounter(int& presses) : count(presses) {}
  void Update() override { count += Shared<Input>().BackPressed() ? 1 : 0; }

  int& count;
};

class WindowServicesTest : public ::testing::Test {
 protected:
  WindowServicesTest() {
    Shared<World>().AddScene("Sample", [this](Ref<Object> root) {
      MakeBackground(root, theme::kFelt);
      MakeButton(MakeTopAnchor(root, "Top"), "High", "High", ButtonLook::kGreen, {0, -44}, {240, 88});
      const Ref<Object> low =
          MakeButton(MakeBottomAnchor(root, "Bottom"), "Low", "Low", ButtonLook::kGold, {0, 44}, {240, 88});
      BindTap(low, root->Add<BackCounter>(backs).Get(), [this] { ++taps; });
    });
    LoadSample();
  }

  void LoadSample() {
    LoadScene("Sample");
    player.Wait(0.3);
  }

  int backs = 0;
  int taps = 0;
  Player player;
};

TEST_F(WindowServicesTest, AlertsStackOutlastTheSceneAndTakeAllInput) {
  std::vector<std::string> answers;
  Etcetera::ShowAlert("Not enough diamonds", "This pack costs 50 diamonds, and you have 10. Pick a smaller one.", "OK");
  player.Wait(0.3);
  player.Shot("system-alert");
  Etcetera::ShowAlert("", "Leave?", "Yes", "No", [&answers](const std::string& button) { answers.push_back(button); });
  LoadSample();
  player.Shot("system-question");
  EXPECT_FALSE(player.CanTap("Low") || player.CanTap("OK"));

  player.Back();
  player.Tap("OK");
  // The first alert was shown without a callback, yet its OK is expected here: the callback given
  // with the second alert hears both, top alert first.
  EXPECT_THAT(answers, ElementsAre("No", "OK"));
  EXPECT_EQ(backs, 0);
  player.Back();
  EXPECT_EQ(backs, 1);
  EXPECT_TRUE(player.CanTap("Low"));
}

TEST_F(WindowServicesTest, OnlyTheGameClosesAProgressDialog) {
  for (const char* message : {"Connecting", "Loading your friends"})
    Etcetera::ShowProgressDialog("Please wait", message);
  player.Back();
  player.Wait(0.3);
  player.Shot("system-progress");
  EXPECT_FALSE(player.CanTap("Low"));
  // Two dialogs were shown and one call removes them, so shows are not counted.
  Etcetera::HideProgressDialog();
  EXPECT_TRUE(player.CanTap("Low"));
}

TEST_F(WindowServicesTest, BannersCoverNothingAndTheInterstitialCanBeClosed) {
  const Rect lowWithoutAds = player.WaitFor("Low").box;
  Shared<platform::DeploymentSettings>().ads = {.topBannerUnit = "a", .bottomBannerUnit = "b", .interstitialUnit = "c"};
  const Ref<AdmobAdManager> ads = Object::Create("Ads")->Add<AdmobAdManager>();
  LoadSample();
  player.Shot("banner-bottom");
  // Y grows downwards, and one unit of overlap is allowed for rounding.
  EXPECT_LE(player.WaitFor("Low").box.max.y, player.WaitFor("BottomBanner/Picture").box.min.y + 1);
  player.Tap("Low");
  EXPECT_EQ(taps, 1);

  ads->HideBottomBanner();
  ads->ShowTopBanner();
  player.Wait(0.1);
  EXPECT_GE(player.WaitFor("High").box.min.y, player.WaitFor("TopBanner/Picture").box.max.y - 1);

  ads->ShowInterstitial();
  player.Shot("interstitial");
  EXPECT_FALSE(player.CanTap("Low"));
  player.Tap("CloseAd");
  ads->HideTopBanner();
  player.Wait(0.1);
  EXPECT_TRUE(player.CanTap("Low"));
  // With both banners gone the layout must return to exactly the box measured at the start.
  EXPECT_EQ(player.WaitFor("Low").box, lowWithoutAds);
}

}  // namespace
}  // namespace skarnel::test
