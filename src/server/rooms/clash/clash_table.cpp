/*
 * Runs a Clash duel as a chain of timed steps: search, introduction, match, scoring and then the
 * next match. Moves of persons, bots and the turn's timeout all pass through Play, which lets
 * m_match judge them and moves on once both seats have placed. m_match exists only from StartMatch
 * until EndMatch or BreakOff, and m_phase decides whether newcomers are let in. A departure
 * outside the scoring sends whoever stays back to the search.
 */
#include "server/rooms/clash/clash_table.h"

#include <algorithm>
#include <cstdlib>

#include "protocol/clash_commands.h"
#include "server/rooms/clash/clash_bot.h"

namespace skarnel::server {
namespace {

using Commands = protocol::ClashCommands;

// The client animates on fixed timings and acknowledges nothing, so the table leaves it the time. In seconds.
namespace timing {
constexpr double kSearch = 5;
constexpr double kVersus = 2.5;
constexpr double kCentreCards = 2.6;
constexpr double kTurn = Commands::kTurnSeconds;
constexpr double kBotQuickest = 1.5;
constexpr double kBotSlowest = 3.5;
constexpr double kCardLands = 0.8;
constexpr double kScoringAndEndScreen = 28;
}  // namespace timing

// What a bot brings, counted in boots. The assertion tests the smallest sum, which Search reaches
// when its random index is 0.
constexpr int kFewestBotBoots = 100;
constexpr int kMostBotBoots = 300;
static_assert(kFewestBotBoots * cards::kClashBoot >= cards::kClashWorstLoss, "a bot has to cover a match too");

}  // namespace

void ClashTable::OnJoined(Player& player) {
  Send(player, Event(Commands::ON_PLAYER_JOINED, player));
  // The first to sit down leaves a seat free and starts the search; the second fills the table and
  // meets the first.
  FreeSeats().empty() ? Introduce(player) : Search();
}

void ClashTable::OnCommand(Player& player, int command, const protocol::Object& data) {
  Require(command == Commands::PLAY_TURN, "No such command");
  const int slot = data.RequireInt("index");
  const cards::Card card = RequireCard(data);
  // There is no match during the search, the introduction and the scoring.
  Require(m_match.has_value(), "No match is running");
  Play(player, slot, card);
}

void ClashTable::OnLeft(Player& player) {
  // During the scoring the pending PlayAgain finds the free seat and breaks off then.
  Broadcast(Event(Commands::ON_PLAYER_LEFT, player));
  // Whoever stays may watch the scoring to its end.
  if (m_phase != Phase::kScoring) BreakOff();
}

void ClashTable::Search() {
  m_phase = Phase::kSearching;
  // If a person comes first, Introduce schedules its own step and no bot is wanted any more.
  NextStep(timing::kSearch, [this] {
    const int boots = kFewestBotBoots + Random().Index(kMostBotBoots - kFewestBotBoots);
    Introduce(AddBot(boots * cards::kClashBoot));
  });
}

void ClashTable::Introduce(const Player& newcomer) {
  // Closes the table to newcomers while the two are introduced.
  m_phase = Phase::kPlaying;
  // With two seats the previous one is always the opponent's.
  const Player& searcher = *At(PreviousSeat(newcomer.Seat()));
  Send(searcher, Event(Commands::ON_PLAYER_JOINED, newcomer));
  Send(newcomer, Event(Commands::ON_PLAYER_JOINED, searcher));
  NextStep(timing::kVersus, [this] { StartMatch(); });
}

void ClashTable::StartMatch() {
  // Needed for a rematch, which arrives here from the scoring.
  m_phase = Phase::kPlaying;
  m_match.emplace(Random().ShuffledDeck());
  protocol::Array players;
  for (const Player* player : Players()) players.Add(Describe(*player));
  const protocol::Object table{
      {"id", Id()}, {"state", m_phase}, {"players", players}, {"cards", cards::ToText(m_match->Centre())}};
  Broadcast({{"action", Commands::ON_MATCH_START}, {"table", table}});
  NextStep(timing::kCentreCards, [this] { StartTurn(); });
}

void ClashTable::StartTurn() {
  m_match->OfferCards();
  for (const Player* player : Players()) {
    // Each player is sent only their own offer, so neither learns what the other can choose from.
    const protocol::Object withOffer = Describe(*player).Put("cards", cards::ToText(m_match->Offer(player->Seat())));
    Send(*player, {{"action", Commands::ON_PLAYER_TURN_START}, {"player", withOffer}});
    if (!player->IsBot()) continue;
    After(Random().Between(timing::kBotQuickest, timing::kBotSlowest), *player, [this](Player& bot) { PlayFor(bot); });
  }
  // The limit for both seats. Whoever still holds an offer by then gets a move chosen the way a
  // bot's is.
  NextStep(timing::kTurn, [this] { PlayForTheRest(); });
}

void ClashTable::PlayFor(const Player& player) {
  const ClashMove move = SensibleMove(m_match.value(), player.Seat());
  Play(player, move.slot, move.card);
}

void ClashTable::PlayForTheRest() {
  for (const Player* player : Players()) {
    // A seat that has placed has an empty offer and is passed over; a second card for it would be
    // refused.
    if (!m_match->Offer(player->Seat()).empty()) PlayFor(*player);
  }
}

void ClashTable::Play(const Player& player, int slot, const cards::Card& card) {
  // A refused move ends here, before anything is broadcast. What is sent on is the card as dealt,
  // not the one the client wrote.
  const cards::Card placed = m_match->Place(player.Seat(), slot, card);
  Broadcast(Event(Commands::ON_PLAYER_TURN_ENDED, player).Put("index", slot).Put("card", cards::ToText(placed)));
  // After the first of the two cards the turn's time limit keeps running. The second replaces it
  // with the short pause in which the card lands.
  if (!m_match->IsTurnOver()) return;
  NextStep(timing::kCardLands, [this] { m_match->IsOver() ? EndMatch() : StartTurn(); });
}

void ClashTable::EndMatch() {
  // Payment and results both read the match, so it is reset only after them.
  Pay();
  m_phase = Phase::kScoring;
  Broadcast({{"action", Commands::ON_MATCH_END}, {"results", ResultsText()}});
  m_match.reset();
  NextStep(timing::kScoringAndEndScreen, [this] { PlayAgain(); });
}

// Both can cover the worst loss, so the clients show exactly what moved. The cap only keeps balances sound.
void ClashTable::Pay() {
  // The prize is seen from seat 0. At -300 seat 0 loses: it stakes 300, or all it has if that is
  // less, and seat 1 is paid the same sum. At 0 seat 1 counts as the loser but pays nothing.
  const int prize = cards::ScoreClash(m_match->Rounds(0), cards::kClashBoot).prize;
  Player& loser = *At(prize < 0 ? 0 : 1);
  const int paid = std::min(std::abs(prize), loser.Chips());
  Stake(loser, paid);
  Settle({{PreviousSeat(loser.Seat()), paid}});
}

void ClashTable::PlayAgain() {
  // The phase is still kScoring, so a departure caused here is announced by OnLeft without
  // breaking off. That is left to the lines below, and happens once.
  DismissThoseBelow(cards::kClashWorstLoss);
  if (FreeSeats().empty()) return StartMatch();
  BreakOff();
  // The search shows the player's chips, which the match has changed.
  for (const Player* player : Players()) Send(*player, Event(Commands::ON_PLAYER_JOINED, *player));
}

void ClashTable::BreakOff() {
  m_match.reset();
  // A match that ends without results sends the client back to its search.
  Broadcast({{"action", Commands::ON_MATCH_END}});
  Search();
}

std::string ClashTable::ResultsText() const {
  protocol::Object results;
  for (int round = 0; round < cards::kClashRounds; ++round) {
    // Stays -1 when neither side has won the round.
    int winner = -1;
    protocol::Object details;
    for (const Player* player : Players()) {
      // Judged from this player's side, so points.mine belongs to the local id under which it is
      // filed.
      const cards::ClashRound result = m_match->Rounds(player->Seat())[round];
      if (result.outcome == cards::ClashOutcome::kWon) winner = player->LocalId();
      cards::Cards hand = m_match->Column(player->Seat(), round);
      const std::string_view name = cards::HandName(cards::CardEngineTeenPatti::getWinner(hand).level);
      details.Put(std::to_string(player->LocalId()), protocol::Object{{"hand", name}, {"value", result.points.mine}});
    }
    results.Put(std::to_string(round), protocol::Object{{"winner", winner}, {"details", details}});
  }
  return results.Dump();
}

protocol::Object ClashTable::Describe(const Player& player) {
  // The cards are left empty here, and StartTurn fills them in only for their owner.
  return Identity(player).Put("pot", player.Chips()).Put("cards", "[]");
}

protocol::Object ClashTable::Event(int action, const Player& player) {
  return {{"action", action}, {"player", Describe(player)}};
}

}  // namespace skarnel::server
