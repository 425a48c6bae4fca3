/*
 * Handles what the server says about the table. onRoomExtensionResponse reads a message, replaces
 * the stored table if the message carries one, and passes on to the method for its action. Those
 * methods give out seats, move the others' seats beside a side, and send chips flying from a seat
 * to the area of a bet; EnterState and revealCard take over for the phases of a match. Seats are
 * found by player id in slotsMapper, so a player needs an entry there before a bet can be shown.
 * While waitingForNewMatch is set, bets and reveals bring up the wait modal instead.
 */
#include "warclash/war/card_war_screen.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "cards/war_rules.h"
#include "engine/scene/random.h"
#include "engine/shared_state.h"
#include "foundation/broker/messages.h"
#include "foundation/connection/constant.h"
#include "foundation/util/util.h"

namespace skarnel::war {
namespace {

using Actions = WarConstant::IN_GAME_COMMANDS;

constexpr std::size_t kSeatsPerColumn = 4;

// Of the bets on the winning hand's level.
int getSumBets(const WarConstant::Numbers& bets) {
  // Summed in 64 bits and brought into the range of int at the end, so that adding several large
  // bets does not overflow. Red 100, pair 20 and trail 40 give 60.
  std::int64_t sum = 0;
  for (const auto& [prop, chips] : bets) {
    if (prop != protocol::WarProp::kRed && prop != protocol::WarProp::kBlack) sum += chips;
  }
  return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

// No chips give an empty text, and BetRow in the layout leaves out a label whose text is empty.
std::string MyBetText(int chips) { return chips > 0 ? "My Bet " + Util::GetChipInString(chips) : ""; }

void FillSeat(SlotScript& slot, const WarConstant::Player& player, const std::optional<std::string>& betProp) {
  slot.pot(true, player.pot);
  slot.avatar(true, player.avatarIndex);
  slot.SetName(true, player.name);
  slot.SetBg(betProp.value_or(""));
  // Comes last: seats are reused, and this one should not appear with the name and pot of whoever
  // had it before.
  slot.show();
}

}  // namespace

CardWarScreen::CardWarScreen()
    : RoomScreen({Constant::ROOM_BET, Constant::HOME_BET, Messages::Bet_01_a_Tap, Messages::Bet_02_b_Disconnected,
                  "War", cards::kWarMinBet}) {}

void CardWarScreen::init() {
  RoomScreen::init();
  baseScript->SetBoardShown(false);
  // isBettingActive starts out false, so the chip buttons begin dimmed and deaf to touch.
  SetBettingButtonStatus();
  slotsMapper.clear();
  activeChips.clear();
  // Reversed because GiveSeat takes from the back: otherSlots[0] is given out first.
  availableSlots.assign(otherSlots.rbegin(), otherSlots.rend());
}

void CardWarScreen::Update() {
  RoomScreen::Update();
  if (tableState > State::kNewMatch) baseScript->ForcefullyCloseVsScreen();
}

void CardWarScreen::onRoomExtensionResponse(const ClientEvent& evt) {
  if (evt.room != Constant::ROOM_BET) return;
  m_ConnectingScreen->SetActive(false);

  const protocol::Object& params = evt.params;
  const int action = params.GetInt("action");
  const int bet = params.GetInt("bet");
  const std::optional<std::string> betProp = params.FindText("betProp");
  std::optional<Player> player;
  if (const auto source = params.FindObject("player")) player = Player::parseServerObject(*source);
  // Both actions dereference the player below. The check stands before the table is replaced, so a
  // message refused here leaves the last table as it was.
  if (!player && (action == Actions::ON_PLAYER_PLAYED_BET || action == Actions::ON_PLAYER_LEFT)) {
    throw protocol::MalformedMessage("the action names no player");
  }
  if (const auto source = params.FindObject("table")) table = Table::parseServerObject(*source);

  switch (action) {
    case Actions::ON_PLAYER_FORCE_ROOM_DISCONNECTION: return OnDismissed(ReasonOf(params));
    case Actions::ON_PLAYER_JOINED: return OnPlayerJoined(player, betProp);
    case Actions::ON_TABLE_STATE_CHANGED: return OnStateChanged(betProp.value_or(""));
    case Actions::ON_TABLE_CARD_REVEALED: return OnCardRevealed(params);
    case Actions::ON_PLAYER_PLAYED_BET: return OnBet(*player, bet, betProp);
    case Actions::ON_PLAYER_LEFT: return OnPlayerLeft(*player);
    default: return;
  }
}

void CardWarScreen::OnPlayerJoined(const std::optional<Player>& newcomer, const std::optional<std::string>& betProp) {
  // Goes through the whole table and not just the newcomer, so that a player who has just come in
  // gets a seat for everyone already there.
  for (const std::optional<Player>& player : table.slots) {
    if (!player) continue;
    if (player->isMe(localId)) {
      slot_0->pos = 0;
      slotsMapper[player->id] = slot_0;
      FillSeat(*slot_0, *player, betProp);
    } else if (SlotOf(*player) || GiveSeat(*player)) {
      // Whichever of the two tests held, the id is now in slotsMapper, so SlotOf does not return
      // null here.
      PlaceOnce(SlotOf(*player), betProp);
    } else {
      return Util::LogError("Player joined room in overflow. ( NOT allowed)");
    }
  }
  if (!newcomer || !newcomer->isMe(localId)) return;
  // Set before EnterState, which clears it again if a new match is just starting. The other way
  // round, the player would sit out a match that could be played from its start.
  waitingForNewMatch = true;
  WaitModalShow();
  EnterState();
}

void CardWarScreen::OnStateChanged(const std::string& betProp) {
  // EnterState runs for a waiting player too, so the board behind the modal keeps up with the
  // match. A new match is left out here because EnterState ends the wait then.
  if (table.state != State::kNewMatch && waitingForNewMatch) WaitModalShow();
  if (table.state == State::kBetting) spdlog::error("__betProp : {}", betProp);
  EnterState();
}

void CardWarScreen::OnCardRevealed(const protocol::Object& params) {
  // Returns before revealCard, so for a player who sits out neither the hands nor tableState
  // change.
  if (waitingForNewMatch) return WaitModalShow();
  const int team = params.GetInt("team");
  const std::optional<cards::Card> card = cards::ParseCard(params.GetText("card"));
  if (!card) throw protocol::MalformedMessage("the reveal has no card");
  revealCard(team, *card);
}

void CardWarScreen::OnBet(const Player& player, int bet, const std::optional<std::string>& betProp) {
  baseScript->SetBoardShown(true);
  if (waitingForNewMatch) return WaitModalShow();
  const Ref<SlotScript> slot = SlotOf(player);
  if (!slot) return;

  FillSeat(*slot, player, betProp);
  if (player.isMe(localId)) {
    ShowOwnBets(player);
  } else {
    PlaceOnce(slot, betProp);
  }
  ShowPots();
  // By now the seat of another player stands in its column, and the chip sets out from there.
  ChipPlayerToBoardAnimation(slot, AreaOf(betProp.value_or("")), bet, ChipSprite(bet));
}

// The seat stays in its column until the next match.
void CardWarScreen::OnPlayerLeft(const Player& player) {
  spdlog::info("PLAYER END POT : {}", player.pot);
  const Ref<SlotScript> slot = SlotOf(player);
  if (!slot) return;
  // Goes to the back, where GiveSeat takes from, so this seat is the next one given out. The
  // player's own seat stays out of the pool.
  if (!slot->isYou) availableSlots.push_back(slot);
  slot->hide();
  slotsMapper.erase(player.id);
}

Ref<SlotScript> CardWarScreen::SlotOf(const Player& player) const {
  const auto found = slotsMapper.find(player.id);
  return found != slotsMapper.end() ? found->second : nullptr;
}

bool CardWarScreen::GiveSeat(const Player& player) {
  if (availableSlots.empty()) return false;
  const Ref<SlotScript> slot = availableSlots.back();
  slot->pos = kOtherSeats - static_cast<int>(availableSlots.size());
  slotsMapper[player.id] = slot;
  availableSlots.pop_back();
  return true;
}

void CardWarScreen::PlaceOnce(Ref<SlotScript> slot, const std::optional<std::string>& betProp) {
  // Later bets leave a placed seat where it is, even those on the other side. Without a betProp
  // the seat stays unplaced, and a later call can still place it.
  if (slot->isPlace || !betProp) return;
  SitePlayerDependeOnColor(*betProp, slot);
  slot->isPlace = true;
}

void CardWarScreen::SitePlayerDependeOnColor(const std::string& strColor, Ref<Object> trChild) {
  // Whatever is not red counts as black here, bets on a hand's level included.
  const bool isRed = strColor == Prop::kRed;
  Ref<Arrangement> drawn = isRed ? RedLeftTable : BlackLeftTable;
  Ref<Arrangement> other = isRed ? RedRightTable : BlackRightTable;
  if (Shared<Random>().Range(1, 100) % 2 == 1) std::swap(drawn, other);
  // With four seats in the drawn column, the fifth goes to the other one. Two columns of four hold
  // all eight other seats, even if everyone bets on the same side.
  const Ref<Arrangement> column = drawn->Owner()->ChildCount() < kSeatsPerColumn ? drawn : other;
  trChild->SetParent(column);
  column->Reposition();
}

void CardWarScreen::ShowOwnBets(const Player& player) {
  const int onRed = ChipsOn(player.bets, Prop::kRed);
  const int onBlack = ChipsOn(player.bets, Prop::kBlack);
  baseScript->myRedPot(true, MyBetText(onRed));
  baseScript->myBlackPot(true, MyBetText(onBlack));
  baseScript->myHandPot(true, MyBetText(getSumBets(player.bets)));
  if (onRed > 0) iPlayerBetAmount = onRed;
  if (onBlack > 0) iPlayerBetAmount = onBlack;
}

void CardWarScreen::ShowPots() {
  baseScript->redPot(true, Util::GetChipInString(ChipsOn(table.bets, Prop::kRed)));
  baseScript->blackPot(true, Util::GetChipInString(ChipsOn(table.bets, Prop::kBlack)));
  baseScript->handPot(true, Util::GetChipInString(getSumBets(table.bets)));
}

// The result becomes the target of the flying chip. SweepChips later compares a chip's parent with
// the red and black coin areas, so these two must be the same objects that endMatch passes to it.
Ref<Object> CardWarScreen::AreaOf(const std::string& prop) const {
  if (prop == Prop::kRed) return baseScript->m_RedCoinArea;
  if (prop == Prop::kBlack) return baseScript->m_BlackCoinArea;
  if (prop == Prop::kTrail) return baseScript->betOnTrail;
  if (prop == Prop::kPureSequence) return baseScript->betOnPureSequence;
  if (prop == Prop::kSequence) return baseScript->betOnSequence;
  if (prop == Prop::kColour) return baseScript->betOnColor;
  if (prop == Prop::kPair) return baseScript->betOnPair;
  // It belongs to no area, and lands between the sides.
  return baseScript->CenterPlayableArea;
}

}  // namespace skarnel::war
