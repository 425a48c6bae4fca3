/*
 * Declares the pop-up that shows the table's boot and limits; its references must be set before
 * Start binds the close button and OnEnable fills the labels.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace skarnel::tablegame {

// The pop-up with the table's limits.
class TableInfoScript final : public Component {
 public:
  Ref<Object> m_CloseButton;
  Ref<Label> lbl_TableBoot;
  Ref<Label> lbl_TableBlindLimit;
  Ref<Label> lbl_TableChallLimit;
  Ref<Label> lbl_TablePotLimit;

  void CloseButtonOnTap() { SetActive(false); }

 private:
  void Start() override;
  void OnEnable() override;
};

}  // namespace skarnel::tablegame
