#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skarnel {

// Plays one clip at a time. Whether it is playing is told by the clock's foreground time, the same with and without a
// device.
class AudioSource final : public Component {
 public:
  const std::string& Clip() const { return m_clip; }
  // The name of a baked sound. An unknown one is a fault when it is played.
  void SetClip(std::string name) { m_clip = std::move(name); }
  bool IsLooping() const { return m_isLooping; }
  void SetLooping(bool looping) { m_isLooping = looping; }
  float Volume() const { return m_volume; }
  void SetVolume(float volume) { m_volume = volume; }

  void Play();
  void Stop();
  bool IsPlaying() const;

 private:
  void OnDisable() override { Stop(); }

  std::string m_clip;
  bool m_isLooping = false;
  float m_volume = 1;
  double m_endTime = 0;
  int m_channel = -1;
};

}  // namespace skarnel
