/*
 * Moves a dot round a widget in an endless routine that looks up the dot and the size again before
 * each lap.
 */
#include "screens/helpers/tesp_script.h"

#include "screens/helpers/glide.h"

namespace skarnel {

Routine TespScript::PlayDotAnimation(Ref<Widget> widget) {
  while (true) {
    const Ref<Object> dot = widget->Owner()->FindChild(strAnimName);
    co_await NextFrame();
    // Half the size less a margin: a widget of 230 by 120 gives w = 100 and h = 50.
    const float w = widget->Width() / 2 - 15;
    const float h = widget->Height() / 2 - 10;
    Tween::Position(dot, Vec2(-w, h), 0);
    co_await Glide(dot, w, h, 0.2f);
    co_await Glide(dot, w, -h, 0.3f);
    co_await Glide(dot, -w, -h, 0.2f);
    co_await Glide(dot, -w, h, 0.3f);
  }
}

}  // namespace skarnel
