/*
 * Builds chips and dresses them with an amount, a colour and a drawing depth. The depth comes from
 * a counter in Settings that all chips share and that goes up with each one taken, so the order of
 * SetValues calls is the order of stacking.
 */
#include "widgets/chips_script.h"

#include <algorithm>

#include "foundation/profile/settings.h"
#include "foundation/util/util.h"
#include "widgets/layout.h"

namespace skarnel {
namespace {

// The value from which each colour after the first is used.
constexpr std::array kColourSteps = {1000, 3000, 7000, 10000};

int TakeDepth() {
  const int depth = Settings::ChipBaseDeapth();
  Settings::SetChipBaseDeapth(depth + 1);
  return depth;
}

}  // namespace

void ChipsScript::SetValues(int value, const std::optional<std::string>& spriteImageName) {
  // The index is the number of steps that the value has reached: 999 gives 0, 1000 gives 1, and
  // 10000 or more gives 4, the last name.
  const auto colour = std::ranges::upper_bound(kColourSteps, value) - kColourSteps.begin();
  lbl_Value->SetText(Util::GetChipInString(value));
  ChipBg->SetDepth(TakeDepth());
  ChipBg->SetSprite(spriteImageName.value_or(arrChipTypeName.at(colour)));
  // Taken after the picture's depth, so the figure lies above its own chip and below the next one.
  lbl_Value->SetDepth(TakeDepth());
}

Ref<ChipsScript> MakeChip(Ref<Object> parent, float diameter, Vec2 at) {
  const Ref<Sprite> sprite = MakeSprite(parent, "Chip", ChipsScript::arrChipTypeName.front(), at, Vec2(diameter));
  const Ref<ChipsScript> chip = sprite->Owner()->Add<ChipsScript>();
  chip->ChipBg = sprite;
  // A chip too small for its figure narrows it: a cut figure would show a wrong amount.
  TextStyle style = theme::Heavy(std::max(20.0f, diameter * 0.28f));
  // A diameter of 50 would give a size of 14, which is raised to 20 and may then need narrowing.
  style.squeezes = true;
  chip->lbl_Value = MakeLabel(sprite, "lbl_Value", "", style, Vec2(0), {diameter * 0.66f, diameter * 0.5f});
  return chip;
}

Ref<Object> SpawnChip(const Template& make, Ref<Object> parent, Ref<Object> origin, int value,
                      const std::optional<std::string>& spriteImageName) {
  const Ref<Object> chip = Instantiate(make, parent);
  // The world position is used because origin may hang under another parent, where local
  // coordinates mean something else.
  chip->SetWorldPosition(origin->WorldPosition());
  chip->Get<ChipsScript>()->SetValues(value, spriteImageName);
  return chip;
}

}  // namespace skarnel
