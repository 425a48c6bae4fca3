#pragma once

#include "engine/scene/object.h"

namespace skarnel {

// Keeps its object's widget between two offsets from the bottom and the top of the view. The parent must sit on the
// origin.
class EdgeSpan final : public Component {
 public:
  EdgeSpan(float bottom, float top) : m_bottom(bottom), m_top(top) {}

  // Optional: children that follow the widget's upper and lower edge.
  Ref<Object> head;
  Ref<Object> foot;

  void SetOffsets(float bottom, float top);

 private:
  void OnEnable() override { Place(); }
  void Update() override { Place(); }
  void Place();

  float m_bottom;
  float m_top;
};

}  // namespace skarnel
