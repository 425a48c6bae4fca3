/*
 * Shows one seat: face, name, pot, background and the prize that rises over it. The four lasting
 * parts are switched together by SetShown, while the prize tag has its own routine and is only
 * ever switched off by hide. Awake remembers the parent from the layout, so that Reset can bring
 * the seat back after it has been moved to a side.
 */
#include "warclash/war/slot_script.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/render/atlas.h"
#include "engine/shared_state.h"
#include "engine/ui/tween.h"
#include "foundation/util/util.h"
#include "screens/profile/avatar_display.h"

namespace skarnel::war {
namespace {

constexpr int kOwnAvatarSize = 100;
constexpr int kAvatarSize = 90;
// The tag starts 47 below the middle of the face, as laid out, so it ends 72 - 47 = 25 above it.
constexpr float kPrizeRise = 72;

}  // namespace

void SlotScript::Awake() {
  m_avata->SetActive(false);
  PlayerBg->SetActive(false);
  trPparent = Owner()->Parent();
}

void SlotScript::hide() {
  SetShown(false);
  lbl_Prize->SetActive(false);
}

void SlotScript::show() { SetShown(true); }

void SlotScript::SetShown(bool shown) {
  m_avata->SetActive(shown);
  potValue->SetActive(shown);
  PlayerBg->SetActive(shown);
  lbl_PlayerName->SetActive(shown);
}

// Only the index counts here; show and hide decide whether the face is seen.
void SlotScript::avatar(bool /*visible*/, int avatarIndex) {
  ShowFace(m_avata, avatarIndex, isYou ? kOwnAvatarSize : kAvatarSize);
}

void SlotScript::pot(bool visible, int iValues) {
  potValue->SetActive(visible);
  potValue->SetText(Util::GetChipInString(iValues));
}

void SlotScript::SetName(bool visible, const std::string& name) {
  lbl_PlayerName->SetActive(visible);
  lbl_PlayerName->SetText(name);
}

void SlotScript::SetBg(const std::string& betProp) {
  spdlog::info("SetBg  betProp : {}", betProp);
  PlayerBg->SetActive(true);
  const std::string sprite = "playerProfileBg_" + betProp;
  // A prop without a matching sprite leaves the old background in place, though it is switched on
  // all the same.
  if (Shared<Atlas>().Find(sprite) != nullptr) PlayerBg->SetSprite(sprite);
}

Routine SlotScript::prize(int prize) {
  co_await NextFrame();
  lbl_Prize->SetActive(true);
  // Tweens of no length put the tag back to its start, since an earlier prize left it raised.
  Tween::Scale(lbl_Prize, 0, 0);
  Tween::Position(lbl_Prize, Vec2(0), 0);
  lbl_Prize->SetText(fmt::format("+{}", prize));
  Tween::Scale(lbl_Prize, 1.2f, 0.8f);
  Tween::Position(lbl_Prize, {0, kPrizeRise}, 0.8f);
  // The wait runs alongside the tweens: 0.8 seconds of rising, then 1.2 at rest. With the half
  // second of shrinking, the tag is gone 2.5 seconds after it appeared.
  co_await Seconds(2);
  Tween::Scale(lbl_Prize, 0, 0.5f);
  co_await Seconds(0.5f);
  lbl_Prize->SetActive(false);
}

void SlotScript::Reset() {
  Owner()->SetParent(trPparent);
  isPlace = false;
  hide();
}

}  // namespace skarnel::war
