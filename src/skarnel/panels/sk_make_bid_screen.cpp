/*
 * Lets the local player pick a bid by number button or hint, and passes it to the function given
 * to SetCallBack. Both ways of picking go through Choose, which keeps iBidValue, the message and
 * the red button in step; OkButtonTap then closes the panel and reports the value. sk_Me_Player
 * must be set before Show, because Show moves his cards and Hide gives them back.
 */
#include "skarnel/panels/sk_make_bid_screen.h"

#include <fmt/format.h>

#include "engine/ui/touch_area.h"
#include "foundation/profile/player_profile.h"
#include "foundation/startup/game_manager.h"
#include "skarnel/panels/tutorial_msg_popup_script.h"
#include "widgets/countdown.h"

namespace skarnel {
namespace {
constexpr int kLiveSeconds = 10;
}  // namespace

void SK_MakeBidScreen::Start() {
  for (int number = cards::kMinBid; number <= cards::kMaxBid; ++number) {
    // Bids count from 1 and the array from 0, so bid 3 belongs to m_Button[2].
    BindTap(m_Button.at(number - 1), this, [this, number] { ButtonNumberTap(number); });
  }
  BindTap(m_HintButton, this, &SK_MakeBidScreen::HintButtonTap);
  BindTap(m_OkButton, this, &SK_MakeBidScreen::OkButtonTap);
  // ButtonNumberTap ignores taps in the tutorial, so the suggested bid is chosen here.
  if (PlayerProfile::isTutorialMode()) HintButtonTap();
}

void SK_MakeBidScreen::Show() {
  sk_Me_Player->cardDeckManagerScript->m_CardDeck->MoveUnder(Owner()->Parent());
  if (PlayerProfile::isLiveMode()) startTimerInterval(kLiveSeconds);
  Choose(cards::kMinBid);
}

void SK_MakeBidScreen::SetCallBack(std::function<void(int)> callBack) {
  Show();
  _CallBack = std::move(callBack);
}

void SK_MakeBidScreen::Hide() {
  ReturnHand();
  SetActive(false);
}

void SK_MakeBidScreen::ReturnHand() {
  const Ref<SK_CardDeckManager> hand = sk_Me_Player->cardDeckManagerScript;
  hand->m_CardDeck->SetParent(hand);
  hand->m_CardDeck->SetPosition(Vec2(0));
}

void SK_MakeBidScreen::Default() {
  for (const Ref<Sprite>& button : m_Button) button->SetSprite("GreenButtonBg");
}

void SK_MakeBidScreen::Choose(int number) {
  Default();
  iBidValue = number;
  lbl_BitMSG->SetText(fmt::format("You choose : {}", number));
  m_Button.at(number - 1)->SetSprite("RedButtonBg");
}

void SK_MakeBidScreen::ButtonNumberTap(int number) {
  // The tutorial's story needs the hint's bid.
  if (PlayerProfile::isTutorialMode()) return;
  PlayTapSound();
  Choose(number);
}

void SK_MakeBidScreen::HintButtonTap() {
  PlayTapSound();
  Choose(cards::SuggestedBid(sk_Me_Player->cardDeckManagerScript->HeldCards()));
}

void SK_MakeBidScreen::OkButtonTap() {
  PlayTapSound();
  // Closing comes first, so the callback runs with the hand already back at its seat.
  Hide();
  if (_CallBack) _CallBack(iBidValue);
  TutorialMsgPopupScript::Instance()->Hide();
}

void SK_MakeBidScreen::startTimerInterval(int n) {
  // A countdown left from an earlier showing would otherwise run beside the new one and press OK
  // too soon.
  m_countdown.Stop();
  m_countdown = StartRoutine(UpdateTimeInterval(n, 1));
}

// Running out counts as a tap on OK, so a live player who chose nothing bids kMinBid, which Show
// preselected.
Routine SK_MakeBidScreen::UpdateTimeInterval(int n, float delay) {
  return Countdown(
      n, delay, [this](int left) { lbl_OkButton->SetText(fmt::format("OK({})", left)); }, [this] { OkButtonTap(); });
}

}  // namespace skarnel
