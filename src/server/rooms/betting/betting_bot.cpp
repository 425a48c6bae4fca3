/*
 * Picks a bot's move from the bets, chance and, once seen, its own cards. ChooseMove packs if the
 * chips fall short, then leaves the choice to PlayBlind, which never reads the cards, or to
 * PlaySeen, which sets their strength against the size of the pot.
 */
#include "server/rooms/betting/betting_bot.h"

#include <algorithm>
#include <cmath>

namespace skarnel::server::betting_bot {
namespace {

// About the share of all hands that these cards beat.
double Strength(cards::Cards hand) {
  using Engine = cards::CardEngineTeenPatti;
  const Engine::WinnerIndex rating = Engine::getWinner(hand);
  switch (rating.level) {
    // The cube keeps middling cards low: a value of 8.5 gives about 0.09, while 14.5 reaches 0.74,
    // where pairs begin.
    case Engine::kHighCard: return 0.74 * std::pow((rating.value - 2.5) / 12, 3);
    case Engine::kPair: return 0.74 + 0.17 * (hand[1].value - 2) / 12;
    case Engine::kColor: return 0.94;
    case Engine::kSequence: return 0.98;
    default: return 0.998;
  }
}

Move PlayBlind(const BettingHand& hand, int seat, bool canRaise, Chance& chance) {
  const bool isGettingDear = hand.Stake() >= 8 * BettingHand::kBoot;
  if (isGettingDear || chance.OneIn(hand.At(seat).blindBets == 0 ? 3 : 2)) return Move::kSee;
  return canRaise && chance.OneIn(6) ? Move::kRaise : Move::kBet;
}

Move PlaySeen(const BettingHand& hand, int seat, bool canRaise, Chance& chance) {
  // The more the others have put in, the better their cards are likely to be: 0 at the start, 1 at the pot limit.
  const double heat = std::log(hand.Pot() / 300.0) / std::log(BettingHand::kPotLimit / 300.0);
  // The bar rises from 0.1 at a pot of 300 to 0.9 at the limit. The scale is logarithmic, so a pot
  // of about 3,873 is already halfway, at 0.5.
  const double margin = Strength(hand.At(seat).cards) - (0.1 + 0.8 * heat) + chance.Between(-0.12, 0.12);
  const bool isHeadsUp = hand.CountIn() == 2;

  if (margin < 0 && chance.OneIn(8)) return canRaise && chance.OneIn(2) ? Move::kRaise : Move::kBet;  // A bluff.
  // Against a single opponent the bot holds on with weaker cards, since it can still end the hand
  // with a show.
  if (margin < (isHeadsUp ? -0.3 : -0.1)) return Move::kPack;
  if (margin > 0.3) return canRaise && chance.OneIn(2) ? Move::kRaise : Move::kBet;
  if (isHeadsUp && (margin < 0.1 || chance.OneIn(2))) return Move::kShow;
  return hand.CanAskSideShow(seat) && chance.OneIn(2) ? Move::kSideShow : Move::kBet;
}

}  // namespace

Move ChooseMove(const BettingHand& hand, int seat, int chips, Chance& chance) {
  if (chips < hand.Owed(seat)) return Move::kPack;
  // Raising costs twice what is owed, so a bot that owes 300 needs 600 chips. The other paid moves
  // cost just what is owed, which the check above covers.
  const bool canRaise = hand.CanRaise(seat) && chips >= 2 * hand.Owed(seat);
  return hand.At(seat).hasSeen ? PlaySeen(hand, seat, canRaise, chance) : PlayBlind(hand, seat, canRaise, chance);
}

bool AcceptsSideShow(const BettingHand& hand, int seat, Chance& chance) {
  return Strength(hand.At(seat).cards) > 0.5 ? !chance.OneIn(4) : chance.OneIn(2);
}

}  // namespace skarnel::server::betting_bot
