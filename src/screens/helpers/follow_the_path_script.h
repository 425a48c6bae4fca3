#pragma once

#include "engine/scene/object.h"

namespace skarnel {

// Runs a dot clockwise round a rectangle with cut corners, from the middle of its top edge.
class FollowThepathScript final : public Component {
 public:
  Ref<Object> m_Dot;
  // A new size counts from the next lap.
  float totalW = 0;
  float totalH = 0;
  // What is cut off each edge at a corner.
  float p = 10;
  // Seconds for half of the top or bottom edge, for a corner, and for a side.
  float t1 = 1;
  float t2 = 0.5f;
  float t3 = 2;

 private:
  void Start() override { Restart(); }
  void OnEnable() override { Restart(); }
  void OnDisable() override { m_laps.Stop(); }
  void Restart();
  Routine SetTimer();

  RoutineHandle m_laps;
};

}  // namespace skarnel
