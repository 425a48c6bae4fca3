/*
 * Tests the free gift, the player's picture in the hud and the share button by tapping through
 * them on a stage. Pictures come from a local HTTP server, whose count of requests shows what was
 * downloaded, and the sharing calls go to a recording bridge. Game time moves only as the player
 * waits, so the tests step it until a download has had its effect.
 */
#include <filesystem>
#include <string>

#include "engine/render/picture.h"
#include "foundation/broker/message_broker.h"
#include "foundation/profile/player_profile.h"
#include "foundation/storage/local_storage.h"
#include "foundation/storage/local_storage_keys.h"
#include "platform/deployment_settings.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "screens/extras/free_gift_script.h"
#include "screens/extras/player_hud_script.h"
#include "screens/extras/share_script.h"
#include "screens/stage.h"
#include "support/http_server.h"
#include "support/recording_bridge.h"
#include "support/recording_presenters.h"

namespace skarnel {
namespace {

using FreeGiftTest = test::Stage;

TEST_F(FreeGiftTest, TheClaimComesASecondAfterTheThirdCardAndEachOpeningStartsAfresh) {
  const Ref<FreeGiftScript> screen = MakeFreeGiftScreen(root);
  screen->SetActive(true);
  player.Tap("Card2");
  player.Shot("free-gift");
  EXPECT_EQ(player.SpriteOf("Card2"), "Clubs_1");
  EXPECT_FALSE(player.CanTap("Card2") || player.Sees("Card2/SeeBg"));
  player.Tap("Card1");
  player.Tap("Card3");
  EXPECT_EQ(player.TextOf("CardCount"), "3/3");
  // The claim is still hidden after this wait and must be there after the next, 1.6 s in all.
  player.Wait(0.8);
  EXPECT_FALSE(screen->m_PopupScreen->IsActive());
  player.Wait(0.8);
  player.Shot("free-gift-claim");
  player.Tap("ClaimButton", 0.2);
  EXPECT_FALSE(screen->IsActive());

  screen->SetActive(true);
  // Closes the screen before the claim of the third card is due.
  for (const char* target : {"Card1", "Card2", "Card3", "CloseButton"}) player.Tap(target);
  screen->SetActive(true);
  // Longer than the claim takes, so one left over from the opening before would show up here and
  // spoil the fresh start.
  player.Wait(1.6);
  EXPECT_EQ(player.TextOf("CardCount"), "0/3");
  EXPECT_EQ(player.SpriteOf("Card3"), "Cardback");
  EXPECT_FALSE(player.Sees("ClaimButton"));
}

class WithPictureHost : public test::Stage {
 protected:
  WithPictureHost() {
    Picture picture(64, 64);
    for (int y = 0; y < 64; ++y) {
      // Red grows with x and blue with y, so a picture turned or mirrored would look different in
      // the shots.
      for (int x = 0; x < 64; ++x) picture.At(x, y) = Color{x / 64.0f, 0.5f, y / 64.0f}.Bytes();
    }
    picture.SavePng(player.DataDir() / "source.png");
    png = platform::ReadFile(player.DataDir() / "source.png").value();
  }

  // For what depends on the HTTP server, whose answers take real time and so come after no fixed
  // number of frames. It checks between steps of 0.02 s.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done) {
    return test::StepUntil([this] { player.Wait(0.02); }, done);
  }

  test::HttpServer host;
  std::string png;
};

using PlayerHudTest = WithPictureHost;

TEST_F(PlayerHudTest, ThePictureArrivesWithTheLoginAndEntersAgainOnARefresh) {
  Shared<platform::DeploymentSettings>().social.pictureUrl = host.Url();
  host.Answer("/42/picture", {png});
  PlayerProfile::SetPlayerName("Maximiliana Rose");
  const Ref<Texture> picture = MakePlayerHud(root, {0, 200})->m_FacebookPicture;
  player.Wait(0.1);
  player.Shot("hud-empty");
  // Without a user id there is no picture to ask for.
  EXPECT_THAT(host.Requests(), testing::IsEmpty());

  // The id becomes part of the path, which is why the host answers at /42/picture.
  LocalStorage::Instance().SetString(LocalStorageKeys::FACEBOOK_USER_ID, "42");
  for (const char* topic : {Messages::AppFacebookConnected, Messages::AppChipsRefresh}) {
    MessageBroker::Publish(topic);
    // A rotation other than 0 shows that the entrance has begun. The picture must then be away
    // from its place and be back at 0 after 0.6 s, which also readies it for the second message.
    ASSERT_TRUE(RunUntil([&] { return picture->Owner()->Rotation() != 0; }));
    EXPECT_NE(picture->Owner()->Position(), Vec2(0));
    player.Wait(0.6);
    EXPECT_EQ(picture->Owner()->Position(), Vec2(0));
  }
  player.Shot("hud");
  EXPECT_EQ(picture->GetPicture()->Width(), 64);
}

class ShareTest : public WithPictureHost {
 protected:
  ShareTest() {
    Shared<platform::DeploymentSettings>().share.promoImageUrl = host.Url("/promo");
    Shared<platform::DeploymentSettings>().app.storeUrl = "https://store.example/skarnel";
    const Ref<Object> button = MakeRoundButton(root, "ShareButton", "icon_share", Vec2(0));
    // The script learns of its button only through this field.
    button->Add<ShareScript>()->m_ShareButton = button;
  }

