#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/arrangement.h"
#include "warclash/room_screen.h"
#include "warclash/war/slot_script.h"
#include "warclash/war/war_base_script.h"
#include "warclash/war/war_constant.h"

namespace skarnel::war {

// Turns what the server says into changes of the board and the seats. It knows no rules: the server deals, decides
// and pays.
class CardWarScreen final : public RoomScreen {
 public:
  static constexpr int kOtherSeats = 8;

  CardWarScreen();

  // The columns beside the two sides, which the others' seats move into when they bet.
  Ref<Arrangement> RedLeftTable, RedRightTable, BlackLeftTable, BlackRightTable;
  // The player's own seat, and the others' in the order in which they are given out.
  Ref<SlotScript> slot_0;
  std::array<Ref<SlotScript>, kOtherSeats> otherSlots;
  Ref<Object> m_WaitModal;
  Template prf_Chip;
  Ref<WarBaseScript> baseScript;

  bool isBettingActive = false;

 private:
  using Player = WarConstant::Player;
  using Table = WarConstant::Table;
  using State = protocol::WarState;
  using Team = protocol::WarTeam;
  using Prop = protocol::WarProp;

  void init() override;
  void FitNotchedScreen() override { baseScript->ResizeTopBottomElement(); }
  void Update() override;

  // Messages, seats and bets (card_war_screen.cpp).
  void onRoomExtensionResponse(const ClientEvent& evt) override;
  void OnPlayerJoined(const std::optional<Player>& newcomer, const std::optional<std::string>& betProp);
  void OnStateChanged(const std::string& betProp);
  void OnCardRevealed(const protocol::Object& params);
  void OnBet(const Player& player, int bet, const std::optional<std::string>& betProp);
  void OnPlayerLeft(const Player& player);
  Ref<SlotScript> SlotOf(const Player& player) const;
  bool GiveSeat(const Player& player);
  void PlaceOnce(Ref<SlotScript> slot, const std::optional<std::string>& betProp);
  void SitePlayerDependeOnColor(const std::string& strColor, Ref<Object> trChild);
  void ShowOwnBets(const Player& player);
  void ShowPots();
  Ref<Object> AreaOf(const std::string& prop) const;

  // The states up to the reveal (card_war_screen_states.cpp).
  void EnterState();
  void initMatch();
  void startBetting(int n);
  void bettingClosed();
  void dealingCards();
  void waitToRevealCards();
  void ResetCardColorPos(Ref<Object> column);
  void SetBettingActive(bool active);
  void SetBettingButtonStatus();
  void WaitModalShow();
  void WaitModalHide() { m_WaitModal->SetActive(false); }

  // The reveal and the prizes (card_war_screen_results.cpp).
  void revealCard(int team, const cards::Card& opts);
  void ShowHandName(int team);
  void setTimeout(float delay, std::function<void(bool)> callBack);
  Routine CallSetTimeout(float delay, std::function<void(bool)> callBack);
  Routine endMatch(Table ended);
  bool SweepChips(Ref<Object> from, Ref<Object> to);
  void ShowPrizes(const Table& ended, Ref<Object> from);
  Routine showPrizeTag(Ref<Object> trFrom, Ref<SlotScript> slot, int prize);
  void SendPrizeChips(int count, int value, Ref<Object> from, Ref<Object> to);

  // Flying chips (card_war_screen_chips.cpp).
  void ChipPlayerToBoardAnimation(Ref<Object> trFrom, Ref<Object> trTo, int value, const std::string& spriteImageName);
  Routine ChipBoartToBoardAnimation(Ref<Object> goCard, float delay, Ref<Object> trFrom, Ref<Object> trTo);
  Routine ChipBoardToPlayerAnimation(float delay, Ref<Object> trFrom, Ref<Object> trTo, int value,
                                     std::string spriteImageName, bool isDestroy);
  static std::string ChipSprite(int value);

  // The last one that the server sent.
  Table table;
  // The last state that was shown, by which a later one knows what it has to catch up on.
  int tableState = State::kNewMatch;
  // The player came in the middle of a match, and sits it out.
  bool waitingForNewMatch = true;
  int iPlayerBetAmount = 0;

  // Each of the others' seats is in exactly one of these two. The last free one is taken first.
  std::map<int, Ref<SlotScript>> slotsMapper;
  std::vector<Ref<SlotScript>> availableSlots;
  std::vector<Ref<Object>> activeChips;
};

}  // namespace skarnel::war
