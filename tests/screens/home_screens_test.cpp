/*
 * Taps through the home screen and what opens from it, such as the store, the settings, the
 * credits, the profile and the quit prompt. The results are read from labels and sprites, from
 * PlayerProfile, from published topics and from the updates that reach the scripted server. Tests
 * usually begin with SignIn, which pushes the profile values they need, so later amounts follow
 * from those. The ribbon test works without that fixture: it starts a separate player for each
 * screen size and examines captured pixels.
 */
#include <limits>
#include <tuple>

#include "engine/scene/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "foundation/startup/game_manager.h"
#include "platform/system/files.h"
#include "screens/scripted_home.h"

namespace skarnel::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

class HomeScreensTest : public ScriptedHome {
 protected:
  void BuyPack(int row) {
    player.Wait(0.1);
    // Rows count from 0 in the order the store lists its packs. A missing row, or a button without
    // a place to tap, throws and so fails the test instead of passing unnoticed.
    player.Drive().Tap(player.All("BuyButton").at(row).tap.value());
  }
  float CreditsOffset() { return Object::Find("AboutScrollView")->Get<ScrollView>()->Offset(); }
};

TEST_F(HomeScreensTest, EachWayIntoTheGameSetsItsModeAndOnlyOfflineOnesAreCounted) {
  struct Way {
    std::vector<const char*> taps;
    bool isLive;
    bool isTutorial;
    int gameCount;
  };
  const Way ways[] = {
      {{"SettingButton", "TutorialButton"}, false, true, 1},
      {{"PlayLiveButton"}, true, false, 1},
      {{"PlayNowButton"}, false, false, 2},
  };
  // An empty scene under the game's name lets each way in end at the scene change, with no game
  // running behind it.
  Shared<World>().AddScene(scenes::kSkarnelGame, [](Ref<Object>) {});
  TopicLog starts("//Home_GameStart");
  SignIn();
  for (const Way& way : ways) {
    // The score is set anew for each way, because an offline start clears it to 0 while live play
    // must keep the 4.5.
    PlayerProfile::SetCumulativeScore(4.5f);
    for (const char* tap : way.taps) player.Tap(tap);
    EXPECT_EQ(player.Scene(), scenes::kSkarnelGame);
    EXPECT_EQ(PlayerProfile::isLiveMode(), way.isLive);
    EXPECT_EQ(PlayerProfile::isTutorialMode(), way.isTutorial);
    EXPECT_EQ(PlayerProfile::gameCounts(), way.gameCount);
    EXPECT_EQ(PlayerProfile::cumulativeScore(), way.isLive ? 4.5f : 0);
    OpenHome();
  }
  // Three starts give two topics: the tutorial raises the count to 1, live play leaves it alone
  // and publishes nothing, and offline play raises it to 2.
  EXPECT_THAT(starts.Take(), ElementsAre(R"(//Home_GameStart {"gcount":"1"})", R"(//Home_GameStart {"gcount":"2"})"));
}

// The table's cards sheet is one of the largest; the home screen's fans are pictures of its own.
TEST_F(HomeScreensTest, DrawsNothingFromTheCardsSheet) {
  // SignIn would also mark the welcome offer as shown. It is left unmarked here so that the popup
  // opens and is part of the first capture.
  PlayerProfile::SetPlayerName("Meera");
  PlayerProfile::SetIsProfileInit(true);
  OpenHome();
  Push(1801, {});
  player.Wait(1);
  ASSERT_TRUE(player.Sees("WelcomePopup/YesButton"));
  player.Drive().Capture();
  player.Tap("WelcomePopup/NoButton");
  player.Drive().Capture();
  // This check gives the next one its meaning: with no sheets recorded at all, the absence of the
  // cards sheet would prove nothing.
  EXPECT_THAT(player.Drive().Sheets(), Contains(StartsWith("home@")));
  EXPECT_THAT(player.Drive().Sheets(), Not(Contains(StartsWith("cards@"))));
}

TEST_F(HomeScreensTest, QuittingAsksFirstAndReportsTheLastGame) {
  SignIn();
  PlayerProfile::SetRoundCount(3);
  PlayerProfile::SetCumulativeScore(7.3f);
  PlayerProfile::SetHighestScore(12);
  PlayerProfile::SetCurrentPosition(2);
  player.Back();
  player.Tap("NO");
  EXPECT_FALSE(player.Drive().HasQuit());
  player.Back();
  player.Tap("YES");
  EXPECT_TRUE(player.Drive().HasQuit());
  // The exact list shows that answering NO published nothing. The float 7.3 has to come out as
  // "7.3", without the extra digits of its binary value.
  EXPECT_THAT(topics.Take(), ElementsAre(R"(//GameQuit {"rnd":"3","score":"7.3","hiscore":"12","pos":"2"})"));
}

