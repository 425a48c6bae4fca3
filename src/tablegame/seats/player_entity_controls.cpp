/*
 * Drives the action bar of the local player's turn and sends what its buttons ask for.
 * showControls opens the bar from the snapshot in the controller's core; More and Less change the
 * bet in that snapshot, and the labels and the Bet, Show and Side Show buttons read it from there.
 * Bet and Show close the bar, then play the bet through placeBet and send their command as its
 * completion. A bet that the chips do not cover ends in a pack request.
 */
#include "engine/ui/touch_area.h"
#include "foundation/profile/player_profile.h"
#include "foundation/util/util.h"
#include "tablegame/common/room.h"
#include "tablegame/controller/network_handling.h"
#include "tablegame/dealer/dealer_entity.h"
#include "tablegame/records/chips.h"
#include "tablegame/seats/player_entity.h"

namespace skarnel::tablegame {
namespace {

constexpr float kSlideSeconds = 0.3f;

// Returns a reference, so a raise made through it changes the shared snapshot and not a copy.
Core& Betting() { return NetworkHandling::Instance()->core; }

// Asks the profile, not the seat's label. Exactly enough will do: 200 chips cover a bet of 200.
bool CanAfford(int chips) { return PlayerProfile::CurrentChips() >= chips; }

}  // namespace

void PlayerEntity::showControls() {
  const Core::Current& current = Betting().current;
  UpdateChipsAndGolds();
  UpdateLableValue();

  m_BottmHUD->SetActive(true);
  // This activates all four buttons, so the choice between Show and Side Show has to come after
  // it.
  for (ActionButton& button : m_actionButtons) ActionButtonShow(button);
  const bool isHeadsUp = current.activePlayers == 2;
  m_ShowButton->SetActive(isHeadsUp);
  // With any number of players but two, a side show takes the place of the show, and it needs his
  // own cards seen as well as lastPlayerSeen.
  m_SideShowButton->SetActive(!isHeadsUp && seen && current.lastPlayerSeen);

  m_LessButton->SetActive(true);
  ButtonDisable(m_LessButton);
  if (!CanAfford(current.bet)) PackButtonOnTap();
  m_MoreButton->SetActive(true);
  const int raised = Doubled(current.bet);
  // With 300 chips and a bet of 200 the raise would be 400, so More is greyed even if the table
  // would accept it.
  if (CanAfford(raised) && Betting().isAcceptableChaal(raised)) {
    ButtonEnable(m_MoreButton);
  } else {
    ButtonDisable(m_MoreButton);
  }

  if (seen) {
    deactivateSeeButton();
  } else {
    activateSeeButton();
  }
}

void PlayerEntity::hideControls() {
  for (ActionButton& button : m_actionButtons) {
    // A button already on its way out is left alone, so a second call does not start its delay
    // again. The handle is kept for ActionButtonShow, which stops it.
    if (!button.hiding.IsRunning()) button.hiding = StartRoutine(ActionButtonHide(button.object));
  }
  m_LessButton->SetActive(false);
  m_MoreButton->SetActive(false);
  stopTimer();
}

void PlayerEntity::ActionButtonShow(ActionButton& button) {
  // A turn that comes straight back must not lose its buttons to the end of the last one.
  button.hiding.Stop();
  button.object->Get<TouchArea>()->SetEnabled(true);
  button.object->SetActive(true);
  Tween::Alpha(button.object, 0, 0);
  Tween::Position(button.object, Vec2(0), 0);
  Tween::Alpha(button.object, 1, kSlideSeconds);
  Tween::Position(button.object, button.rest, kSlideSeconds).Eased(Ease::kOut);
}

Routine PlayerEntity::ActionButtonHide(Ref<Object> button) {
  // Taps end at once, but the button stays for 0.3 seconds and then slides for another 0.3, so it
  // goes inactive about 0.6 seconds after the start.
  button->Get<TouchArea>()->SetEnabled(false);
  co_await Seconds(kSlideSeconds);
  Tween::Alpha(button, 0, kSlideSeconds);
  Tween::Position(button, Vec2(0), kSlideSeconds);
  co_await Seconds(kSlideSeconds);
  button->SetActive(false);
}

void PlayerEntity::ButtonEnable(Ref<Object> button) {
  button->Get<Sprite>()->SetColor(Color());
  button->Get<TouchArea>()->SetEnabled(true);
}

void PlayerEntity::ButtonDisable(Ref<Object> button) {
  button->Get<Sprite>()->SetColor({0.8f, 0.8f, 0.8f, 0.6f});
  button->Get<TouchArea>()->SetEnabled(false);
}

void PlayerEntity::UpdateLableValue() {
  const std::string price = Util::GetChipInString(Betting().current.bet);
  for (const Ref<Label>& label : {lbl_ChaalValue, lbl_ShowValue, lbl_SideShowValue}) label->SetText(price);
}

void PlayerEntity::requestSideShow() {
  hideControls();
  showControlsMessage("Waiting...");
}

void PlayerEntity::placeBet(int value, const Completion& completion) {
  if (!CanAfford(value)) {
    // The completion holds the caller's send, so returning without it means that PACK goes out and
    // neither SHOW nor BET does.
    PackButtonOnTap();
    return;
  }
  EnableObjects();
  m_PlayerStatusBg->SetActive(true);
  strChipValues = Util::GetChipInString(value);
  lbl_ChaalValue->SetText(strChipValues);
  UpdatePlayerStatus();
  ChaalChipAnimation(value);
  if (completion) completion();
}

void PlayerEntity::CardSeeOnTap() {
  Track("//TP_04_e_See_Card");
  // seen becomes true in seeCards, when the cards arrive, and not on the tap.
  if (!seen) Send(Commands::SEE);
}

void PlayerEntity::PackButtonOnTap() {
  Track("//TP_04_c_Pack");
  stopTimer();
  // This is just the request; marking the seat and throwing the cards is done by pack.
  Send(Commands::PACK);
}

void PlayerEntity::ShowButtonOnTap() {
  Track("//TP_04_a_Show");
  const int value = Betting().current.bet;
  hideControls();
  placeBet(value, [value] { Send(Commands::SHOW, {{"bet", value}}); });
}

void PlayerEntity::SideShowButtonOnTap() {
  Track("//TP_04_b_Side_Show");
  const int value = Betting().current.bet;
  // A side show does not go through placeBet, so the chips are checked here. No chip is thrown to
  // the pot either.
  if (!CanAfford(value)) return PackButtonOnTap();
  requestSideShow();
  strChipValues = Util::GetChipInString(value);
  UpdatePlayerStatus();
  Send(Commands::SIDE_SHOW, {{"bet", value}});
}

void PlayerEntity::BetButtonOnTap() {
  Track("//TP_04_d_Bet");
  const int value = Betting().current.bet;
  hideControls();
  placeBet(value, [this, value] {
    // The dealer is given the new pot ahead of the server's answer: a bet of 200 on a pot of 500
    // makes 700. The snapshot's own pot is not written here.
    dealer->updateTablePot(AddChips(value, Betting().current.pot));
    Send(Commands::BET, {{"bet", value}});
  });
}

void PlayerEntity::ChaalIncreaseButtonOnTap() {
  Track("//TP_04_f_Inc_Bet");
  // One raise is offered at a time, as More goes grey when Less lights up and the other way round.
  // A bet of 200 can become 400 and return to 200, but it cannot reach 800 before showControls
  // opens the bar again.
  Betting().current.bet = Doubled(Betting().current.bet);
  ButtonEnable(m_LessButton);
  ButtonDisable(m_MoreButton);
  UpdateLableValue();
}

void PlayerEntity::ChaalDecreaseButtonOnTap() {
  Betting().current.bet /= 2;
  ButtonDisable(m_LessButton);
  ButtonEnable(m_MoreButton);
  UpdateLableValue();
}

}  // namespace skarnel::tablegame