  const std::filesystem::path kept = Shared<platform::Folders>().data / "teenpattishare.jpg";
};

TEST_F(ShareTest, OnlyARealPictureIsKeptAndItIsDownloadedOnce) {
  const auto& bridge = Provide<platform::NativeBridge, test::RecordingBridge>();
  // An answer that arrives but is no picture. It must not be kept, or the next tap would share it
  // instead of asking again.
  host.Answer("/promo", {"<html>"});
  player.Tap("ShareButton");
  // The answer may be changed only once the first request has arrived, or that request could
  // already get the picture.
  ASSERT_TRUE(RunUntil([&] { return host.Requests().size() == 1; }));

  host.Answer("/promo", {png});
  player.Tap("ShareButton");
  ASSERT_TRUE(RunUntil([&] { return !bridge.calls.empty(); }));
  player.Wait(0.5);
  EXPECT_EQ(Picture::Decode(platform::ReadFile(kept).value()).value().Width(), 64);
  const std::string intent = "<android.content.Intent>";
  // One share makes these eight calls, in this order. Their being the only ones also shows that
  // the first tap shared nothing.
  EXPECT_THAT(
      bridge.calls,
      testing::ElementsAre("new android.content.Intent()", intent + ".setAction(<ACTION_SEND>)",
                           "android.net.Uri.parse(\"file://" + kept.string() + "\")",
                           intent + ".putExtra(<EXTRA_STREAM>, <parse>)",
                           intent + ".putExtra(<EXTRA_TEXT>, \"Welcome to Skarnel https://store.example/skarnel\")",
                           intent + ".setType(\"image/jpeg\")",
                           "android.content.Intent.createChooser(" + intent + ", \"share your new score\")",
                           "<currentActivity>.startActivity(<createChooser>)"));

  player.Tap("ShareButton");
  player.Wait(0.1);
  // Two shares of eight calls each. The requests stay at two, one for the page and one for the
  // picture, so the third tap used the kept file.
  EXPECT_EQ(bridge.calls.size(), 16u);
  EXPECT_EQ(host.Requests().size(), 2u);
}

TEST_F(ShareTest, APictureThatCannotBeWrittenIsNeitherKeptNorShared) {
  const auto& bridge = Provide<platform::NativeBridge, test::RecordingBridge>();
  // A directory with something in it takes the place of the partial file, so the download arrives
  // but cannot be written.
  std::filesystem::create_directories(kept.string() + ".part/in the way");
  host.Answer("/promo", {png});
  player.Tap("ShareButton");
  ASSERT_TRUE(RunUntil([&] { return host.Requests().size() == 1; }));
  // The request alone does not mean that the answer has been handled. Without this wait the checks
  // below could pass too early.
  player.Wait(0.5);
  EXPECT_FALSE(std::filesystem::exists(kept));
  EXPECT_THAT(bridge.calls, testing::IsEmpty());
}

TEST_F(ShareTest, ADesktopCopiesTheInvitation) {
  const auto& window = Provide<platform::DialogPresenter, test::RecordingDialogPresenter>();
  // With the picture already in place no download is needed, so the host is given no answer.
  platform::ReplaceFile(kept, png);
  player.Tap("ShareButton");
  player.Wait(0.1);
  EXPECT_EQ(window.clipboard, "Welcome to Skarnel https://store.example/skarnel");
}

}  // namespace
}  // namespace skarnel
