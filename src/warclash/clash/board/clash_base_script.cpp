/*
 * Carries out what happens on the Clash board: it deals and lands cards, moves boot chips into the
 * pot and out to a winner, and swaps the playing area with the VS screen. Timed effects are
 * routines that wait between their tweens. The chip routines share BootChips and m_totalBet, which
 * PlayPlayerChipsAnimation builds up and ChipsMoveToWinner runs down. ReSetAllVariables stops the
 * component's routines and clears the board, and Start uses it to begin from the same state.
 */
#include "warclash/clash/board/clash_base_script.h"

#include <algorithm>
#include <utility>

#include "engine/scene/random.h"
#include "engine/shared_state.h"
#include "engine/ui/tween.h"
#include "foundation/broker/messages.h"
#include "foundation/profile/settings.h"
#include "foundation/startup/game_manager.h"
#include "foundation/util/util.h"
#include "warclash/clash/clash_support.h"
#include "widgets/audible_script.h"
#include "widgets/chips_script.h"

namespace skarnel::clash {
namespace {

// Measured from each card's own resting place, so the hand slides in with its spacing kept.
constexpr Vec2 kOffTheTable{-600, 0};
constexpr float kDealTilt = 15;
constexpr int kLandingDepth = 10;
constexpr int kChipDepth = 100;
// Laying and paying out both divide by this number, so a chip is worth the same share on its way
// in and out.
constexpr int kChipsPerBoot = 5;

}  // namespace

// Needs the fields that MakeBoard fills, since it works on those objects at once.
void ClashBaseScript::Start() {
  ReSetAllVariables();
  m_CenterPlayableArea->SetActive(false);
  playerHide();
  oponentHide();
}

void ClashBaseScript::playerPot(int chips) { CPS_Player->SetPot(Util::GetChipInString(chips)); }
void ClashBaseScript::oponentPot(int chips) { CPS_Opponent->SetPot(Util::GetChipInString(chips)); }

void ClashBaseScript::ShowVsScreen(const std::string& name, int pot, int avatar) {
  m_CenterPlayableArea->SetActive(false);
  HideWinScreen();
  clashVsSCreenScript->Show();
  clashVsSCreenScript->ShowScreenWithBluePlayer(name, pot, avatar);
}

void ClashBaseScript::UpdateVsScreen(const std::string& name, int pot, int avatar) {
  HideWinScreen();
  clashVsSCreenScript->Show();
  clashVsSCreenScript->UpdateSearchInfo(name, pot, avatar);
}

// Gives back the playing area that ShowVsScreen or Start turned off, but leaves it alone when the
// VS screen isn't active.
void ClashBaseScript::HideVsScreen() {
  if (!clashVsSCreenScript->IsActive()) return;
  clashVsSCreenScript->CancelButtonOnTap(false);
  m_CenterPlayableArea->SetActive(true);
}

void ClashBaseScript::HideWinScreen() { clashWinScreenScript->SetActive(false); }

// The hand is taken by value because it is read after a wait. One with fewer cards than
// PlayerCards makes at() throw.
Routine ClashBaseScript::getPlayerCards(cards::Cards hand) {
  co_await NextFrame();
  for (std::size_t i = 0; i < PlayerCards.size(); ++i) {
    const Ref<Object> object = PlayerCards[i];
    object->SetActive(true);
    PlayerCards[i]->card = hand.at(i);
    object->Get<CardScript>()->SetCard(hand.at(i));
    // Tweens of zero seconds set the starting pose. The scale has to be restored because
    // hidePlayerCards shrinks the cards to 0.
    Tween::Position(object, kOffTheTable, 0);
    Tween::Scale(object, 1, 0);
    Tween::Rotation(object, kDealTilt, 0);
  }
  co_await Seconds(0.2f);
  PlaySoundFX(GameManager::CardsDealSound);
  for (const Ref<Object> card : PlayerCards) Tween::Position(card, Vec2(0), 0.4f).Eased(Ease::kInOut);
  co_await Seconds(0.3f);
  // Begins 0.3 s into the 0.4 s slide and takes 0.1 s, so a card is straight just as it arrives.
  for (const Ref<Object> card : PlayerCards) Tween::Rotation(card, 0, 0.1f);
}

void ClashBaseScript::hidePlayerCards(int count) {
  for (int i = 0; i < count; ++i) {
    Tween::Scale(PlayerCards.at(i), 0, 0.2f);
    PlayerCards.at(i)->ReSetCard();
  }
}

Routine ClashBaseScript::cardsCenter(cards::Cards centre, float delay) {
  co_await Seconds(delay);
  for (std::size_t i = 0; i < CenterCards.size(); ++i) {
    CenterCards[i]->SetActive(true);
    // FlipCard is given only the view, so the card that it turns up has to be handed over here.
    CenterCards[i]->SetEmpty(centre.at(i));
    Tween::Scale(CenterCards[i], 1, 0);
  }
  co_await Seconds(1.1f);
  for (const Ref<CardScript>& card : CenterCards) {
    // Awaited one by one, so the cards turn in order and not together.
    co_await FlipCard(card, 0.2f);
    PlaySoundFX(GameManager::CardsFlipSound);
  }
}

void ClashBaseScript::cardsTopUpdate(int slot, const cards::Card& card) {
  const Ref<CardScript> view = TopCards.at(slot);
  view->SetActive(true);
  view->SetCard(card);
  StartRoutine(PlaceCardAnim(view));
}

void ClashBaseScript::cardsBottomUpdate(int slot, const cards::Card& card) {
  BottomCards.at(slot)->Fill(card);
  // Published for the bottom side only; cardsTopUpdate announces nothing.
  PublishMatchEvent(Messages::Clash_04_b_Auto_Card_Place);
  StartRoutine(PlaceCardAnim(BottomCards.at(slot)->card));
}

Routine ClashBaseScript::PlaceCardAnim(Ref<Object> card) {
  PlaySoundFX(GameManager::CardsFlipSound);
  // It swells over its neighbours.
  card->Get<CardScript>()->UpdateDepth(kLandingDepth);
  Tween::Scale(card, 1.3f, 0.25f).Eased(Ease::kInOut);
  co_await Seconds(0.25f);
  Tween::Scale(card, 1, 0.25f).Eased(Ease::kInOut);
  co_await Seconds(0.25f);
  card->Get<CardScript>()->UpdateDepth(0);
  ResetPlaceCardAnim();
}

void ClashBaseScript::ResetPlaceCardAnim() {
  // The preview under a card that is still being dragged would only blink.
  if (std::ranges::any_of(PlayerCards, [](const auto& card) { return card->IsDragged(); })) return;
  // Clears the preview of every slot, not only of the one whose card has just landed.
  for (const Ref<DropSlot>& slot : BottomCards) slot->ClearPreview();
}

void ClashBaseScript::cardsCenterHide() {
  for (const Ref<CardScript>& card : CenterCards) card->SetActive(false);
}

void ClashBaseScript::cardsTopHide() {
  for (const Ref<CardScript>& card : TopCards) card->SetActive(false);
}

void ClashBaseScript::cardsBottomHide() {
  for (const Ref<DropSlot>& slot : BottomCards) slot->Open();
}

Routine ClashBaseScript::PlayPlayerChipsAnimation(Ref<Object> seat, int amount, float delay) {
  Settings::SetChipBaseDeapth(kChipDepth);
  co_await Seconds(delay);
  // An amount of 500 gives five chips of 100. An amount that divides evenly adds up to itself in
  // the label.
  const int value = amount / kChipsPerBoot;
  PlaySoundFX(AudibleScript::BetOnDeskSound);
  for (int i = 0; i < kChipsPerBoot; ++i) {
    co_await Seconds(0.1f);
    const Ref<Object> chip = SpawnChip(prf_Chip, m_OnBootChipPoint, seat, value);
    // Remembered so that the payout can find the chip and a reset can destroy it.
    BootChips.push_back(chip);
    const int x = Shared<Random>().Range(-25, 25);
    const int y = Shared<Random>().Range(-25, -12);
    Tween::Position(chip, Vec2(x, y), 0.4f);
    Tween::Scale(chip, 0.7f, 0.4f);
    // Adds to the current total, so the routines of both seats can lay their chips at the same
    // time.
    SetTotalBet(m_totalBet + value);
  }
}

Routine ClashBaseScript::ChipsMoveToWinner(Ref<Object> seat) {
  PlaySoundFX(AudibleScript::CollectCoinsSound);
  // A payout that overlaps this one may clear the pot while these chips are still on their way.
  const std::vector<Ref<Object>> chips = BootChips;
  for (const Ref<Object>& chip : chips) {
    co_await Seconds(0.1f);
    if (!chip) continue;
    chip->MoveUnder(seat);
    Tween::Scale(chip, 1, 0);
    Tween::Position(chip, Vec2(1), 0.4f);
    // Each chip takes off a fifth of a boot, so the ten chips of two seats take off two boots in
    // all.
    SetTotalBet(m_totalBet - cards::kClashBoot / kChipsPerBoot);
  }
  // Outlasts the last chip's flight of 0.4 s, so no chip vanishes on its way.
  co_await Seconds(0.5f);
  DestroyBootChips();
}

void ClashBaseScript::SetTotalBet(int chips) {
  m_totalBet = std::max(chips, 0);
  // An empty pot shows no text instead of a zero.
  lbl_TotalBet->SetText(m_totalBet > 0 ? Util::GetChipInString(m_totalBet) : "");
}

void ClashBaseScript::DestroyBootChips() {
  // The member is emptied before the first Destroy, so it doesn't keep hold of destroyed chips.
  for (const Ref<Object>& chip : std::exchange(BootChips, {})) chip->Destroy();
}

void ClashBaseScript::ReSetAllVariables() {
  // Comes first, so that no waiting routine of this component lays a chip or shows a card after
  // the clearing.
  StopAllRoutines();
  m_PlayerCardsContainer->SetActive(true);
  // They would otherwise finish shrinking in view of the next match.
  for (const Ref<Object> card : PlayerCards) card->SetActive(false);
  cardsTopHide();
  cardsCenterHide();
  cardsBottomHide();
  SetTotalBet(0);
  DestroyBootChips();
  HideScoring();
}

}  // namespace skarnel::clash
