/*
 * Runs a hand from the boots to the payout as a chain of delayed steps. PassTurn picks the next
 * seat and StartTurn waits for its move; a move pays or packs, ends the turn and schedules what
 * follows, until EndHand pays the winner and schedules the next hand. The steps share m_phase,
 * m_turn and m_asked. A new NextStep has to take the place of the pending one, or a player who has
 * bet would still be packed by the turn's timeout.
 */
#include "server/rooms/betting/betting_bot.h"
#include "server/rooms/betting/betting_pauses.h"
#include "server/rooms/betting/betting_table.h"

namespace skarnel::server {

namespace pauses = betting_pauses;

void BettingTable::StartHand() {
  RefreshSeats();
  if (IsClosed()) return;

  std::vector<int> seats;
  for (Player* player : Players()) {
    Stake(*player, BettingHand::kBoot);
    seats.push_back(player->Seat());
  }
  m_hand = BettingHand(seats, Random().ShuffledDeck());
  // The new hand must exist by now, because the next dealer is the first of its seats after the
  // old one. Only the table's first hand draws the dealer at random.
  m_dealer = m_dealer < 0 ? Random().AnyOf(seats) : m_hand.InAfter(m_dealer).front();
  // The dealer stands in as the last to act, so PassTurn gives the first turn to the seat after
  // it.
  m_turn = m_dealer;
  m_winner = -1;
  m_phase = Phase::kDealing;
  Broadcast(Event(Wire::ON_GAME_STARTED));
  NextStep(pauses::kDeal, [this] { PassTurn(); });
}

void BettingTable::PassTurn() {
  // From here on the hand no longer counts as dealing, so EndHand can report isDealing only for a
  // hand that ends before its first turn is passed.
  m_phase = Phase::kPause;
  if (m_hand.IsAtPotLimit()) return EndHand();
  m_turn = m_hand.InAfter(m_turn).front();
  // Done before the turn opens, so the price that StartTurn broadcasts is already that of a seat
  // that has seen its cards.
  if (m_hand.MustSee(m_turn)) Reveal(*At(m_turn));
  StartTurn();
}

void BettingTable::StartTurn() {
  m_phase = Phase::kTurn;
  Broadcast(Event(Wire::ON_PLAY_TURN));
  // A bot that chooses to see its cards comes through here again by way of See, and then chooses a
  // second time. A person who lets the time run out is packed.
  if (At(m_turn)->IsBot()) {
    NextStep(Random().Between(0.9, 2.4), [this] { PlayForBot(); });
  } else {
    NextStep(pauses::kTurn, [this] { Pack(*At(m_turn)); });
  }
}

void BettingTable::See(const Player& player) {
  if (m_hand.At(player.Seat()).hasSeen) return;
  Reveal(player);
  // The price and the moves on offer have changed, and a client sets its buttons only when a turn starts.
  if (IsTurnOf(player)) StartTurn();
}

void BettingTable::Reveal(const Player& player) {
  m_hand.See(player.Seat());
  // The cards go to their owner alone. The others get only the changed status, and not even that
  // when the seat is already out of the hand.
  Send(player, Event(Wire::ON_SEE_CARDS).Put("player", Describe(player, true)));
  if (m_hand.At(player.Seat()).IsIn()) Broadcast(Event(Wire::ON_STATE_UPDATE, player));
}

void BettingTable::Pack(const Player& player) {
  m_hand.Pack(player.Seat());
  Broadcast(Event(Wire::ON_STATE_UPDATE, player));
  EndTurn(player, 0);
  GoOnAfterPack(pauses::kAfterTurn);
}

void BettingTable::GoOnAfterPack(double pause) {
  // The last player is paid at once: were he to leave during a pause, the pot would be nobody's.
  if (m_hand.CountIn() == 1) return EndHand();
  NextStep(pause, [this] { PassTurn(); });
}

void BettingTable::Bet(Player& player, int chips) {
  Pay(player, chips);
  NextStep(pauses::kAfterTurn, [this] { PassTurn(); });
}

void BettingTable::Show(Player& player, int chips) {
  Pay(player, chips);
  // m_turn stays with the one who paid for the show, which puts that seat last in EndHand's
  // comparison.
  NextStep(pauses::kAfterTurn, [this] { EndHand(); });
}

void BettingTable::AskSideShow(Player& player, int chips) {
  // The price is paid before the answer is known, and a refusal gives nothing back.
  Pay(player, chips);
  m_asked = m_hand.LastToActBefore(m_turn);
  NextStep(pauses::kAfterTurn, [this] { OpenSideShow(); });
}

void BettingTable::Pay(Player& player, int chips) {
  // Stake takes the chips from the player and the hand counts them into its pot. Both need the
  // same amount, because EndHand pays out whatever the hand's pot says.
  Stake(player, chips);
  m_hand.Bet(player.Seat(), chips);
  EndTurn(player, chips);
}

void BettingTable::EndTurn(const Player& player, int paid) {
  // Described before the phase changes, so that playerTurn still names the one who has just acted.
  // The bet is replaced by what was paid, 0 for a pack, because by now the hand may ask for a
  // different price.
  const protocol::Object table = DescribeTable().Put("bet", paid);
  m_phase = Phase::kPause;
  Broadcast({{"action", Wire::ON_END_TURN}, {"table", table}, {"player", Describe(player)}});
}

void BettingTable::OpenSideShow() {
  // The payment may have reached the pot limit, or one of the two may have dropped out during the
  // pause. PassTurn then ends the hand or moves on as after a plain bet.
  if (m_hand.IsAtPotLimit() || !m_hand.At(m_turn).IsIn() || !m_hand.At(m_asked).IsIn()) return PassTurn();
  m_phase = Phase::kSideShowAsked;
  Broadcast(Event(Wire::ON_SIDE_SHOW_REQUEST));
  if (At(m_asked)->IsBot()) {
    NextStep(Random().Between(1.5, 3),
             [this] { AnswerSideShow(betting_bot::AcceptsSideShow(m_hand, m_asked, Random())); });
  } else {
    // No answer in time counts as a refusal.
    NextStep(pauses::kTurn, [this] { AnswerSideShow(false); });
  }
}

void BettingTable::AnswerSideShow(bool isAccepted) {
  m_phase = Phase::kSideShowAnswered;
  std::vector<protocol::Object> players;
  if (isAccepted) {
    // An earlier seat in the list wins a tie, so with equal cards the asker loses.
    const int winner = m_hand.BestOf({m_asked, m_turn});
    for (const int seat : {m_turn, m_asked}) players.push_back(Describe(*At(seat)).Put("isWinner", seat == winner));
    const int loser = winner == m_turn ? m_asked : m_turn;
    NextStep(pauses::kVersusIntro, [this, loser] { PackLoser(loser); });
  } else {
    NextStep(pauses::kAfterRefusal, [this] { PassTurn(); });
  }
  Broadcast(Event(Wire::ON_SIDE_SHOW_RESPONSE).Put("players", players));
}

void BettingTable::PackLoser(int seat) {
  // The loser may have dropped out while the intro played. The seat is then not packed again, but
  // the hand still has to go on.
  if (m_hand.At(seat).IsIn()) {
    m_hand.Pack(seat);
    Broadcast(Event(Wire::ON_STATE_UPDATE, *At(seat)));
  }
  // m_turn is still the asker, so play continues after that seat whichever of the two has lost.
  GoOnAfterPack(pauses::kLoserPacks);
}

void BettingTable::EndHand() {
  // Whoever acted last comes last, and so loses a tie.
  const std::vector<int> left = m_hand.InAfter(m_turn);
  const int winner = m_hand.BestOf(left);
  // Has to be read before the phase is overwritten below.
  const bool wasDealing = m_phase == Phase::kDealing;
  m_winner = winner;
  m_phase = Phase::kBetweenHands;

  // Described before the payout, but told only once that is safely stored.
  protocol::Object table = DescribeTable(left.size() > 1 ? left : std::vector<int>());
  // The phase is already kBetweenHands, for which DescribeTable gives a pot of 0, so the real one
  // is put in here. Cards are shown only if at least two seats were left to compare; a sole
  // survivor's stay hidden.
  table.Put("pot", m_hand.Pot()).Put("isDealing", wasDealing);
  Settle({{winner, m_hand.Pot()}});
  Broadcast({{"action", Wire::ON_END_GAME}, {"table", table}});

  LetBotsReact(winner);
  NextStep(pauses::kBetweenHands, [this] { StartHand(); });
}

}  // namespace skarnel::server
