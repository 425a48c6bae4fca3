/*
 * Runs animations that carry a value from its start to its end. The functions of `Tween` reuse or
 * add a tweener on the object, set its goal and call Restart(), then return it for chaining. Each
 * frame Update() adds up time, bends the share of the run by the easing curve and passes it to
 * OnUpdate(), which applies it. A single run ends in Finish(). Restart() clears the settings and
 * the finish list, so chained calls must come after it.
 */
#include "engine/ui/tween.h"

#include <stdexcept>

#include "engine/faults.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/shared_state.h"
#include "engine/ui/widget.h"

namespace skarnel {
namespace {

// Every curve runs from 0 to 1. Halfway, kIn gives 0.25, kOut 0.75 and the others 0.5.
float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::kIn: return t * t;
    case Ease::kOut: return t * (2 - t);
    case Ease::kInOut: return t * t * (3 - 2 * t);
    case Ease::kLinear: break;
  }
  return t;
}

template <class Kind, class Value>
Tweener& Begin(Ref<Object> object, const Value& from, const Value& to, float seconds) {
  Kind& tween = *object->GetOrAdd<Kind>();
  tween.from = from;
  tween.to = to;
  tween.Restart(seconds);
  return tween;
}

}  // namespace

Tweener& Tweener::Eased(Ease curve) {
  ease = curve;
  return *this;
}

Tweener& Tweener::Delayed(float seconds) {
  delay = seconds;
  return *this;
}

Tweener& Tweener::Repeated(Style how) {
  style = how;
  return *this;
}

Tweener& Tweener::InRealTime() {
  ignoresTimeScale = true;
  return *this;
}

Tweener& Tweener::Then(std::function<void()> callback) {
  // A tween without duration has already ended by the time that anything is chained to it.
  if (duration <= 0 && !IsEnabled()) {
    callback();
  } else {
    onFinished.push_back(std::move(callback));
  }
  return *this;
}

void Tweener::ResetToBeginning() {
  m_elapsed = 0;
  OnUpdate(0, false);
}

void Tweener::PlayForward() {
  // Update() skips the frame noted here.
  m_startFrame = Shared<Clock>().Frame();
  SetEnabled(true);
}

void Tweener::Restart(float seconds) {
  duration = seconds;
  delay = 0;
  ease = Ease::kLinear;
  style = Style::kOnce;
  ignoresTimeScale = false;
  onFinished.clear();
  m_elapsed = 0;
  if (seconds > 0) {
    PlayForward();
  } else {
    // The finish list is empty by now, so Then() has to call its callback itself.
    Finish();
  }
}

void Tweener::Update() {
  // Its first step is in the next frame, so that it ends together with a wait of the same length.
  const Clock& clock = Shared<Clock>();
  // Asked for during the delay too, or a still screen could sleep through the start. In a pause,
  // only tweens in real time need it.
  if (ignoresTimeScale || !clock.IsPaused()) Shared<World>().WantFrame();
  if (clock.Frame() == m_startFrame) return;
  m_elapsed += ignoresTimeScale ? clock.RealDelta() : clock.Delta();
  const float running = m_elapsed - delay;
  if (running < 0) return;
  if (duration <= 0 || (style == Style::kOnce && running + Clock::kSlack >= duration)) {
    Finish();
    return;
  }
  const float lap = std::fmod(running / duration, style == Style::kPingPong ? 2.0f : 1.0f);
  // Drops whole laps but keeps the delay, which is thus waited for only once. In ping-pong with a
  // duration of 2, a running time of 7 gives lap 1.5, which is shown as 0.5 on the way back.
  m_elapsed = delay + lap * duration;
  OnUpdate(Curve(ease, lap <= 1 ? lap : 2 - lap), false);
}

void Tweener::Finish() {
  m_elapsed = 0;
  // Must come before the callbacks: disabling afterwards would stop a run that one of them has
  // just started.
  SetEnabled(false);
  OnUpdate(1, true);
  RunFinishList();
}

void Tweener::RunFinishList() const {
  // A copy, because a callback may well start this tween again.
  for (const auto& callback : std::vector(onFinished)) Guarded("end of a tween", callback);
}

void TweenColor::OnUpdate(float factor, bool /*isFinished*/) { Owner()->Get<Widget>()->SetColor(At(factor)); }

Vec2 TweenRoute::PointAt(float share) const {
  float left = 0;
  // Through (0, 0), (10, 0) and (10, 30), a share of 0.5 leaves 20 to go: 10 use up the first
  // stretch, and the other 10 end at (10, 10).
  for (std::size_t i = 1; i < m_points.size(); ++i) left += Length(m_points[i] - m_points[i - 1]) * share;
  Vec2 point = m_points.at(0);
  for (std::size_t i = 1; i < m_points.size() && left > 0; ++i) {
    const float length = Length(m_points[i] - m_points[i - 1]);
    // Repeated points are harmless: a stretch of length 0 takes the first branch and is never
    // divided by.
    point = left >= length ? m_points[i] : Lerp(m_points[i - 1], m_points[i], left / length);
    left -= length;
  }
  return Owner()->WorldTransform()(point);
}

void TweenPath::OnUpdate(float factor, bool /*isFinished*/) {
  if (route) Owner()->SetWorldPosition(route->PointAt(factor));
}

Tweener& Tween::Position(Ref<Object> object, Vec2 to, float seconds) {
  return Begin<TweenPosition>(object, object->Position(), to, seconds);
}

Tweener& Tween::Scale(Ref<Object> object, Vec2 to, float seconds) {
  return Begin<TweenScale>(object, object->Scale(), to, seconds);
}

Tweener& Tween::Rotation(Ref<Object> object, float toDegrees, float seconds) {
  return Begin<TweenRotation>(object, object->Rotation(), toDegrees, seconds);
}

Tweener& Tween::Alpha(Ref<Object> object, float to, float seconds) {
  return Begin<TweenAlpha>(object, object->Alpha(), to, seconds);
}

Tweener& Tween::Color(Ref<Object> object, skarnel::Color to, float seconds) {
  return Begin<TweenColor>(object, object->Get<Widget>()->GetColor(), to, seconds);
}

Tweener& Tween::Path(Ref<Object> object, std::string_view routeName, float seconds) {
  const Ref<Object> found = Object::Find(routeName);
  // Checked first, so that a failed call leaves a path tween already running as it was.
  if (!found || !found->Get<TweenRoute>()) throw std::invalid_argument("there is no path " + std::string(routeName));
  TweenPath& tween = *object->GetOrAdd<TweenPath>();
  tween.route = found->Get<TweenRoute>();
  tween.Restart(seconds);
  return tween;
}

}  // namespace skarnel
