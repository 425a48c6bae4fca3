/*
 * Plays one match after another in which people and bots bet on red or black. Enter drives it from
 * state to state: it sets m_state, schedules the next method and sends the table, from the side
 * choice through betting, deal and reveal to the prizes and NextMatch. m_shares holds the bets by
 * seat and m_totals by team, while the chips are staked in Bet and paid in RevealBlack. The winner
 * is fixed from Deal on, so m_state also decides how much the clients are told.
 */
#include "server/rooms/war/war_table.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cards/war_rules.h"

namespace skarnel::server {
namespace {

using Commands = protocol::WarCommands;
using protocol::Object;

constexpr int kSeats = 9;
// For one player in one match. It keeps a table's totals and prizes within 32 bits.
constexpr int kMaxBet = 10'000'000;
// Includes the stake: a winning bet of 100 pays 200, a gain of 100.
constexpr int kPayoutRatio = 2;
// In the order of the team numbers, since a position here is used as the team and the other way
// round.
constexpr std::array kProps = {protocol::WarProp::kRed, protocol::WarProp::kBlack};

// Bots make up a crowd of this size, which leaves seats for newcomers.
constexpr int kSmallestCrowd = 5;
constexpr int kLargestCrowd = 7;
// Repeated values are drawn more often: 20 and 100 twice in five, 500 once in five.
constexpr std::array kBotBets = {20, 20, 100, 100, 500};

// The client animates on fixed timings and acknowledges nothing, so the table leaves it the time. In seconds.
namespace timing {
constexpr double kSideChoice = 8.5;
constexpr double kLongestSideChoice = 17;
constexpr double kBetting = 12;
constexpr double kBotQuickest = 0.8;
constexpr double kBotSlowest = 10;
constexpr double kClosedBanner = 1.5;
constexpr double kDeal = 1.5;
constexpr double kSuspense = 4;
constexpr double kCloseUp = 2.6;
constexpr double kPrizes = 9;
// Clients end their countdowns this much early, and would count from below zero.
constexpr double kCountdownMargin = 2;
}  // namespace timing

std::string BetsText(const std::array<int, 2>& bets) {
  return Object{{kProps[0], bets[0]}, {kProps[1], bets[1]}}.Dump();
}

}  // namespace

WarTable::WarTable(TableSetup setup) : Table(std::move(setup), kSeats), m_shares(kSeats) {}

void WarTable::OnJoined(Player& player) {
  // The first person finds a full crowd: with him seated, six bots make it seven. PrepareMatch has
  // to run before the code below, which reads m_matchStart.
  if (!std::exchange(m_hasStarted, true)) {
    while (std::ssize(Players()) < kLargestCrowd) AddRichBot();
    PrepareMatch();
  }
  if (m_state == State::kNewMatch) {
    m_shares[player.Seat()].mayBet = true;
    // A latecomer gets the whole side choice too, but a stream of them cannot hold the table up.
    const double left = m_matchStart + timing::kLongestSideChoice - Now();
    // Joining 3 s into the match leaves 14 s, so the full 8.5 s apply; joining at 10 s leaves 7 s.
    // The step is set before the broadcast, whose "next" is taken from it.
    NextStep(std::min(timing::kSideChoice, left), [this] { OpenBetting(); });
  }
  Broadcast(TableEvent(Commands::ON_PLAYER_JOINED, player));
}

void WarTable::OnCommand(Player& player, int command, const Object& data) {
  Require(command == Commands::PLACE_BET, "No such command");
  const int chips = data.RequireInt("betValue");
  const auto prop = std::ranges::find(kProps, data.RequireText("betProp"));
  Require(prop != kProps.end(), "A bet is on red or on black");
  Require(m_state == State::kBetting, "This is not the time to bet");
  Require(m_shares[player.Seat()].mayBet, "Wait for the next match");
  Require(chips >= cards::kWarMinBet, "That is below the smallest bet");
  // The limit covers both colours together. Subtracting instead of adding keeps a huge `chips`
  // from overflowing.
  Require(chips <= kMaxBet - player.Staked(), "That is above the largest bet");
  Bet(player, static_cast<int>(prop - kProps.begin()), chips);
}

void WarTable::OnLeft(Player& player) {
  // The next player in this seat starts without bets and may not bet before a new match. m_totals
  // still counts the leaver's chips, which Vacate takes as forfeited.
  m_shares[player.Seat()] = {};
  Broadcast({{"action", Commands::ON_PLAYER_LEFT}, {"player", Describe(player)}});
}

void WarTable::PrepareMatch() {
  m_matchStart = Now();
  m_totals = {};
  for (const Player* player : Players()) m_shares[player->Seat()] = {.mayBet = true};
}

void WarTable::AdjustBots() {
  // Index(3) gives 0 to 2, so the crowd is 5 to 7. If more people than that are seated, they stay
  // and no bot is added.
  const int crowd = kSmallestCrowd + Random().Index(kLargestCrowd - kSmallestCrowd + 1);
  DismissSpareBots(crowd);
  while (std::ssize(Players()) < crowd) Broadcast(TableEvent(Commands::ON_PLAYER_JOINED, AddRichBot()));
}

// Starts at kLeastBotChips, so that DismissSpareBots does not send a new bot straight home.
Player& WarTable::AddRichBot() { return AddBot(kLeastBotChips + cards::kWarMinBet * Random().Index(10000)); }

void WarTable::OpenBetting() {
  Enter(State::kBetting, timing::kBetting, &WarTable::CloseBetting);
  int team = Random().Index(2);
  for (const Player* player : Players()) {
    // The bots take sides in turn, so the two teams differ by one bot at most.
    if (player->IsBot()) ScheduleBotBets(*player, std::exchange(team, 1 - team));
  }
}

void WarTable::ScheduleBotBets(const Player& bot, int team) {
  // The first comes soon, because clients show a player only once he has bet.
  double latest = 3 * timing::kBotQuickest;
  // One to four bets, the first after 0.8 to 2.4 s and the others by 10 s, which must stay within
  // the 12 s of betting because Bet does not check the state. Four bets of 500 make 2000, covered
  // by the 5000 a bot has at least; a refusal inside a timer would close the table.
  for (int bets = 1 + Random().Index(4); bets > 0; --bets) {
    const int chips = kBotBets.at(Random().Index(kBotBets.size()));
    After(Random().Between(timing::kBotQuickest, std::exchange(latest, timing::kBotSlowest)), bot,
          [this, team, chips](Player& player) { Bet(player, team, chips); });
  }
}

void WarTable::Bet(Player& player, int team, int chips) {
  // Comes first because it throws when the chips do not cover the bet, and then nothing has been
  // counted.
  Stake(player, chips);
  m_shares[player.Seat()].bets.at(team) += chips;
  m_totals.at(team) += chips;
  Broadcast(TableEvent(Commands::ON_PLAYER_PLAYED_BET, player).Put("bet", chips).Put("betProp", kProps.at(team)));
}

void WarTable::CloseBetting() { Enter(State::kBettingClosed, timing::kClosedBanner, &WarTable::Deal); }

void WarTable::Deal() {
  std::weak_ordering order = std::weak_ordering::equivalent;
  // Equal hands are dealt again from a fresh deck, so there is one winner and no draw to pay.
  while (std::is_eq(order)) {
    const cards::Cards deck = Random().ShuffledDeck();
    m_hands[Team::kRed].assign(deck.begin(), deck.begin() + 3);
    m_hands[Team::kBlack].assign(deck.begin() + 3, deck.begin() + 6);
    order = cards::CompareHands(m_hands[Team::kRed], m_hands[Team::kBlack]);
  }
  m_winner = std::is_gt(order) ? Team::kRed : Team::kBlack;
  Enter(State::kDealing, timing::kDeal, &WarTable::AwaitReveal);
}

void WarTable::AwaitReveal() { Enter(State::kAwaitingReveal, timing::kSuspense, &WarTable::RevealRed); }

void WarTable::RevealRed() {
  Reveal(Team::kRed);
  // The state stays kAwaitingReveal during both close-ups, so ShownCards keeps to two cards and
  // the third goes out through Reveal alone.
  NextStep(timing::kCloseUp, [this] { RevealBlack(); });
}

void WarTable::RevealBlack() {
  // Paid with the last card, so that nobody who has seen himself win can lose by leaving.
  std::map<int, std::int64_t> payouts;
  for (const Player* player : Players()) payouts[player->Seat()] = PrizeOf(*player);
  // If this throws, the stakes are still in place: the table closes, returns them and does not
  // show the last card.
  Settle(payouts);
  Reveal(Team::kBlack);
  NextStep(timing::kCloseUp, [this] { EndMatch(); });
}

void WarTable::Reveal(int team) {
  Broadcast(
      {{"action", Commands::ON_TABLE_CARD_REVEALED}, {"team", team}, {"card", cards::ToText(m_hands.at(team).back())}});
}

void WarTable::EndMatch() { Enter(State::kMatchOver, timing::kPrizes, &WarTable::NextMatch); }

void WarTable::NextMatch() {
  DismissThoseBelow(cards::kWarMinBet);
  // With the last person gone, AdjustBots would seat bots at a closed table.
  if (IsClosed()) return;
  AdjustBots();
  // After AdjustBots, so that the new bots' seats get a fresh share too.
  PrepareMatch();
  Enter(State::kNewMatch, timing::kSideChoice, &WarTable::OpenBetting);
}

void WarTable::Enter(State::Value state, double seconds, void (WarTable::*next)()) {
  // State and step are set before the broadcast, because DescribeTable reads both.
  m_state = state;
  NextStep(seconds, [this, next] { (this->*next)(); });
  Broadcast({{"action", Commands::ON_TABLE_STATE_CHANGED}, {"table", DescribeTable()}});
}

int WarTable::PrizeOf(const Player& player) const { return kPayoutRatio * m_shares[player.Seat()].bets.at(m_winner); }

bool WarTable::IsLeader(const Player& player) const {
  const auto leads = [&](int team) {
    const int own = m_shares[player.Seat()].bets.at(team);
    // Equal largest bets all lead: with 100, 100 and 20 on red, the first two do. Empty seats
    // count as 0 and do not matter.
    return own > 0 && std::ranges::all_of(m_shares, [&](const Share& share) { return share.bets.at(team) <= own; });
  };
  return leads(Team::kRed) || leads(Team::kBlack);
}

Object WarTable::Describe(const Player& player) const {
  return Identity(player)
      .Put("pot", player.Chips())
      .Put("prize", m_state == State::kMatchOver ? PrizeOf(player) : 0)
      .Put("leader", IsLeader(player))
      .Put("bets", BetsText(m_shares[player.Seat()].bets));
}

std::string WarTable::ShownCards(int team) const {
  // Relies on the order of the State values. In a new match the count is 0, which hides the last
  // match's cards still in m_hands.
  const int count = m_state == State::kMatchOver ? 3 : m_state >= State::kDealing ? 2 : 0;
  return cards::ToText(cards::Cards(m_hands.at(team).begin(), m_hands.at(team).begin() + count));
}

Object WarTable::DescribeTable() const {
  protocol::Array players;
  for (const Player* player : Players()) players.Add(Describe(*player));
  Object results;
  if (m_state == State::kMatchOver) {
    // A copy, so that the weighing cannot rearrange the hand that was dealt.
    cards::Cards hand = m_hands.at(m_winner);
    results.Put("team", m_winner).Put("level", cards::CardEngineTeenPatti::weightHand(hand).level);
  }
  const bool isCountedDown = m_state == State::kBetting || m_state == State::kAwaitingReveal;
  // With 1 s of betting left, a client is told 2000 ms, which its early end turns into 0.
  const double next = std::max(SecondsToNextStep(), isCountedDown ? timing::kCountdownMargin : 0);
  return {{"id", Id()},
          {"state", m_state},
          {"next", std::lround(next * 1000)},
          {"pin", 0},
          {"redAvatar", 0},
          {"blueAvatar", 1},
          {"minBet", cards::kWarMinBet},
          {"maxBet", kMaxBet},
          {"players", std::move(players)},
          {"redCards", ShownCards(Team::kRed)},
          {"blackCards", ShownCards(Team::kBlack)},
          {"bets", BetsText(m_totals)},
          {"results", results.Dump()}};
}

Object WarTable::TableEvent(int action, const Player& player) const {
  return {{"action", action}, {"table", DescribeTable()}, {"player", Describe(player)}};
}

}  // namespace skarnel::server
