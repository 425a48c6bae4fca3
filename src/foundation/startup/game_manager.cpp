/*
 * Runs the services and sound that last for the whole game. Awake publishes the manager through
 * CurrentGameManager, makes its object persistent, and then starts the push service and analytics.
 * Music runs on one source, with m_music recording the current tune, while effects take the first
 * idle source of a pool. Pausing syncs the store, and quitting saves it and then syncs.
 */
#include "foundation/startup/game_manager.h"

#include <fmt/chrono.h>

#include "engine/audio/mixer.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/shared_state.h"
#include "foundation/config/game_config.h"
#include "foundation/profile/settings.h"
#include "foundation/services/push_notification_manager.h"
#include "foundation/storage/local_storage.h"
#include "foundation/util/util.h"
#include "platform/services/push.h"

namespace skarnel {
namespace {

using platform::PushNotification;

constexpr float kMusicVolume = 0.5f;

struct CurrentGameManager {
  Ref<GameManager> instance;
};

void HandleNotificationReceived(const PushNotification&) { Util::Log(" HandleNotificationReceived "); }

void HandleNotificationOpened(const PushNotification& notification) {
  Util::Log(" HandleNotificationOpened ");
  Util::Log(notification.body);
  Util::Log(fmt::format("Display type: {}", static_cast<int>(notification.displayType)));
  // Additional data is optional, so this leaves before the dereferences below.
  if (!notification.additionalData) {
    Util::Log("[HandleNotificationOpened] Additional Data == null");
    return;
  }
  Util::Log(notification.additionalData->dump());
  for (const auto& entry : notification.additionalData->items()) {
    Util::Log(fmt::format("{}: {}", entry.key(), entry.value().dump()));
  }
}

void StartPushService() {
  Shared<platform::PushService>().Start({.appId = GameConfig::PushAppId(),
                                         .senderId = GameConfig::GCMSenderId(),
                                         .onOpened = HandleNotificationOpened,
                                         .onReceived = HandleNotificationReceived,
                                         .displayWhileInFront = PushNotification::Display::kNone});
}

}  // namespace

Ref<GameManager> GameManager::Instance() { return Shared<CurrentGameManager>().instance; }

void GameManager::Awake() {
  // Set first, so that whatever Awake starts can already reach the manager. A manager that wakes
  // later takes the place of this one.
  Shared<CurrentGameManager>().instance = this;
  const std::time_t now = std::chrono::system_clock::to_time_t(Shared<Clock>().WallTime());
  Util::Log(fmt::format("[GameManager] Created at {:%H:%M:%S}", fmt::localtime(now)));
  Owner()->MakePersistent();
  // Every sound asks one of the two switches first, so with both off nothing is heard until one is switched on.
  Shared<Mixer>().keepsDevice = [] { return Settings::IsSoundFxOn() || Settings::IsMusicOn(); };
  StartPushService();
  if (startAnalytics) startAnalytics();
}

void GameManager::OnApplicationPause(bool isPaused) {
  Util::Log(fmt::format("[GameManager] Paused: {}", isPaused ? "True" : "False"));
  if (isPaused) LocalStorage::Instance().Sync();  // The application may be ended in the background without a word.
}

void GameManager::OnApplicationQuit() {
  Util::Log("[GameManager] Quit");
  // Saving comes before Sync, so that the sync covers what was just saved.
  LocalStorage::Instance().SaveWithHash();
  LocalStorage::Instance().Sync();
}

void GameManager::StartMusic(Music music) {
  // Asking for the tune already recorded does nothing, so a screen can ask again without
  // restarting it. Going from Menu to Game needs no stop in between, as the clip is replaced on
  // the same source.
  if (!Settings::IsMusicOn() || m_music == music) return;
  const Ref<AudioSource> source = Owner()->Get<AudioSource>();
  source->SetVolume(kMusicVolume);
  source->SetClip(music == Music::Menu ? MenuSound : InGameSound);
  source->Play();
  m_music = music;
}

void GameManager::StopMenuMusic() {
  Owner()->Get<AudioSource>()->Stop();
  // Without this reset, the next request for the same tune would count as already playing and stay
  // silent.
  m_music = Music::None;
}

void GameManager::PlaySoundFX(const std::string& clip, bool isLoop) {
  if (!Settings::IsSoundFxOn()) return;
  // Adding to i instead of subtracting from size() keeps an empty pool from wrapping round to a
  // huge bound. With four sources, indexes 0 to 2 are tried.
  for (std::size_t i = 0; i + 1 < m_AudioSource.size(); ++i) {
    AudioSource& source = *m_AudioSource[i];
    if (source.IsPlaying()) continue;
    source.SetClip(clip);
    // Set on each use, because the source may still be looping from an earlier effect.
    source.SetLooping(isLoop);
    source.Play();
    return;
  }
}

void GameManager::RelayTagging(bool status) {
  if (status) PushNotificationManager::SendTags();
}

void PlaySoundFX(const std::string& clip) {
  if (const Ref<GameManager> manager = GameManager::Instance()) manager->PlaySoundFX(clip);
}

}  // namespace skarnel
