/*
 * Loads a start-up scene with desktop services in a temporary folder, then checks what it leaves
 * running: the start-up objects, the music and effects, the audio device and the saved store. A
 * test begins one frame after the first load of "Home", whose builder hands the initializer its
 * two templates. The mixer's play hook fills the list of clips that the sound tests compare, and
 * the manager template's callback counts analytics starts.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/audio/mixer.h"
#include "foundation/connection/connector.h"
#include "foundation/profile/settings.h"
#include "foundation/startup/game_initializer.h"
#include "foundation/startup/game_manager.h"
#include "foundation/startup/startup_layout.h"
#include "foundation/storage/local_storage.h"
#include "foundation/storage/local_storage_keys.h"
#include "foundation/util/util.h"
#include "platform/desktop_services.h"
#include "platform/system/files.h"
#include "support/engine_test.h"
#include "support/temp_dir.h"

namespace skarnel {
namespace {

using testing::ElementsAre;

// The folder is a base so that it outlives the engine, which saves on its way out.
class StartupTest : protected test::TempDir, public test::EngineTest {
 protected:
  // Services and hooks go in before the scene is loaded, because the first frame already runs
  // start-up code that may use them.
  StartupTest() {
    platform::InstallDesktopServices({.dataDir = Path()});
    Shared<Mixer>().onPlay = [this](const std::string& clip) { heard.push_back(clip); };
    Shared<World>().AddScene("Home", [this](Ref<Object> root) {
      const Ref<GameInitializer> initializer = root->Add<GameInitializer>();
      initializer->m_ServerConnector = ServerConnectorTemplate();
      initializer->m_GameManager = GameManagerTemplate([this] { ++analyticsStarts; });
    });
    LoadScene("Home");
    RunFrames(1);
  }

  std::vector<std::string> heard;
  int analyticsStarts = 0;
};

// The builder runs again on the second load and adds another initializer, so an unchanged
// connector and a count still at 1 show that start-up work is not repeated.
TEST_F(StartupTest, TheStartUpObjectsAreMadeOnceAndSurviveScenes) {
  const Ref<Connector> connector = Connector::Instance();
  LoadScene("Home");
  RunFrames(2);
  EXPECT_TRUE(connector);
  EXPECT_EQ(Connector::Instance(), connector);
  EXPECT_EQ(analyticsStarts, 1);
  EXPECT_FALSE(Object::Find("AdmobAdManager"));
}

TEST_F(StartupTest, MusicStartsOnlyWhenItChangesAndIsSwitchedOn) {
  GameManager& manager = *GameManager::Instance();
  manager.StartMenuMusic();
  manager.StartMenuMusic();
  manager.StartGameMusic();
  manager.StartMenuMusic();
  // Four requests give three clips, since the second request for the menu music finds it already
  // chosen.
  EXPECT_THAT(heard, ElementsAre("MenuSound", "InGameSound", "MenuSound"));

  Settings::SetIsMusicOn(false);
  manager.StopMenuMusic();
  manager.StartMenuMusic();
  EXPECT_FALSE(manager.Owner()->Get<AudioSource>()->IsPlaying());
  Settings::SetIsMusicOn(true);
  manager.StartMenuMusic();
  EXPECT_TRUE(manager.Owner()->Get<AudioSource>()->IsPlaying());
}

TEST_F(StartupTest, AnEffectIsDroppedWhenThePoolIsBusyOrEffectsAreOff) {
  const std::size_t pool = GameManager::Instance()->m_AudioSource.size();
  for (std::size_t i = 0; i < pool + 2; ++i) PlaySoundFX(GameManager::CardsDealSound);
  // Of pool + 2 requests only pool - 1 are heard, so one source is not available to effects. The
  // exchange also empties the list for the checks below.
  EXPECT_EQ(std::exchange(heard, {}).size(), pool - 1);

  // Gives the effects time to end, so that the tap finds a free source.
  RunSeconds(2);
  PlayTapSound();
  Settings::SetIsSoundFxOn(false);
  PlaySoundFX(GameManager::HandWinSound);
  EXPECT_THAT(heard, ElementsAre("ButtonTapSound"));
}

TEST_F(StartupTest, WithSoundAndMusicOffTheAudioDeviceIsClosedUntilOneIsOn) {
  // The dummy driver needs no sound hardware. The hint must be set before the device is opened,
  // and is reset at the end so that later tests don't inherit it.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  Shared<Mixer>().UseDevice();
  Settings::SetIsMusicOn(false);
  PlayTapSound();
  // Music alone being off is not enough: even after the full rest the device stays open while
  // effects are on. Once they are off too, a single frame closes it, as the rest has already
  // passed.
  RunSeconds(1 + Mixer::kRestBeforeClosing);
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0U);
  Settings::SetIsSoundFxOn(false);
  RunFrames(1);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);

  Settings::SetIsMusicOn(true);
  GameManager::Instance()->StartMenuMusic();
  RunSeconds(1 + Mixer::kRestBeforeClosing);
  EXPECT_TRUE(GameManager::Instance()->Owner()->Get<AudioSource>()->IsPlaying());
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0U);
  EXPECT_EQ(Mix_Playing(-1), 1);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

TEST_F(StartupTest, QuittingSavesTheStoreWithItsHash) {
  LocalStorage::Instance().DeleteAll();
  ASSERT_FALSE(LocalStorage::Instance().HasKey(LocalStorageKeys::HASH_KEY));
  Shared<World>().SendQuit();
  EXPECT_TRUE(LocalStorage::Instance().HasKey(LocalStorageKeys::HASH_KEY));
}

TEST_F(StartupTest, PausingWritesWhatTheStoreCouldNotWriteBefore) {
  const std::filesystem::path file = Path() / "08b0666c-2dd4-4d47-84d6-4d61af34e9e9";
  const std::filesystem::path draft = file.string() + ".new";
  // A folder in the draft's place makes the write fail, so the value stays in memory only. It is
  // removed again before the pause, which can then write.
  std::filesystem::create_directory(draft);
  LocalStorage::Instance().SetInt("stale", 7);
  std::filesystem::remove(draft);
  // The file holds ROT47 text. That cipher maps each character by itself, so an encoded fragment
  // can be searched for directly.
  ASSERT_EQ(platform::ReadFile(file).value_or("").find(Util::ROT47Str("stale")), std::string::npos);

  Shared<World>().SendFocus(false);
  EXPECT_NE(platform::ReadFile(file).value_or("").find(Util::ROT47Str(R"("stale":7)")), std::string::npos);
}

}  // namespace
}  // namespace skarnel