TEST_F(HomeScreensTest, TheMusicSwitchStopsAndStartsTheMusic) {
  SignIn();
  // Watching the audio source itself shows that the sound really stops, not just that the switch
  // changes its picture.
  const Ref<AudioSource> music = GameManager::Instance()->Owner()->Get<AudioSource>();
  player.Tap("SettingButton");
  EXPECT_EQ(player.TextOf("lbl_Version"), "V1.0#1005");
  EXPECT_TRUE(music->IsPlaying());
  player.Tap("MusicButton");
  EXPECT_FALSE(music->IsPlaying());
  player.Tap("MusicButton");
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_THAT(topics.Take(),
              ElementsAre("//Home_Settings_01_a_Tap", "//Settings_01_c_MusicOff", "//Settings_01_d_MusicOn"));
}

TEST_F(HomeScreensTest, WithoutAddressesSupportAndRatingSaySo) {
  SignIn();
  player.Tap("SettingButton");
  player.Tap("SupportButton");
  EXPECT_THAT(player.TextOf("SystemAlert/Message"), ::testing::HasSubstr("No support address"));
  player.Tap("SystemAlert/OK");
  player.Tap("RateUsButton");
  player.Tap("RateButton");
  EXPECT_THAT(player.TextOf("SystemAlert/Message"), ::testing::HasSubstr("No address"));
  // The alert lies over the settings, which have to stay open beneath it.
  EXPECT_TRUE(player.Sees("SettingBG"));
  EXPECT_THAT(topics.Take(),
              ElementsAre("//Home_Settings_01_a_Tap", "//Settings_01_g_EmailTap", "//Settings_01_j_RateusTap",
                          "//Reteus_01_b_RateTap", "//Reteus_01_a_LaterTap"));
}

TEST_F(HomeScreensTest, TheCreditsRollToTheirEndUnlessThePlayerTakesOver) {
  SignIn();
  player.Tap("SettingButton");
  player.Tap("AboutButton");
  player.Wait(1.8);
  // The roll does not begin at once: after 1.8 s the text still stands at its start. By 12.8 s it
  // has to have come to rest at its end, 571.
  EXPECT_EQ(CreditsOffset(), 0);
  player.Wait(11);
  EXPECT_EQ(CreditsOffset(), 571);
  player.Shot("credits-end");

  player.Tap("AboutCloseButton");
  player.Tap("AboutButton");
  // Opening the credits again must start from the top, although they were closed at the end.
  EXPECT_EQ(CreditsOffset(), 0);
  player.Wait(3);
  const Vec2 middle = player.Find("AboutBG")->box.Centre();
  player.Drive().Drag(middle, middle + Vec2(0, 30));
  player.Wait(1);
  // The drag leaves the text at no particular offset, so two readings a second apart are compared.
  // The wait before the first one gives the movement of the drag time to settle.
  const float left = CreditsOffset();
  player.Wait(1);
  EXPECT_EQ(CreditsOffset(), left);
}

TEST_F(HomeScreensTest, APurchaseNeedsItsPriceAndShowsOnceItsAlertIsClosed) {
  SignIn({{"pot", 1000}, {"gold", 10}});
  player.Tap("AddChipsButton");
  // The second pack costs more than the 10 diamonds pushed above, so nothing may be sent. Its tap
  // is still published, as the topics below show.
  BuyPack(1);
  EXPECT_THAT(Updates(), IsEmpty());
  BuyPack(0);
  EXPECT_THAT(Updates(), ElementsAre(R"({"pot":50000})", R"({"gold":-10})"));
  // The purchase is already sent, but the labels wait for the alert to close: 1,000 chips then
  // become 1,000 + 50,000 = 51,000.
  EXPECT_EQ(player.TextOf("StoreScreen/lbl_ChipsCount"), "1,000");
  player.Tap("Awesome");
  EXPECT_EQ(player.TextOf("StoreScreen/lbl_ChipsCount"), "51,000");
  EXPECT_EQ(player.TextOf("lbl_GoldCount"), "0");
  EXPECT_THAT(topics.Take(),
              ElementsAre("//Home_Chips_01_a_Tap", "//StoreChips_01_a_50DTap", "//StoreChips_01_a_10DTap"));

  player.Wait(0.6);
  EXPECT_TRUE(player.Sees("FlyingChip"));
  player.Shot("purchase");
  // The store is closed while chips are in flight. Opened again, it must show none of them and
  // list its five packs once.
  player.Tap("StoreScreen/CloseButton");
  player.Wait(0.4);
  player.Tap("AddChipsButton");
  EXPECT_FALSE(player.Sees("FlyingChip"));
  EXPECT_EQ(player.All("BuyButton").size(), 5u);
}

