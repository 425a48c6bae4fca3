#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace skarnel::war {

// One seat: it shows what the controller tells it.
class SlotScript final : public Component {
 public:
  Ref<Sprite> m_avata;
  Ref<Label> potValue;
  Ref<Label> lbl_PlayerName;
  Ref<Sprite> PlayerBg;
  Ref<Label> lbl_Prize;
  int pos = 0;
  bool isYou = false;
  // It has been put beside one of the sides in this match.
  bool isPlace = false;

  void hide();
  void show();
  void avatar(bool visible, int avatarIndex);
  void pot(bool visible, int iValues);
  void SetName(bool visible, const std::string& name);
  // Only the two sides have a look; for any other prop the background keeps the one that it has.
  void SetBg(const std::string& betProp);
  Routine prize(int prize);
  void showLeader(int /*pos*/) {}
  // Takes it off its side and hides it.
  void Reset();

 private:
  void Awake() override;
  void SetShown(bool shown);

  Ref<Object> trPparent;
};

}  // namespace skarnel::war
