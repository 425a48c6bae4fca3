#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget.h"

namespace skarnel {

struct SpriteFrame;

// Sparks and confetti, thrown from anywhere in the widget's rectangle. To draw them on a layer of their own, give the
// object a Panel.
class ParticleEmitter final : public Widget {
 public:
  struct Settings {
    std::string sprite;
    // Thrown each time the emitter is enabled, and then per second.
    int burst = 0;
    float rate = 0;
    float lifetime = 1;
    float size = 24;
    float speed = 200;
    // Degrees: the middle of the spray (90 is up) and its width.
    float direction = 90;
    float spread = 360;
    float gravity = 0;
    std::vector<Color> colors = {Color()};
  };

  explicit ParticleEmitter(Settings settings, Vec2 area = Vec2(0));

  void Emit(int count);
  void Draw(Canvas& canvas, const Transform& toPixels, Color color) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float spin;
    float scale;
    Color color;
    float age = 0;
  };

  void OnEnable() override { Emit(m_settings.burst); }
  void OnDisable() override { m_particles.clear(); }
  void Update() override;

  Settings m_settings;
  const SpriteFrame* m_frame;
  std::vector<Particle> m_particles;
  float m_owed = 0;
};

}  // namespace skarnel