TEST_F(HomeScreensTest, APurchaseThatWouldOverflowTheChipsTakesNoDiamonds) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The first pack of 50000 lands exactly on the largest int, so it is allowed. The second would
  // pass it, and must leave the 10 remaining diamonds alone and add nothing to the two updates
  // already sent.
  SignIn({{"pot", kMost - 50000}, {"gold", 20}});
  player.Tap("AddChipsButton");
  BuyPack(0);
  player.Tap("Awesome");
  BuyPack(0);
  player.Tap("SystemAlert/OK");
  EXPECT_EQ(PlayerProfile::CurrentChips(), kMost);
  EXPECT_EQ(PlayerProfile::CurrentGolds(), 10);
  EXPECT_EQ(Updates().size(), 2u);
}

TEST_F(HomeScreensTest, APackThatCannotBeSoldIsLeftOutOfTheStore) {
  // Four packs each have one fault: a negative price, a price beyond the range of int, a negative
  // quantity and a price given as text. The file is written before SignIn loads the home scene.
  // Only the fifth pack may be listed, which makes it row 0, and its price of 2.5 is charged as 2.
  platform::ReplaceFile(player.DataDir() / "Store", R"({"storeitems":[
    {"id":"free","ds":"Free","dp":-5,"qty":100,"img":"ChipPack_1","isv":true,"sort":1,"itemType":"chips"},
    {"id":"dear","ds":"Dear","dp":3e9,"qty":100,"img":"ChipPack_1","isv":true,"sort":2,"itemType":"chips"},
    {"id":"drain","ds":"Drain","dp":1,"qty":-100,"img":"ChipPack_1","isv":true,"sort":3,"itemType":"chips"},
    {"id":"odd","ds":"Odd","dp":"ten","qty":100,"img":"ChipPack_1","isv":true,"sort":4,"itemType":"chips"},
    {"id":"fine","ds":"Fine","dp":2.5,"qty":100,"img":"ChipPack_1","isv":true,"sort":5,"itemType":"chips"}]})");
  SignIn({{"pot", 1000}, {"gold", 3}});
  player.Tap("AddChipsButton");
  BuyPack(0);
  EXPECT_EQ(player.All("BuyButton").size(), 1u);
  EXPECT_TRUE(player.Sees("Fine"));
  EXPECT_THAT(Updates(), ElementsAre(R"({"pot":100})", R"({"gold":-2})"));
}

TEST_F(HomeScreensTest, OnlyTheNotchedScreenMovesTheStoreShelf) {
  SignIn();
  // One pixel of width decides: at a height of 2436, a width of 1124 keeps the ordinary margins
  // and 1125 gets the larger ones.
  for (const auto& [width, bottom, top] : {std::tuple(1124, 40.0f, -300.0f), std::tuple(1125, 70.0f, -340.0f)}) {
    Shared<Screen>().SetPixelSize(width, 2436);
    player.Tap("AddChipsButton");
    const Ref<Object> shelf = Object::Find("Shelf");
    const float half = shelf->Get<Widget>()->Height() / 2;
    const float screenHalf = Shared<Screen>().Size().y / 2;
    // The shelf's position is its centre, measured from the middle of the screen. Subtracting half
    // its height and adding half the screen's gives the gap below it; the mirrored sum gives the
    // gap above, negative because the shelf ends below the screen's top.
    EXPECT_FLOAT_EQ(shelf->Position().y - half + screenHalf, bottom) << width;
    EXPECT_FLOAT_EQ(shelf->Position().y + half - screenHalf, top) << width;
    player.Tap("StoreScreen/CloseButton");
  }
}

