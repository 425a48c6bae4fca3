#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace skarnel {

// Lives for the whole run: starts the push service and the analytics, plays music and sound effects, and saves the
// store on the way out. Music plays on the first audio source of its object.
class GameManager final : public Component {
 public:
  // The clips, by the names of their baked sounds.
  static constexpr const char* MenuSound = "MenuSound";
  static constexpr const char* InGameSound = "InGameSound";
  static constexpr const char* ButtonTapSound = "ButtonTapSound";
  static constexpr const char* CardsDealSound = "CardsDealSound";
  static constexpr const char* CardsFlipSound = "CardsFlipSound";
  static constexpr const char* HandWinSound = "HandWinSound";
  static constexpr const char* MultipleCardFlippingSound = "MultipleCardFlippingSound";
  static constexpr const char* RoundFinishedSound = "RoundFinishedSound";

  // Empty until a game manager has woken.
  static Ref<GameManager> Instance();

  // The pool for sound effects. Its last source is never used for one.
  std::vector<Ref<AudioSource>> m_AudioSource;
  std::function<void()> startAnalytics;

  void StartMenuMusic() { StartMusic(Music::Menu); }
  void StartGameMusic() { StartMusic(Music::Game); }
  void StopMenuMusic();
  void StopGameMusic() { StopMenuMusic(); }

  // Dropped while effects are switched off, or when the pool is busy.
  void PlaySoundFX(const std::string& clip, bool isLoop = false);

  // On true, has the push service tag this device.
  void RelayTagging(bool status);

 private:
  enum class Music { None, Menu, Game };

  void Awake() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

  void StartMusic(Music music);

  Music m_music = Music::None;
};

// PlaySoundFX(GameManager::CardsDealSound). Silent without a game manager, as when one screen is tested alone.
void PlaySoundFX(const std::string& clip);
inline void PlayTapSound() { PlaySoundFX(GameManager::ButtonTapSound); }

}  // namespace skarnel
