#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace skarnel {

// While it is enabled, runs its object's sprite through the frames that are named by a prefix and a number.
class SpriteAnimation final : public Component {
 public:
  // Starts from the first frame and enables the component. A prefix without frames is a fault.
  void Play(const std::string& prefix, float framesPerSecond, bool loop);
  // Stays on the current frame.
  void Stop() { SetEnabled(false); }

  bool IsPlaying() const { return IsEnabled() && !m_frames.empty(); }
  int FrameCount() const { return static_cast<int>(m_frames.size()); }

 private:
  void Update() override;
  void Show(std::size_t frame);

  std::vector<std::string> m_frames;
  float m_framesPerSecond = 0;
  float m_elapsed = 0;
  bool m_loops = false;
};

}  // namespace skarnel
