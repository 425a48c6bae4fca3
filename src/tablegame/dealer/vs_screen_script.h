#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "widgets/audible_script.h"

namespace skarnel::tablegame {

// The intro of a side show, which plays whenever its object is shown. It borrows the two avatars from their seats;
// under its own panel they are drawn above its overlay.
class VsScreenScript final : public AudibleScript {
 public:
  static constexpr const char* VsSoundEffect = "VsSoundEffect";

  Ref<Object> m_OverLay;
  Ref<Object> VsBlueBg;
  Ref<Object> VsRedBg;
  Ref<Object> VsTextBg;
  // Where the avatars go, and the frames behind them.
  Ref<Object> VsBlueParent;
  Ref<Object> VsRedParent;
  Ref<Object> VsBlueParentBg;
  Ref<Object> VsRedParentBg;

  void Reset();

 private:
  static constexpr float fTime = 0.5f;

  struct Loan {
    Ref<Object> avatar;
    Ref<Object> home;
  };

  void OnEnable() override;
  void OnDisable() override;

  Routine PlayInAnimation();
  void InAnimation();
  void OutAnimation();
  void MoveBanners(float distance, float seconds);
  void UpdatePlayer();
  void InviteSeat(int serverSeat, Ref<Object> parent);
  Routine PlayerAnimation(Ref<Object> PlayerObj, Ref<Object> parent);
  static void GiveBack(const Loan& loan);

  std::vector<Loan> m_loans;
};

}  // namespace skarnel::tablegame
