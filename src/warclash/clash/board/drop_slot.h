#pragma once

#include "engine/ui/touch_area.h"
#include "widgets/card_script.h"

namespace skarnel::clash {

// One of the local player's six places on the board. It is free for as long as its touch area is enabled.
class DropSlot final : public Component {
 public:
  int number = 0;
  Ref<TouchArea> area;
  // Scaled to nothing while there is neither a card nor a preview.
  Ref<CardScript> card;

  bool IsFree() const { return area->IsEnabled(); }

  // Both leave a taken slot alone.
  void ShowPreview(const cards::Card& shown);
  void ClearPreview();

  void Fill(const cards::Card& placed);
  // Empty and free again.
  void Open();

 private:
  void Show(const cards::Card& shown, int height, float alpha);
};

}  // namespace skarnel::clash
