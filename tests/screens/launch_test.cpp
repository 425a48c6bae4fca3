/*
 * Runs the program from its splash to the home screen and checks what it shows on a first start,
 * after a restart and with files that are lost, damaged or changed. Each test has its own Player,
 * whose data folder also holds the accounts of the server. Restart takes an optional function,
 * which the tests use to change those files before they reach the home screen again. What survived
 * is then read from labels, sprites and PlayerProfile.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/scene/world.h"
#include "foundation/profile/player_profile.h"
#include "foundation/storage/json_local_storage.h"
#include "platform/system/files.h"
#include "player/player.h"
#include "server/accounts/accounts.h"
#include "support/captured_log.h"
#include "widgets/scene_names.h"

namespace skarnel::test {
namespace {

namespace fs = std::filesystem;

TEST(Launch, TheSplashCountsItsDotsForThreeSeconds) {
  Player player;
  // The odd start puts each later reading in the middle of a 0.3 s step, at 0.45 s, 0.75 s and so
  // on, where a frame more or less does not change the text.
  player.Wait(0.15);
  for (const char* text : {"Loading", "Loading.", "Loading..", "Loading...", "Loading"}) {
    player.Wait(0.3);
    EXPECT_EQ(player.TextOf("lbl_Loading"), text);
  }
  // The clock goes from 1.65 to 2.85 s, just short of the three seconds, and then to 3.15 s, just
  // past them.
  player.Wait(1.2);
  EXPECT_EQ(player.Scene(), scenes::kSplash);
  player.Wait(0.3);
  EXPECT_EQ(player.Scene(), scenes::kMain);
}

TEST(Launch, TheAdManagerLogsItsStart) {
  Player player;
  const CapturedLog log;
  player.ReachHome();
  EXPECT_THAT(log.Text(), testing::HasSubstr("[info] [AdmobAdManager] - Init\n"));
}

TEST(Launch, WhatThePlayerChangedIsThereAfterARestart) {
  Player player;
  player.ReachHome();
  player.Tap("AddChipsButton");
  player.Tap("10");
  player.Tap("Awesome");
  player.Back();
  EXPECT_EQ(player.TextOf("lbl_ChipsCount"), "1.5 La") << "only the server's answer refreshes this label";

  player.Tap("HUD_Top/Avatar");
  player.Tap("Change");
  player.Write("InputName", "अर्जुन 🦊");
  player.Tap("Ok");
  player.Tap("ProfileScreen/Avatar");
  player.Tap("Ophelia");
  player.Back();
  player.Back();
  player.Tap("SettingButton");
  player.Tap("SoundButton");
  player.Tap("VibrationButton");

  // The server hears nothing of an offline round, and its profile must not wipe the count. In the tutorial's fixed
  // deal the king of hearts takes the second trick.
  player.Tap("TutorialButton");
  // Called repeatedly until a hand is won. Each round taps whichever of the steps can be tapped at
  // that moment and skips the others, so it does not depend on when the tutorial offers them.
  const auto followTutorial = [&player] {
    for (const char* step : {"NextButton", "BidScreen/OkButton", "H : 2", "H : 13"}) {
      if (player.CanTap(step)) player.Tap(step);
    }
    player.Wait(0.5);
    return PlayerProfile::totalHandsWin() > 0;
  };
  player.WaitUntil("a hand won", followTutorial, 120);

  player.Restart();
  player.ReachHome();
  player.Wait(1);
  player.Shot("returning");
  // From here on everything comes from what was stored: name, avatar, switches, balance and the
  // hand won offline.
  EXPECT_FALSE(player.Sees("WelcomePopup/Frame"));
  EXPECT_EQ(player.TextOf("PlayerName"), "अर्जुन 🦊");
  EXPECT_EQ(player.SpriteOf("HUD_Top/Avatar"), "UserIcon_3");
  player.Tap("SettingButton");
  EXPECT_EQ(player.SpriteOf("SoundSlider"), "switch_off");
  // The music switch was not touched, so it shows that the settings are kept one by one.
  EXPECT_EQ(player.SpriteOf("MusicSlider"), "switch_on");
  EXPECT_EQ(player.SpriteOf("VibrationSlider"), "switch_off");
  player.Back();
  player.Tap("HUD_Top/Avatar");
  player.Wait(0.2);
  player.Shot("returning-profile");
  EXPECT_EQ(player.TextOf("lbl_Chips"), "1.5 La");
  EXPECT_EQ(player.TextOf("lbl_Gold"), "0");
  EXPECT_EQ(player.TextOf("lbl_TotalHandsWin"), "1");
}

TEST(Launch, TheWelcomeOfferLeadsToTheTutorial) {
  Player player;
  player.Tap("ConfirmButton");
  player.Tap("WelcomePopup/YesButton");
  EXPECT_EQ(player.Scene(), scenes::kSkarnelGame);
  player.WaitFor("Welcome to Skarnel Tutorial.");
}

TEST(Launch, TheSceneToOpenIsOpenedOnceForANamedPlayer) {
  Player player({.openScene = "Elsewhere"});
  // The scene has to be known to the world before the program tries to open it, which it may do
  // once the player has a name.
  Shared<World>().AddScene("Elsewhere", [](Ref<Object>) {});
  player.WaitFor("PlayerInput");
  player.Wait(1);
  player.ReachHome("Tara");
  EXPECT_EQ(PlayerProfile::PlayerName(), "Tara");

  LoadScene(scenes::kMain);
  player.Wait(0.1);
  // Reloading the profile gives the program a second occasion to open the scene. Staying on the
  // main scene shows that the request was used up.
  PlayerProfile::reloadMetaData();
  player.Wait(1);
  EXPECT_EQ(player.Scene(), scenes::kMain);
}

TEST(Launch, LostOrDamagedFilesStillLeadHomeAndTheDamagedOnesAreKept) {
  Player player;
  player.ReachHome();
  const fs::path store = JSONLocalStorage::FILE_PATH();
  const fs::path accounts = player.DataDir() / "server" / server::Accounts::kFileName;
  // The text is no JSON, and comparing all 5000 characters afterwards shows that the file was set
  // aside whole.
  const std::string garbage(5000, '?');

  // The server's accounts and the player's own store are set aside under different suffixes. Each
  // file is first damaged and then removed, and both cases have to lead to a home screen that is
  // online.
  for (const auto& [file, suffix] : {std::pair(accounts, ".damaged"), std::pair(store, ".unreadable")}) {
    SCOPED_TRACE(file);
    player.Restart([&] { std::ofstream(file) << garbage; });
    player.ReachHome();
    EXPECT_TRUE(player.CanTap("PlayLiveButton"));
    EXPECT_EQ(platform::ReadFile(file.string() + suffix), garbage);

    player.Restart([&] { fs::remove(file); });
    player.ReachHome();
    EXPECT_TRUE(player.CanTap("PlayLiveButton"));
  }
}

// No profile update follows the sign-in of an account whose player has not chosen a name.
TEST(Launch, AFreshGuestAccountOnAKnownDeviceShowsItsOwnBalance) {
  Player player;
  player.ReachHome();
  const fs::path accounts = player.DataDir() / "server" / server::Accounts::kFileName;
  // The token is copied into the lambda before Restart begins, so the lookup does not depend on
  // the profile during the restart. The accounts object lives only inside the lambda and is gone
  // before the server is used again.
  player.Restart([&, token = PlayerProfile::token()] {
    server::Accounts stored(accounts.parent_path());
    server::Account account = stored.Find(token).value();
    account.chips = 123456;
    stored.Save({account});
  });
  player.ReachHome();
  player.Wait(0.5);
  // 123456 / 100000 = 1.23456, shown with two decimals.
  EXPECT_EQ(player.TextOf("lbl_ChipsCount"), "1.23 La");

  // Without the accounts file the device gets a new account. Its starting 100000 chips have to
  // replace the 123456 remembered from before.
  player.Restart([&] { fs::remove(accounts); });
  player.ReachHome();
  player.Wait(0.5);
  EXPECT_EQ(PlayerProfile::CurrentChips(), 100000);
  EXPECT_EQ(player.TextOf("lbl_ChipsCount"), "1 La");
}

TEST(Launch, ASecondCopyOnTheSameFolderSaysSoAndLeavesTheFirstAlone) {
  Player player;
  const TempDir folder;
  const fs::path said = folder.Path() / "said";
  // On Linux this link names the running test program, so the second copy is looked for in the
  // same folder, whatever the working directory is.
  const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("skarnel-drive");
  // Input comes from /dev/null, so the second copy cannot wait for commands, and both output
  // streams go to one file. The quotes keep paths with spaces in one piece.
  const std::string command = fmt::format("'{}' --data-dir '{}' </dev/null >'{}' 2>&1", program.string(),
                                          player.DataDir().string(), said.string());
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_THAT(platform::ReadFile(said).value(), ::testing::HasSubstr("already running"));
  // The first copy has been running on the folder all along and must still get home.
  player.ReachHome();
}

}  // namespace
}  // namespace skarnel::test
