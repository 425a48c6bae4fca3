#pragma once

#include <array>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace skarnel {

// Three cards to turn over, and then a claim. It grants nothing and changes nothing outside itself.
class FreeGiftScript final : public Component {
 public:
  Ref<Object> m_PopupScreen;
  Ref<Object> m_PopupScreenBg;
  Ref<Object> m_ClaimButton;
  Ref<Object> m_ClosedButton;
  Ref<Object> m_HintButton;
  // Each has a touch area and a child "SeeBg".
  Ref<Sprite> m_Card1Button;
  Ref<Sprite> m_Card2Button;
  Ref<Sprite> m_Card3Button;
  Ref<Label> CardCount;

  void UpdateScreen();
  void ClosedButtonOnTap() { SetActive(false); }

 private:
  void OnEnable() override { UpdateScreen(); }
  void Start() override;

  void CardButtonOnTap(Ref<Sprite> card);
  void ShowClaimScreen();
  void ClaimButtonOnTap();
  void HintButtonOnTap() {}
  void SetCount(int count);
  std::array<Ref<Sprite>, 3> Cards() const { return {m_Card1Button, m_Card2Button, m_Card3Button}; }

  int iCardTapCount = 0;
};

// Inactive at first; activating it opens it.
Ref<FreeGiftScript> MakeFreeGiftScreen(Ref<Object> parent);

}  // namespace skarnel
