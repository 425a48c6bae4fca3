/*
 * Picks a sprite name from the time elapsed since Play, so a late update skips pictures instead of
 * slowing the animation. A looping run wraps around, and a single run disables the component after
 * its last picture.
 */
#include "engine/ui/sprite_animation.h"

#include "engine/faults.h"
#include "engine/render/atlas.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/shared_state.h"
#include "engine/ui/sprite.h"

namespace skarnel {

void SpriteAnimation::Play(const std::string& prefix, float framesPerSecond, bool loop) {
  m_frames = Shared<Atlas>().NumberedFrames(prefix);
  m_framesPerSecond = std::max(framesPerSecond, 0.0f);
  m_loops = loop;
  m_elapsed = 0;
  SetEnabled(true);
  if (m_frames.empty()) {
    ReportFault("unknown sprite animation", prefix);
  } else {
    Show(0);
  }
}

void SpriteAnimation::Update() {
  if (m_frames.empty()) return;
  const Clock& clock = Shared<Clock>();
  m_elapsed += clock.Delta();
  // At 10 pictures a second, 0.25 s gives frame 2. The number is not wrapped, which the waiting
  // time below relies on: 3 / 10 - 0.25 = 0.05 s.
  const auto frame = static_cast<std::size_t>(m_elapsed * m_framesPerSecond);
  Show(m_loops ? frame % m_frames.size() : std::min(frame, m_frames.size() - 1));
  // The last picture gets its full time: four at 10 a second stop at 0.4 s.
  if (!m_loops && frame >= m_frames.size()) return Stop();
  // Between two pictures nothing changes, so the next frame can wait for the next picture.
  if (!clock.IsPaused() && m_framesPerSecond > 0) {
    Shared<World>().WantFrameIn(static_cast<double>(frame + 1) / m_framesPerSecond - m_elapsed);
  }
}

void SpriteAnimation::Show(std::size_t frame) { Owner()->Get<Sprite>()->SetSprite(m_frames[frame]); }

}  // namespace skarnel