TEST_F(HomeScreensTest, TheProfileShowsSharesAndASampleOfTheBestHand) {
  SignIn({{"totalHands", 7}, {"weeklyProfit", 2}, {"bestHand", 5}, {"pot", 2'147'400'000}, {"gold", 99999}});
  PlayerProfile::SetTotalHands(9);
  player.Tap("HUD_Top/Avatar");
  player.Wait(0.2);
  player.Shot("record");
  // The pushed totalHands of 7 counts as hands won. Against the total of 9 set above this makes 7
  // / 9 = 77.7 %, shown without the fraction.
  EXPECT_EQ(player.TextOf("lbl_HandsWinPer"), "77 %");
  EXPECT_EQ(player.TextOf("lbl_TotalGamesWin"), "2");
  // The test sets two wins but no number of games played, and the share has to read 0 %.
  EXPECT_EQ(player.TextOf("lbl_GamesWinPer"), "0 %");
  EXPECT_EQ(player.TextOf("lbl_BestHandString"), "Pair");
  // A pair is shown with two cards, so the second has a face and the third shows its back.
  EXPECT_EQ(player.SpriteOf("Card2"), "CARD_BASE");
  EXPECT_EQ(player.SpriteOf("Card3"), "_0053_BACK");
}

TEST_F(HomeScreensTest, ARefusedRenameKeepsTheEditorOpen) {
  SignIn();
  player.Tap("HUD_Top/Avatar");
  player.Tap("Change");
  // The editor is not opened again between the names, so each further Write also proves that the
  // refusal before it left the editor open. "Meera" is refused because SignIn already gave the
  // player that name.
  for (const auto& [name, reason] :
       {std::pair("", "Please enter a name!"), std::pair("Me", "Name must be more than 3 characters!"),
        std::pair("Meera", "Cannot use previously used name!")}) {
    player.Write("InputName", name);
    player.Tap("Ok");
    EXPECT_EQ(player.TextOf("lbl_Msg"), reason);
    player.Tap("OK");
  }
  player.Write("InputName", "meera and her long name");
  player.Shot("rename");
  player.Tap("Ok");
  // The name is cut to 16 characters before it is sent, and the label shows the same cut name.
  EXPECT_THAT(Updates(), ElementsAre(R"({"name":"meera and her lo"})"));
  EXPECT_EQ(player.TextOf("lbl_PlayerName"), "meera and her lo");
}

TEST_F(HomeScreensTest, ThePickerSendsItsChoiceOnClosingAndLocksTheSocialCell) {
  SignIn({{"avatarIndex", 0}});
  player.Tap("HUD_Top/Avatar");
  player.Tap("ProfileScreen/Avatar");
  player.Tap("Arjun");
  EXPECT_FALSE(player.CanTap("Sam"));
  ASSERT_EQ(player.All("Selected").size(), 1u);
  // The mark is a separate object, so its place is checked: its box has to cover the middle of the
  // chosen cell.
  EXPECT_TRUE(player.Find("Selected")->box.Contains(player.Find("Arjun")->box.Centre()));
  // Choosing only moves the mark. The update goes out when the picker closes, so trying several
  // avatars would not send each of them.
  EXPECT_THAT(Updates(), IsEmpty());
  player.Tap("AvatarPicker/CloseButton");
  EXPECT_THAT(Updates(), ElementsAre(R"({"avatarIndex":2})"));
  EXPECT_EQ(player.SpriteOf("ProfileScreen/Avatar"), "UserIcon_2");
  EXPECT_EQ(player.SpriteOf("HUD_Top/Avatar"), "UserIcon_2");
}

// The corner ribbon of each pack shows its whole spade: every pixel of ink has gold, or more ink, all round it.
TEST(StoreRibbon, ItsSpadeLiesWhollyOnTheGold) {
  constexpr int kRim = 2;
  // Ink is a dark tone with more red than blue. The test for gold or ink asks for red to exceed
  // blue by more than 40, so white, at 255 against 255, passes neither.
  const auto isInk = [](const Picture::Pixel& p) { return p[0] < 140 && p[1] < 100 && p[2] < 40 && p[0] > p[2]; };
  const auto isGoldOrInk = [](const Picture::Pixel& p) { return p[0] > p[2] + 40; };
  for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{540, 960}, PixelSize{1125, 2436}}) {
    Player player({.size = size});
    player.ReachHome();
    player.Tap("AddChipsButton");
    player.Wait(1);
    const Picture picture = player.Drive().Capture();
    const Rect box = player.Find("Badge").value().box;
    int ink = 0;
    int bare = 0;
    for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
      for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
        if (!isInk(picture.At(x, y))) continue;
        ++ink;
        // Each ink pixel is compared with the 5 by 5 square around it. One bare pixel may be
        // counted for several ink pixels, which does no harm because only a count of 0 passes.
        for (int dy = -kRim; dy <= kRim; ++dy) {
          for (int dx = -kRim; dx <= kRim; ++dx) bare += isGoldOrInk(picture.At(x + dx, y + dy)) ? 0 : 1;
        }
      }
    }
    // Without enough ink the loop would find nothing bare and prove nothing, so the spade has to
    // be seen first.
    EXPECT_GT(ink, 20) << size.width;
    EXPECT_EQ(bare, 0) << size.width;
  }
}

}  // namespace
}  // namespace skarnel::test
