#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "foundation/profile/settings.h"

namespace skarnel {

// A script with a voice of its own, so that its sound never cuts off another's.
class AudibleScript : public Component {
 public:
  static constexpr const char* BetOnDeskSound = "BetOnDeskSound";
  static constexpr const char* CollectCoinsSound = "CollectCoinsSound";

  Ref<AudioSource> m_AudioSource;

  void PlaySound(const std::string& clip, bool isLoop = false) {
    if (!Settings::IsSoundFxOn()) return;
    m_AudioSource->SetClip(clip);
    m_AudioSource->SetLooping(isLoop);
    m_AudioSource->Play();
  }
};

}  // namespace skarnel
