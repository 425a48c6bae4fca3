#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace skarnel {

enum class Ease { kLinear, kIn, kOut, kInOut };

// An animation of one value. It runs while it is enabled and its object is active, and disables itself at its end.
class Tweener : public Component {
 public:
  enum class Style { kOnce, kLoop, kPingPong };

  float duration = 1;
  float delay = 0;
  Ease ease = Ease::kLinear;
  Style style = Style::kOnce;
  bool ignoresTimeScale = false;
  // Called in order when a single run ends.
  std::vector<std::function<void()>> onFinished;

  // For chaining: Tween::Position(card, slot, 0.5f).Eased(Ease::kOut).Delayed(0.1f).
  Tweener& Eased(Ease curve);
  Tweener& Delayed(float seconds);
  Tweener& Repeated(Style how);
  Tweener& InRealTime();
  Tweener& Then(std::function<void()> callback);

  // Shows the first value. The enabled flag stays as it is.
  void ResetToBeginning();
  // Goes on from where it is, or again from the beginning when it has ended.
  void PlayForward();
  // Forgets the settings and the finish list of the run before and starts anew. With no duration it ends at once.
  void Restart(float seconds);

 protected:
  virtual void OnUpdate(float factor, bool isFinished) = 0;
  void Update() override;
  void RunFinishList() const;

 private:
  void Finish();

  float m_elapsed = 0;
  std::uint64_t m_startFrame = 0;
};

template <class Value>
class ValueTweener : public Tweener {
 public:
  Value from{};
  Value to{};

 protected:
  Value At(float factor) const { return Lerp(from, to, factor); }
};

class TweenPosition final : public ValueTweener<Vec2> {
  void OnUpdate(float factor, bool /*isFinished*/) override { Owner()->SetPosition(At(factor)); }
};

class TweenScale final : public ValueTweener<Vec2> {
  void OnUpdate(float factor, bool /*isFinished*/) override { Owner()->SetScale(At(factor)); }
};

class TweenRotation final : public ValueTweener<float> {
  void OnUpdate(float factor, bool /*isFinished*/) override { Owner()->SetRotation(At(factor)); }
};

class TweenAlpha final : public ValueTweener<float> {
  void OnUpdate(float factor, bool /*isFinished*/) override { Owner()->SetAlpha(At(factor)); }
};

class TweenColor final : public ValueTweener<Color> {
  void OnUpdate(float factor, bool isFinished) override;
};

// A line through points in its object's space. Tween::Path finds it by the object's name.
class TweenRoute final : public Component {
 public:
  explicit TweenRoute(std::vector<Vec2> points) : m_points(std::move(points)) {}
  // The world point that lies this share of the way along.
  Vec2 PointAt(float share) const;

 private:
  std::vector<Vec2> m_points;
};

class TweenPath final : public Tweener {
 public:
  Ref<TweenRoute> route;

 private:
  void OnUpdate(float factor, bool isFinished) override;
};

// An object has one tween of each kind. Each of these replaces the old one and starts from the current value.
struct Tween {
  static Tweener& Position(Ref<Object> object, Vec2 to, float seconds);
  static Tweener& Scale(Ref<Object> object, Vec2 to, float seconds);
  static Tweener& Scale(Ref<Object> object, float to, float seconds) { return Scale(object, Vec2(to), seconds); }
  static Tweener& Rotation(Ref<Object> object, float toDegrees, float seconds);
  // Fades the object with all its children.
  static Tweener& Alpha(Ref<Object> object, float to, float seconds);
  // Tints the object's own widget.
  static Tweener& Color(Ref<Object> object, skarnel::Color to, float seconds);
  static Tweener& Path(Ref<Object> object, std::string_view routeName, float seconds);
};

}  // namespace skarnel
