/*
 * Shows the third cards, the names of the hands and the end of a match. revealCard adds a card to
 * the stored table and names the hand after a delay; endMatch then sweeps the loser's chips
 * across, starts a prize run for each paid seat and publishes the end of the match. These steps
 * are routines that wait between their parts, during which new messages can replace the table or
 * start another match. So they take their arguments by value, and chips in activeChips are tested
 * before use.
 */
#include <spdlog/spdlog.h>

#include <algorithm>

#include "foundation/broker/message_broker.h"
#include "foundation/connection/constant.h"
#include "foundation/profile/player_profile.h"
#include "foundation/startup/game_manager.h"
#include "foundation/util/util.h"
#include "warclash/war/card_war_screen.h"
#include "widgets/audible_script.h"

namespace skarnel::war {
namespace {

constexpr float kHandNameDelay = 2;
constexpr float kFirstSweepDelay = 0.05f;
constexpr float kFirstPrizeChipDelay = 0.15f;
constexpr float kClearingStep = 0.05f;
// More of one value would only hide one another.
constexpr int kMostPrizeChips = 40;

void PublishEndOfMatch() {
  MessageBroker::Publish(Messages::Bet_05_a_End_Game,
                         {{"playerId", PlayerProfile::PlayerId()}, {"roomId", Constant::ROOM_BET}});
}

}  // namespace

void CardWarScreen::revealCard(int team, const cards::Card& opts) {
  SetBettingActive(false);
  baseScript->status(true, "Results");
  const bool missedTheDeal = tableState <= State::kDealing;
  if (team == Team::kRed) {
    table.redCards.push_back(opts);
    if (missedTheDeal) baseScript->red2CardShow(table.redCards);
    baseScript->red3rdCardShow(table.redCards);
  } else if (team == Team::kBlack) {
    table.blackCards.push_back(opts);
    if (missedTheDeal) baseScript->black2CardShow(table.blackCards);
    baseScript->black3rdCardShow(table.blackCards);
  }
  // Captures the team and not the hand, so ShowHandName reads the table as it stands two seconds
  // later.
  setTimeout(kHandNameDelay, [this, team](bool) { ShowHandName(team); });
  // Tells endMatch that the reveal was shown, so that it does not put the cards up a second time.
  tableState = State::kMatchOver;
}

void CardWarScreen::ShowHandName(int team) {
  cards::Cards hand = team == Team::kRed ? table.redCards : table.blackCards;
  // The table may have been replaced during the delay by one whose hand is not complete yet.
  if (hand.size() < 3) return;
  // A hand that already held its third card before revealCard added one has four now; the first
  // three count.
  hand.resize(3);
  if (!std::ranges::all_of(hand, cards::IsPlayingCard)) return;
  if (team == Team::kRed) baseScript->redResultShow(Util::GetHandRankWithPercentage(hand));
  if (team == Team::kBlack) baseScript->blackResultShow(Util::GetHandRankWithPercentage(hand));
}

void CardWarScreen::setTimeout(float delay, std::function<void(bool)> callBack) {
  StartRoutine(CallSetTimeout(delay, std::move(callBack)));
}

Routine CardWarScreen::CallSetTimeout(float delay, std::function<void(bool)> callBack) {
  co_await Seconds(delay);
  // Calling an empty std::function would throw.
  if (callBack) callBack(true);
}

// Works on its own copy of the table, because a message that arrives during the waits replaces the
// stored one.
Routine CardWarScreen::endMatch(Table ended) {
  co_await NextFrame();
  // Still true if no reveal was shown, as when the player came in late; then all the cards go up
  // at once.
  if (tableState <= State::kAwaitingReveal) {
    baseScript->red2CardShow(ended.redCards);
    baseScript->black2CardShow(ended.blackCards);
    baseScript->red3rdCardShow(ended.redCards);
    baseScript->black3rdCardShow(ended.blackCards);
  }
  baseScript->status(true, "Results");
  SetBettingActive(false);
  baseScript->clearInterval();
  co_await Seconds(1);

  // Without a team in the results, -1 matches neither side: no winner is coloured and no chips are
  // swept.
  const int team = ended.results.contains("team") ? ended.results.at("team") : -1;
  bool hasSwept = false;
  if (team == Team::kRed) {
    baseScript->redWinnerColorChange();
    spdlog::info("Won red's");
    hasSwept = SweepChips(baseScript->m_BlackCoinArea, baseScript->m_RedCoinArea);
  } else if (team == Team::kBlack) {
    baseScript->blackWinnerColorChange();
    spdlog::info("WON Black's");
    hasSwept = SweepChips(baseScript->m_RedCoinArea, baseScript->m_BlackCoinArea);
  }
  co_await Seconds(hasSwept ? 0 : kFirstSweepDelay);

  ShowPrizes(ended, team == Team::kRed ? baseScript->m_RedBg : baseScript->m_BlackBg);
  PublishEndOfMatch();
}

bool CardWarScreen::SweepChips(Ref<Object> from, Ref<Object> to) {
  bool hasSwept = false;
  for (const Ref<Object>& chip : activeChips) {
    // Destroyed chips leave empty entries in the list. Chips lying on another area, such as a
    // hand's level, stay where they are.
    if (!chip || chip->Parent() != from) continue;
    StartRoutine(ChipBoartToBoardAnimation(chip, hasSwept ? 0 : kFirstSweepDelay, from, to));
    hasSwept = true;
  }
  if (hasSwept) PlaySoundFX(AudibleScript::CollectCoinsSound);
  return hasSwept;
}

void CardWarScreen::ShowPrizes(const Table& ended, Ref<Object> from) {
  bool hasLost = true;
  std::vector<Ref<SlotScript>> paid;
  for (const std::optional<Player>& player : ended.slots) {
    const Ref<SlotScript> slot = player && player->prize > 0 ? SlotOf(*player) : nullptr;
    // Passes over players without a prize or a seat, and pays a seat once even if the table lists
    // its player twice.
    if (!slot || std::ranges::count(paid, slot) > 0) continue;
    paid.push_back(slot);
    StartRoutine(showPrizeTag(from, slot, player->prize));
    if (slot->isYou) hasLost = false;
  }
  if (hasLost) StartRoutine(baseScript->ShowLostScreen(iPlayerBetAmount));
}

// Splits the prize into chips of 500, 100 and 20. For 1370 that is 2, then 370 / 100 = 3, then (70
// + 19) / 20 = 4: the last step rounds up, so a remainder below 20 still sends a chip. The chips
// are for show; the exact prize goes to the win screen or the seat.
Routine CardWarScreen::showPrizeTag(Ref<Object> trFrom, Ref<SlotScript> slot, int prize) {
  co_await NextFrame();
  SendPrizeChips(prize / 500, 500, trFrom, slot);
  co_await Seconds(0.5f);
  SendPrizeChips(prize % 500 / 100, 100, trFrom, slot);
  co_await Seconds(0.5f);
  SendPrizeChips((prize % 100 + 19) / 20, 20, trFrom, slot);
  co_await Seconds(0.5f);

  // Clears the board one chip after another: the chip at index 10 goes after half a second.
  for (std::size_t i = 0; i < activeChips.size(); ++i) {
    if (activeChips[i]) activeChips[i]->DestroyAfter(kClearingStep * static_cast<float>(i));
  }
  co_await Seconds(1);

  if (slot->isYou) PlaySoundFX(GameManager::HandWinSound);
  StartRoutine(slot->isYou ? baseScript->ShowWinScreen(prize) : slot->prize(prize));
}

void CardWarScreen::SendPrizeChips(int count, int value, Ref<Object> from, Ref<Object> to) {
  // A prize of 50000 would need 100 chips of 500, but 40 fly. A count of zero sends none.
  for (int i = 0; i < std::min(count, kMostPrizeChips); ++i) {
    const float delay = i == 0 ? kFirstPrizeChipDelay : 0;
    StartRoutine(ChipBoardToPlayerAnimation(delay, from, to, value, ChipSprite(value), true));
  }
}

}  // namespace skarnel::war
