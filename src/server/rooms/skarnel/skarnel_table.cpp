/*
 * Runs the game as a chain of timed steps: StartGame, Deal, the bids, then turn after turn until
 * the round is over and the next round or a new game begins. m_phase says which command is
 * accepted, and m_round rules on the moves themselves. People's commands, bots and expired timers
 * end in the same Bid and Play, which tell the clients and set the next step. Since one step is
 * pending at a time, a card or a last bid that comes in time also cancels the timeout behind it.
 */
#include "server/rooms/skarnel/skarnel_table.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cards/deck.h"
#include "cards/scoring.h"
#include "protocol/skarnel_commands.h"

namespace skarnel::server {
namespace {

using Commands = protocol::SkarnelCommands;

// The client animates on fixed timings and acknowledges nothing, so the table leaves it the time. In seconds.
namespace timing {
constexpr double kGathering = 4;
// Longer than kGathering, so that nobody can join a game that has begun. Each join starts this
// wait afresh: the latest one, 4 s after opening, puts the start at 8.4 s.
constexpr double kSearchAnimation = 4.4;
constexpr double kBeat = 0.5;
constexpr double kDealerSelection = 6.5;
constexpr double kDeal = 6.5;
constexpr double kBids = 12;
constexpr double kBidBubbles = 2;
constexpr double kTurn = 6;
constexpr double kBotQuickest = 0.4;
constexpr double kBotSlowest = 1.3;
constexpr double kLastCardLands = 0.7;
constexpr double kTrickCollection = 2;
constexpr double kScoreBoard = 13;
}  // namespace timing

}  // namespace

SkarnelTable::SkarnelTable(TableSetup setup) : Table(std::move(setup), cards::kSeats), m_openedAt(Now()) {}

bool SkarnelTable::TakesNewcomers() const { return Now() - m_openedAt <= timing::kGathering; }

void SkarnelTable::OnJoined(Player& player) {
  Broadcast(TableEvent(Commands::ON_PLAYER_JOINED, player).Put("callBets", "[]").Put("results", "[]"));
  NextStep(timing::kSearchAnimation, [this] { StartGame(); });
}

void SkarnelTable::OnCommand(Player& player, int command, const protocol::Object& data) {
  if (command == Commands::SET_ROUND_CALL_VALUE) {
    const int tricks = data.RequireInt("callValue");
    Require(m_phase == Phase::kBidding, "This is not the time to bid");
    Require(tricks >= cards::kMinBid && tricks <= cards::kMaxBid, "A bid is 1 to 8");
    Bid(player.Seat(), tricks);
  } else if (command == Commands::PLAY_TURN) {
    const cards::Card card = RequireCard(data);
    // Whether this seat may play this card is left to the round, which refuses a wrong move and
    // changes nothing.
    Require(m_phase == Phase::kTurn, "It is not your turn");
    Play(player.Seat(), card);
  } else {
    throw Refused("No such command");
  }
}

void SkarnelTable::OnLeft(Player& player) {
  if (m_phase == Phase::kGathering) return Broadcast(TableEvent(Commands::ON_PLAYER_LEFT, player));

  // Once a game runs, a seat must not stay empty: bids and turns dereference At(seat) without a
  // check.
  const Player& bot = AddBotInPlaceOf(player);
  Broadcast(TableEvent(Commands::ON_PLAYER_LEFT, bot));
  if (m_phase == Phase::kBidding) ScheduleBotBid(bot);
  // Replaces what is left of the leaver's time. On another seat's turn the pending step belongs to
  // that seat and must stay.
  if (m_phase == Phase::kTurn && m_round->Turn() == bot.Seat()) NextStep(BotDelay(), [this] { PlayForSeat(); });
}

void SkarnelTable::StartGame() {
  while (!FreeSeats().empty()) AddBot();
  m_phase = Phase::kPause;
  m_roundNumber = 1;
  m_dealer = -1;
  m_results = {};
  Broadcast({{"action", Commands::ON_GAME_STARTED}, {"table", DescribeTable()}});

  NextStep(timing::kBeat, [this] {
    const cards::Shuffler shuffle = [this](const cards::Cards& pile) {
      return cards::Shuffled(pile, Random().ForRules());
    };
    const cards::Cards dealerCards = cards::DealerCards(cards::OrderedDeck(), shuffle);
    // OfSuit gives positions in the pile, and a position stands for a seat: a first spade at 2
    // makes seat 2 the dealer. The pile must hold a spade, or front() has nothing to give.
    m_dealer = static_cast<int>(cards::OfSuit(dealerCards, cards::kSpades).front());
    AnnounceDealer(dealerCards);
    NextStep(timing::kDealerSelection, [this] { Deal(); });
  });
}

void SkarnelTable::AnnounceDealer(const cards::Cards& dealerCards) {
  // An empty list rather than none, for which the client would show its waiting indicator.
  protocol::Array texts;
  for (const cards::Card& card : dealerCards) texts.Add(cards::ToText(card));
  Broadcast(TableEvent(Commands::ON_ROUND_DEALER_SELECTED, *At(m_dealer)).Put("cards", texts));
}

void SkarnelTable::Deal() {
  // The seat before the dealer leads. NextRound moves the deal the same way, so the first leader
  // of this round deals the next.
  m_round.emplace(Random().ShuffledDeck(), PreviousSeat(m_dealer));
  m_phase = Phase::kBidding;
  // Set before a bot's bid is scheduled, because BotDelay counts from it.
  m_clientReadyAt = Now() + timing::kDeal;
  protocol::Object deal{{"action", Commands::ON_ROUND_START}, {"table", DescribeTable()}};
  for (const Player* player : Players()) {
    Send(*player, deal.Put("cards", cards::ToText(m_round->Hand(player->Seat()))));
    if (player->IsBot()) ScheduleBotBid(*player);
  }
  NextStep(timing::kDeal + timing::kBids, [this] { BidForTheRest(); });
}

void SkarnelTable::ScheduleBotBid(const Player& bot) {
  // After a deal this comes to 6.9 to 7.8 s. It runs beside the step timer, so the seat may have
  // its bid by then, for example from a person who bid and left.
  After(BotDelay(), [this, seat = bot.Seat()] {
    if (!m_round->HasBid(seat)) Bid(seat, cards::OpponentBid(m_round->Hand(seat)));
  });
}

void SkarnelTable::Bid(int seat, int tricks) {
  // Throws before anything is announced. From a command this is a refusal to the sender, but from
  // a timer it closes the table, so the bids chosen for a seat must keep the rules.
  m_round->Bid(seat, tricks);
  Broadcast(Event(Commands::ON_CALL_SET, *At(seat)).Put("callValue", tricks));
  if (!m_round->AllHaveBid()) return;
  m_phase = Phase::kPause;
  // Early bids wait until the clients have shown the deal: with the last bid 3 s after it, 3.5 s
  // remain and the turn starts 4 s later.
  NextStep(std::max(0.0, m_clientReadyAt - Now()) + timing::kBeat, [this] { StartTurn(timing::kBidBubbles); });
}

void SkarnelTable::BidForTheRest() {
  for (int seat = 0; seat < SeatCount(); ++seat) {
    if (!m_round->HasBid(seat)) Bid(seat, cards::SuggestedBid(m_round->Hand(seat)));
  }
}

// `clientDelay` is the time the clients are still busy. A person gets it on top of his six
// seconds, so the first turn of a round lasts 2 + 6 = 8 s, though a card is accepted from the
// start.
void SkarnelTable::StartTurn(double clientDelay) {
  m_phase = Phase::kTurn;
  m_clientReadyAt = Now() + clientDelay;
  const Player& player = *At(m_round->Turn());
  const cards::Cards& trick = m_round->Trick();
  Broadcast(
      Event(Commands::ON_PLAYER_TURN_START, player).Put("cardType", trick.empty() ? "false" : trick.front().type));
  NextStep(player.IsBot() ? BotDelay() : clientDelay + timing::kTurn, [this] { PlayForSeat(); });
}

double SkarnelTable::BotDelay() const {
  return std::max(0.0, m_clientReadyAt - Now()) + Random().Between(timing::kBotQuickest, timing::kBotSlowest);
}

void SkarnelTable::PlayForSeat() {
  const int seat = m_round->Turn();
  const cards::Cards& hand = m_round->Hand(seat);
  const cards::Card card = hand[cards::OpponentChoice(hand, m_round->Trick(), Random().ForRules())];
  Play(seat, card);
}

void SkarnelTable::Play(int seat, const cards::Card& card) {
  // The round must accept the card before the phase changes, or a refused card would cost the
  // player his turn. The pause then turns away further cards until the next StartTurn.
  const cards::Card played = m_round->Play(seat, card);
  m_phase = Phase::kPause;
  Broadcast(Event(Commands::ON_PLAYER_TURN_ENDED, *At(seat)).Put("card", cards::ToText(played)));
  if (m_round->IsTrickComplete()) return NextStep(timing::kLastCardLands, [this] { EndTrick(); });
  NextStep(timing::kBeat, [this] { StartTurn(0); });
}

void SkarnelTable::EndTrick() {
  // CollectTrick has to come before the IsOver below, which is true only with an empty trick.
  Broadcast(Event(Commands::ON_HAND_FINISHED, *At(m_round->CollectTrick())));
  NextStep(timing::kTrickCollection, [this] { m_round->IsOver() ? EndRound() : StartTurn(0); });
}

void SkarnelTable::EndRound() {
  protocol::Array row;
  // Rounding in double removes the float's error: 3.2 is stored as about 3.20000005, ten times
  // that rounds to 32, and 32 / 10 is sent as 3.2.
  for (int seat = 0; seat < SeatCount(); ++seat) row.Add(std::round(m_round->Points(seat) * 10.0) / 10);
  m_results.Add(row);
  Broadcast({{"action", Commands::ON_ROUND_END}, {"table", DescribeTable()}, {"results", m_results.AsJson().dump()}});
  NextStep(timing::kScoreBoard, [this] { m_roundNumber < cards::kRoundsPerGame ? NextRound() : StartGame(); });
}

void SkarnelTable::NextRound() {
  ++m_roundNumber;
  m_dealer = PreviousSeat(m_dealer);
  AnnounceDealer({});
  NextStep(timing::kBeat, [this] { Deal(); });
}

protocol::Object SkarnelTable::Describe(const Player& player) const {
  protocol::Object description = Identity(player);
  // In this room alone the client counts avatars from 1.
  description.Put("avatarIndex", player.Avatar() + 1).Put("imageURL", "").Put("isBot", player.IsBot());
  description.Put("isDealer", player.Seat() == m_dealer).Put("isSpectator", false);
  return description;
}

protocol::Object SkarnelTable::DescribeTable() const {
  // One entry a seat, empty ones too, so that nobody moves on the clients' tables when someone joins or leaves.
  protocol::Array players;
  for (int seat = 0; seat < SeatCount(); ++seat) {
    const Player* const player = At(seat);
    players.Add(player != nullptr ? protocol::Value(Describe(*player)) : protocol::Value(nullptr));
  }
  return {{"id", Id()},
          {"round", m_roundNumber},
          {"dealer", m_dealer},
          {"roundsLimit", cards::kRoundsPerGame},
          {"players", players},
          {"spectators", protocol::Array()},
          {"active", m_phase != Phase::kGathering},
          {"private", false}};
}

protocol::Object SkarnelTable::Event(int action, const Player& player) const {
  return {{"action", action}, {"player", Describe(player)}};
}

protocol::Object SkarnelTable::TableEvent(int action, const Player& player) const {
  return Event(action, player).Put("table", DescribeTable());
}

}  // namespace skarnel::server
