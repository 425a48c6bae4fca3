/*
 * Shows the tutorial's fixed messages in order, one for each call of ShowTutorialPopup. The
 * position in the list is kept between calls, so the game has to ask exactly once at each point of
 * its script. A message ends by a tap on Next, which reports to the callback, or by Hide, which
 * may also come from a delayed call.
 */
#include "skarnel/panels/tutorial_msg_popup_script.h"

#include <array>

#include "engine/shared_state.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"

namespace skarnel {
namespace {

// The key of the delayed close, by which a later message or an early Hide can cancel it.
constexpr const char* kAutoClose = "Hide";
constexpr float kAutoCloseSeconds = 4;

// In the order in which the scripted game reaches them.
constexpr std::array listTutorialMsg = {
    "Welcome to Skarnel Tutorial.",
    "Finding Players...",
    "Dealer Selection : Dealer is the player who distributes the cards among the 4 players.",
    "The player who receives the Spade card is the dealer for this Round.",
    "Let’s begin! 52 cards are distributed among the 4 players.",
    "Each player looks at their cards and tells the numbers of hands they can win.",
    "Lets bid 3. The idea is to bid as accurately as possible. If you fail to make 3 hands your score would be "
    "reduced.",
    "The players who makes highets number of hands wins.",
    "You've to throw card of the same suit(Same shape and color)-Heart",
    "The player with the biggest card wins. Order of the cards is A K Q J 10 9 8 7 6 5 4 3 2",
    "If you've a card bigger than all the cards in center. Throw that.",
    "Wow! You have made your first hand. Only 2 more to go.",
    "It's your turn to throw a card. Lets throw A-Club",
    "You have made 2 hands now. Only 1 left.",
    "Lets throw 6-Club.",
    "Spade is the trump. When you do not have the current suit, throw Trump.",
    "Trump Wins",
    "You have made 3 hands now. Throw 5-Heart",
    "Throw A-Spade. The biggest trump wins.",
    "Awesome.\nYou bid 3 and have made 4 hands. Your current score is 3.1.\n0.1 is for extra hands you made.",
    "You are good to play on your own now. All the best!",
};

}  // namespace

Ref<TutorialMsgPopupScript> TutorialMsgPopupScript::Instance() { return Shared<Ref<TutorialMsgPopupScript>>(); }

// Instance gives this popup only once Awake has run.
void TutorialMsgPopupScript::Awake() { Shared<Ref<TutorialMsgPopupScript>>() = this; }

void TutorialMsgPopupScript::Start() { BindTap(m_NextButton, this, &TutorialMsgPopupScript::NextButtonOnTap); }

void TutorialMsgPopupScript::ShowTutorialPopup(bool isAutoClose, bool isNextButtonActive,
                                               std::function<void(bool)> callback) {
  isOpen = true;
  // A close still pending from the message before would shut this one early: asked for 3 s after
  // an auto-closing message, it would vanish after 1 s.
  CancelCall(kAutoClose);
  _Skarnel = std::move(callback);
  // The index moves on with every call, so one call too many or too few shifts all later texts.
  // There are 21 messages, and at() throws on a 22nd call.
  lbl_TutorialMsg->SetText(listTutorialMsg.at(iTutorialMsgIndex++));
  m_TutorialPopup->SetActive(true);
  m_TutorialPopup->SetPosition(m_BidScreen->IsActive() ? aboveBidScreen : overTable);
  m_TutorialPopup->SetScale(0);
  Tween::Scale(m_TutorialPopup, 1, 0.5f).Eased(Ease::kInOut);
  if (isAutoClose) CallLater(kAutoClose, kAutoCloseSeconds, [this] { Hide(); });
  m_NextButton->SetActive(isNextButtonActive);
}

void TutorialMsgPopupScript::NextButtonOnTap() {
  Tween::Scale(m_TutorialPopup, 0, 0.3f);
  if (_Skarnel) _Skarnel(true);
  isOpen = false;
}

// Also called when no message is open, after a bid or a played card. The popup is only shrunk to
// nothing and stays active, so isOpen, not IsActive, tells whether a message is up.
void TutorialMsgPopupScript::Hide() {
  CancelCall(kAutoClose);
  Tween::Scale(m_TutorialPopup, 0, 0.3f);
  isOpen = false;
}

}  // namespace skarnel
