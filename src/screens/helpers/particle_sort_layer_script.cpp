/*
 * Walks the object tree once at start and moves each particle emitter it reaches onto the
 * foreground layer.
 */
#include "screens/helpers/particle_sort_layer_script.h"

#include "engine/ui/panel.h"
#include "engine/ui/particle_emitter.h"

namespace skarnel {
namespace {

void LiftParticles(Ref<Object> object) {
  // An inactive object ends the walk here, so its children keep their layers too.
  if (!object->IsActive()) return;
  if (object->Get<ParticleEmitter>()) {
    const Ref<Panel> panel = object->GetOrAdd<Panel>();
    panel->SetLayer(DrawLayerNamed("foreground"));
    panel->SetOrder(1);
  }
  for (const Ref<Object>& child : object->Children()) LiftParticles(child);
}

}  // namespace

void ParticleSortLayerScript::Start() { LiftParticles(Owner()); }

}  // namespace skarnel
