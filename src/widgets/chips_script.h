#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace skarnel {

// A chip with its value on it. Each one that is set up is drawn above all before it.
class ChipsScript final : public Component {
 public:
  static constexpr std::array arrChipTypeName = {"ChipType_1", "ChipType_2", "ChipType_3", "ChipType_4", "ChipType_5"};

  Ref<Sprite> ChipBg;
  Ref<Label> lbl_Value;

  // Without a sprite name, the value picks the colour.
  void SetValues(int value, const std::optional<std::string>& spriteImageName = {});
};

Ref<ChipsScript> MakeChip(Ref<Object> parent, float diameter = 72, Vec2 at = Vec2(0));

// A copy of the chip template under `parent`, lying where `origin` is on screen, ready to fly.
Ref<Object> SpawnChip(const Template& make, Ref<Object> parent, Ref<Object> origin, int value,
                      const std::optional<std::string>& spriteImageName = {});

}  // namespace skarnel
