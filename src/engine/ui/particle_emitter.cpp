/*
 * Simulates short-lived particles in the widget's local space and draws each as a turning, fading
 * copy of one sprite. Emit appends them, for the burst, for the steady rate or for an outside
 * caller. Update then moves them and drops the expired ones, and Draw only reads what is left.
 */
#include "engine/ui/particle_emitter.h"

#include "engine/faults.h"
#include "engine/render/canvas.h"
#include "engine/scene/clock.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"
#include "engine/shared_state.h"

namespace skarnel {

ParticleEmitter::ParticleEmitter(Settings settings, Vec2 area)
    : Widget(area), m_settings(std::move(settings)), m_frame(Shared<Atlas>().Find(m_settings.sprite)) {
  // Without a frame, particles are still emitted and aged, but Draw shows none.
  if (m_frame == nullptr) ReportFault("unknown sprite", m_settings.sprite);
}

void ParticleEmitter::Emit(int count) {
  Random& random = Shared<Random>();
  const Rect area = LocalRect();
  for (int i = 0; i < count; ++i) {
    // Half the spread lies on either side: direction 90 and spread 60 give angles between 60 and
    // 120 degrees.
    const float angle = Radians(m_settings.direction + m_settings.spread * random.Range(-0.5f, 0.5f));
    m_particles.push_back({
        .position = {random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y)},
        .velocity = Vec2(std::cos(angle), std::sin(angle)) * m_settings.speed * random.Range(0.35f, 1.0f),
        .spin = random.Range(-240.0f, 240.0f),
        .scale = random.Range(0.55f, 1.0f),
        .color = m_settings.colors.at(random.Range(0, static_cast<int>(m_settings.colors.size()))),
    });
  }
}

void ParticleEmitter::Update() {
  const float seconds = Shared<Clock>().Delta();
  // The fraction of a particle is carried over. At a rate of 20 and 0.016 s a frame, 0.32 is owed
  // each time, so the fourth frame emits one and keeps 0.28.
  m_owed += m_settings.rate * seconds;
  Emit(static_cast<int>(m_owed));
  m_owed -= std::floor(m_owed);

  if (m_settings.rate > 0 && !Shared<Clock>().IsPaused()) {
    // The time until m_owed reaches 1: with 0.28 owed at a rate of 20, 0.036 s.
    Shared<World>().WantFrameIn((1 - m_owed) / m_settings.rate);
  }
  if (m_particles.empty()) return;
  for (Particle& particle : m_particles) {
    particle.age += seconds;
    particle.velocity.y -= m_settings.gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  // MarkChanged follows even if this removes the last particle, so that its picture is cleared
  // from the screen.
  std::erase_if(m_particles, [this](const Particle& particle) { return particle.age >= m_settings.lifetime; });
  MarkChanged();
}

void ParticleEmitter::Draw(Canvas& canvas, const Transform& toPixels, Color color) const {
  if (m_frame == nullptr) return;
  const float scale = m_settings.size / m_frame->size.x;
  const Canvas::Image image = canvas.ImageOf(*m_frame, toPixels.LargestScale() * scale);
  for (const Particle& particle : m_particles) {
    // Full for two thirds of the lifetime, then down to 0: with a lifetime of 1.5, it is 0.5 at
    // age 1.25.
    const float fade = std::min(1.0f, 3 * (1 - particle.age / m_settings.lifetime));
    const Transform placed =
        Transform::From(particle.position, particle.spin * particle.age, Vec2(particle.scale * scale));
    canvas.DrawRect(image, toPixels * placed, Rect::Centred(Vec2(0), m_frame->size),
                    particle.color * color * Color().WithAlpha(fade));
  }
}

}  // namespace skarnel
