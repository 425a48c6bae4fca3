/*
 * Keeps the betting table in company and plays its bots. RefreshSeats runs before a hand,
 * dismisses those who cannot pay for one and tops the table up with bots. PlayForBot turns a
 * chosen move into the matching step of the hand, and LetBotsReact adds delayed emojis and tips
 * once a hand is won.
 */
#include "server/rooms/betting/betting_bot.h"
#include "server/rooms/betting/betting_table.h"

namespace skarnel::server {

void BettingTable::RefreshSeats() {
  // Never all five, so that a friend can sit down.
  if (m_dealer >= 0 && Random().OneIn(4)) m_wantedPlayers = Random().AnyOf(std::vector{2, 3, 4, 4, 4});

  m_isDismissing = true;
  DismissThoseBelow(kLeastChips);
  m_isDismissing = false;
  // Dismissing can close the table, and a closed one must get no bots.
  if (IsClosed()) return;

  DismissSpareBots(m_wantedPlayers);
  while (std::ssize(Players()) < m_wantedPlayers) AnnounceArrival(InviteBot());
}

// Chips come in steps of 50 from 40000 up, so index 10 gives 40500.
Player& BettingTable::InviteBot() { return AddBot(40000 + 50 * Random().Index(2400)); }

void BettingTable::PlayForBot() {
  using betting_bot::Move;
  Player& bot = *At(m_turn);
  // Read before the move, since paying changes what the hand asks for. With 200 owed a raise pays
  // 400, while a show or a side show costs the plain 200.
  const int owed = m_hand.Owed(m_turn);
  switch (betting_bot::ChooseMove(m_hand, m_turn, bot.Chips(), Random())) {
    case Move::kSee: return See(bot);
    case Move::kPack: return Pack(bot);
    case Move::kBet: return Bet(bot, owed);
    case Move::kRaise: return Bet(bot, 2 * owed);
    case Move::kShow: return Show(bot, owed);
    case Move::kSideShow: return AskSideShow(bot, owed);
  }
}

void BettingTable::LetBotsReact(int winner) {
  // Numbers of the emoji catalogue.
  const std::vector glad = {1, 2, 3, 5, 11};
  const std::vector sorry = {6, 7, 8, 9, 12};
  for (const Player* player : Players()) {
    if (!player->IsBot()) continue;
    const bool hasWon = player->Seat() == winner;
    // A winning bot tips one time in four. The emoji's one in three applies to the other three
    // quarters, so it also comes to a quarter, and half the time nothing happens.
    if (hasWon && Random().OneIn(4)) {
      // Once the pot has reached it. It has at least the two boots.
      After(4.5, *player, [this](Player& bot) { Tip(bot); });
    } else if (Random().OneIn(hasWon ? 3 : 8)) {
      const int index = Random().AnyOf(hasWon ? glad : sorry);
      After(Random().Between(1.5, 4), *player, [this, index](Player& bot) { SendEmoji(bot, index); });
    }
  }
}

}  // namespace skarnel::server
