#include "screens/helpers/follow_the_path_script.h"

#include "screens/helpers/glide.h"

namespace skarnel {

void FollowThepathScript::Restart() {
  m_laps.Stop();
  // Outside a scene load, the component is enabled before it has been given its dot.
  if (m_Dot) m_laps = StartRoutine(SetTimer());
}

Routine FollowThepathScript::SetTimer() {
  while (true) {
    const float w = totalW / 2;
    const float h = totalH / 2;
    co_await Glide(m_Dot, 0, h, 0);
    co_await Glide(m_Dot, w - p, h, t1);
    co_await Glide(m_Dot, w, h - p, t2);
    co_await Glide(m_Dot, w, p - h, t3);
    co_await Glide(m_Dot, w - p, -h, t2);
    co_await Glide(m_Dot, p - w, -h, 2 * t1);
    co_await Glide(m_Dot, -w, p - h, t2);
    co_await Glide(m_Dot, -w, h - p, t3);
    co_await Glide(m_Dot, p - w, h, t2);
    co_await Glide(m_Dot, 0, h, t1);
  }
}

}  // namespace skarnel
