/*
 * Runs one round of three cards. Enabling the screen turns them face down and sets the count to
 * 0/3, and each tap turns one up. The third tap brings the claim popup a second later, and
 * claiming closes the whole screen, so the next opening starts afresh.
 */
#include "screens/extras/free_gift_script.h"

#include <string>

#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"

namespace skarnel {
namespace {

constexpr char kClaimCall[] = "ShowClaimScreen";

void SetFaceUp(Ref<Sprite> card, bool isFaceUp) {
  card->SetSprite(isFaceUp ? "Clubs_1" : "Cardback");
  // A card that is up takes no more taps, so a count of 3 means three different cards.
  card->Owner()->Get<TouchArea>()->SetEnabled(!isFaceUp);
  card->Owner()->FindChild("SeeBg")->SetActive(!isFaceUp);
}

}  // namespace

void FreeGiftScript::Start() {
  BindTap(m_ClosedButton, this, &FreeGiftScript::ClosedButtonOnTap);
  BindTap(m_HintButton, this, &FreeGiftScript::HintButtonOnTap);
  BindTap(m_ClaimButton, this, &FreeGiftScript::ClaimButtonOnTap);
  // The handler captures its own copy of the card, since the loop's reference is gone by the time
  // of a tap.
  for (const Ref<Sprite>& card : Cards()) BindTap(card, this, [this, card] { CardButtonOnTap(card); });
}

void FreeGiftScript::UpdateScreen() {
  // A claim from the opening before must not drop onto fresh cards.
  CancelCall(kClaimCall);
  m_PopupScreen->SetActive(false);
  SetCount(0);
  for (const Ref<Sprite>& card : Cards()) SetFaceUp(card, false);
}

void FreeGiftScript::CardButtonOnTap(Ref<Sprite> card) {
  SetFaceUp(card, true);
  SetCount(iCardTapCount + 1);
  if (iCardTapCount > 2) CallLater(kClaimCall, 1, [this] { ShowClaimScreen(); });
}

void FreeGiftScript::ShowClaimScreen() {
  CancelCall(kClaimCall);
  m_PopupScreen->SetActive(true);
  m_PopupScreenBg->SetPosition({0, 2000});
  Tween::Position(m_PopupScreenBg, Vec2(0), 0.5f).Eased(Ease::kInOut);
}

void FreeGiftScript::ClaimButtonOnTap() {
  m_PopupScreen->SetActive(false);
  ClosedButtonOnTap();
}

void FreeGiftScript::SetCount(int count) {
  iCardTapCount = count;
  CardCount->SetText(std::to_string(count) + "/3");
}

}  // namespace skarnel
