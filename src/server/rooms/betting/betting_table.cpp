/*
 * Runs the players' side of a betting table: arrivals, departures and commands. The phase, the
 * seat whose turn it is and the seat asked for a side show decide what is allowed. OnCommand sorts
 * the commands and sends moves through OnMove, which checks the turn and the price before acting.
 * An unfit request is refused by throwing.
 */
#include "server/rooms/betting/betting_table.h"

#include <utility>

#include "server/rooms/betting/betting_pauses.h"

namespace skarnel::server {
namespace {

int RequireItemIndex(const protocol::Object& data) {
  const int index = data.RequireInt("index");
  Require(index >= 0 && index <= 999, "An index is 0 to 999");
  return index;
}

}  // namespace

BettingTable::BettingTable(TableSetup setup) : Table(std::move(setup), BettingHand::kSeats) {}

void BettingTable::OnJoined(Player& player) {
  // Read before any bots are invited, because they change the count. The joining player is already
  // in Players().
  const bool isNewTable = Players().size() == 1;
  if (isNewTable) {
    while (std::ssize(Players()) < m_wantedPlayers) InviteBot();
    NextStep(betting_pauses::kBeforeFirstHand, [this] { StartHand(); });
  }
  Welcome(player);
  AnnounceArrival(player);
}

void BettingTable::OnLeft(Player& player) {
  const int seat = player.Seat();
  // Vacating comes first, so that CountIn below no longer includes the leaver.
  m_hand.Vacate(seat);
  if (seat == m_winner) m_winner = -1;
  Broadcast(Event(Wire::ON_PLAYER_LEFT).Put("pos", seat).Put("left", !m_isDismissing));

  if (!IsHandRunning()) return;
  // Checked before the phases: with one player left there is nothing more to play, whoever's turn
  // it was.
  if (m_hand.CountIn() == 1) {
    EndHand();
  } else if (m_phase == Phase::kTurn && seat == m_turn) {
    m_phase = Phase::kPause;
    NextStep(betting_pauses::kAfterTurn, [this] { PassTurn(); });
  } else if (m_phase == Phase::kSideShowAsked && (seat == m_turn || seat == m_asked)) {
    // Either side leaving counts as a refusal, because the vacated seat has no cards left to
    // compare.
    AnswerSideShow(false);
  }
}

void BettingTable::OnChipsAdded(Player& player) { Broadcast(Event(Wire::ON_CHIPS_CHANGED, player)); }

void BettingTable::OnCommand(Player& player, int command, const protocol::Object& data) {
  switch (command) {
    case Wire::SEE:
      // Needs a running hand and cards, but not the turn: a player may look while others are
      // moving.
      Require(IsHandRunning() && m_hand.At(player.Seat()).IsDealt(), "You have no cards");
      return See(player);
    case Wire::BET:
    case Wire::PACK:
    case Wire::SHOW:
    case Wire::SIDE_SHOW: return OnMove(player, command, data);
    case Wire::ANSWER_SIDE_SHOW:
      Require(m_phase == Phase::kSideShowAsked && m_asked == player.Seat(), "Nobody has asked you for a side show");
      return AnswerSideShow(data.RequireInt("accept") != 0);
    // Tips, emojis and gifts are not tied here to a turn or a running hand.
    case Wire::TIP: return Tip(player);
    case Wire::EMOJI: return SendEmoji(player, RequireItemIndex(data));
    case Wire::GIFT: return SendGift(player, RequireItemIndex(data), data.RequireInt("to"));
    default: throw Refused("Unknown command");
  }
}

void BettingTable::OnMove(Player& player, int command, const protocol::Object& data) {
  Require(IsTurnOf(player), "It is not your turn");
  // Packing costs nothing, so it is settled before any bet is read.
  if (command == Wire::PACK) return Pack(player);

  // A bet must name its amount. A show or side show may leave it out and then pays what is owed.
  const int chips = command == Wire::BET ? data.RequireInt("bet") : data.GetInt("bet", m_hand.Owed(m_turn));
  // At a stake of 150, a blind player may put in 150 or 300, a seen one 300 or 600.
  Require(m_hand.IsLegalBet(m_turn, chips), "A bet is what you owe, or twice that within the limit");
  if (command == Wire::BET) return Bet(player, chips);
  // With two players left, a side show request also ends up here, as a show.
  if (m_hand.CountIn() == 2) return Show(player, chips);

  Require(command == Wire::SIDE_SHOW, "A show is between the last two players");
  Require(m_hand.CanAskSideShow(m_turn), "A side show is between two seen players");
  AskSideShow(player, chips);
}

void BettingTable::Tip(Player& player) {
  Charge(player, Wire::kTipChips);
  Broadcast(Event(Wire::ON_TIP, player));
}

void BettingTable::SendEmoji(const Player& player, int index) {
  Broadcast(Event(Wire::ON_EMOJI, player).Put("index", index));
}

void BettingTable::SendGift(const Player& player, int index, int receiverLocalId) {
  // Looked up before anything is broadcast, so a gift to someone who has just left is refused.
  const Player* receiver = FindByLocalId(receiverLocalId);
  Require(receiver != nullptr, "That player is not at your table");
  Broadcast(Event(Wire::ON_GIFT, player).Put("receiver", Describe(*receiver)).Put("index", index));
}

}  // namespace skarnel::server
