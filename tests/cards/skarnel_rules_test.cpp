/*
 * Checks the rules of the trick game one at a time: legal cards, the opponent's choice, the winner
 * of a trick, bids, points and the choice of a dealer. Whole rounds are then played through
 * PlayRound, which joins these rules and checks that they agree. Functions that choose cards
 * return positions in the hand, and Pick turns these into cards. Chance comes in through a
 * RandomIndex with a fixed seed, so a failure can be repeated.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>
#include <set>

#include "cards/deck.h"
#include "cards/scoring.h"
#include "cards/trick_rules.h"

namespace skarnel::cards {
namespace {

using testing::ElementsAre;

// The generator lives inside the function and moves on with each call. The result lies from 0 to
// count - 1, so count must be above zero.
RandomIndex Seeded(unsigned seed) {
  return [generator = std::mt19937(seed)](int count) mutable { return static_cast<int>(generator() % count); };
}

// The trick is listed in order of play and is empty for the seat that leads.
struct Case {
  const char* hand;
  const char* trick;
  const char* expected;
};

// A hand that holds the led suit must follow it, though not beat it: 3H is legal after QH. Without
// that suit it must play a spade that beats those in the trick, and if it has none, anything goes.
// In these last cases the positions come back in reverse order of the hand, which the expected
// texts include.
TEST(TrickRules, LegalCards) {
  const Case cases[] = {
      {"3H AS 2C", "", "3H AS 2C"},        {"3H AS KH", "QH", "3H KH"},         {"4S 9C KS", "QH", "KS 4S"},
      {"KS 4S 10S 2C", "QH 9S", "10S KS"}, {"4S 10S QC", "QH KS", "QC 10S 4S"}, {"2C 9D", "QH", "9D 2C"},
      {"2S AS 9D", "QS", "2S AS"},
  };
  for (const auto& [names, trick, expected] : cases) {
    const Cards hand = FromNames(names);
    EXPECT_EQ(ToNames(Pick(hand, LegalCards(hand, FromNames(trick)))), expected) << names << " after " << trick;
  }
}

// Following suit, the opponent plays its highest card if that wins and its lowest if not. Equal
// low cards are told apart by their place in the hand: 2C 9H 2D gives 2D, but 2C 2D 9H gives 2C.
TEST(TrickRules, EverythingThatTheOpponentMayChoose) {
  const Case cases[] = {
      {"4H 9C QS", "", "4H 9C QS"},   {"4H JH QH", "10H", "QH"},
      {"9H 4H QH", "10H AH", "4H"},   {"9H 4H QH", "10H 2S", "4H"},
      {"4S QS", "10S", "QS"},         {"JS 3S 2C", "2H QS 3H", "3S"},
      {"5S 8S KS", "2H 3H 4H", "KS"}, {"5S 8S KS 2C", "2H", "5S 8S KS"},
      {"5S 8S KS", "2H 6S 4H", "8S"}, {"5S 8S KS", "2H 6S", "8S KS"},
      {"2C 9H 2D", "5S", "2D"},       {"2C 2D 9H", "5S", "2C"},
  };
  const RandomIndex random = Seeded(1);
  for (const auto& [names, trick, expected] : cases) {
    const Cards hand = FromNames(names);
    std::set<std::size_t> chosen;
    // Repeats the choice to collect all its possible results. With three equally likely cards, the
    // chance that 50 draws leave one out is about 5 in a billion.
    for (int i = 0; i < 50; ++i) chosen.insert(OpponentChoice(hand, FromNames(trick), random));
    EXPECT_EQ(ToNames(Pick(hand, {chosen.begin(), chosen.end()})), expected) << names << " after " << trick;
  }
}

// The result counts from the card that was led, not from seat 0. The highest spade wins, or
// without spades the highest card of the led suit, so AC loses to 9D in a diamond trick.
TEST(TrickRules, Winner) {
  EXPECT_EQ(TrickWinner(FromNames("2H 3S AH 9S")), 3);
  EXPECT_EQ(TrickWinner(FromNames("2D AC 9D 4D")), 2);
  EXPECT_EQ(TrickWinner(FromNames("5S AH 2S AD")), 0);
}

TEST(Ordering, AHandIsShownBySuitFromHighToLow) {
  const Cards hand = FromNames("2S 3D AS 4C 2H KH");
  EXPECT_EQ(ToNames(Pick(hand, DisplayOrder(hand))), "KH 2H 4C 3D AS 2S");
}

// The two bids differ for the same strong hand, 10 against 8, and an opponent bids 1 even on a
// lone 2H.
TEST(Scoring, Bids) {
  EXPECT_EQ(BidEstimate(FromNames("AS KS 9S AH 10C")), 3);
  EXPECT_EQ(BidEstimate(FromNames("9S 8S 7S 6S 5S 4S")), 1);
  EXPECT_EQ(BidEstimate(FromNames("9S 8S 7S 6S 5S 9H")), 0);
  EXPECT_EQ(OpponentBid(FromNames("2H")), 1);
  const Cards strong = FromNames("AS AH AD AC KS KH KD KC QS QH QD QC JS");
  EXPECT_EQ(OpponentBid(strong), 10);
  EXPECT_EQ(SuggestedBid(strong), 8);
}

TEST(Scoring, PointsAndRanks) {
  // A bid that is met scores itself plus a tenth for each extra trick, 3 + 2 * 0.1. A missed one
  // loses the full bid.
  EXPECT_FLOAT_EQ(RoundPoints(3, 5), 3.2f);
  EXPECT_EQ(RoundPoints(3, 3), 3);
  EXPECT_EQ(RoundPoints(4, 3), -4);
  // Compared exactly, so float errors from the adding must not remain in the total.
  EXPECT_EQ(TotalPoints({3.1f, 2.2f, -4}), 1.3f);
  // A negative zero would be printed with a minus sign.
  EXPECT_FALSE(std::signbit(TotalPoints({3, -3})));
  // The equal sixes still get different places, with the later seat ahead.
  EXPECT_THAT(Ranking({5, 6, 6, 7}), ElementsAre(3, 2, 1, 0));
}

TEST(Deck, OneDealerCardIsASpade) {
  const RandomIndex random = Seeded(2);
  const Shuffler shuffle = [&](const Cards& cards) { return Shuffled(cards, random); };
  std::set<Positions> places;
  for (int i = 0; i < 50; ++i) {
    places.insert(OfSuit(DealerCards(OrderedDeck(), shuffle), kSpades));
    EXPECT_THAT(OfSuit(TutorialDealerCards(TutorialDeck(), shuffle), kSpades), ElementsAre(1));
  }
  // The spade must be able to reach all four places, while the tutorial keeps it at place 1.
  EXPECT_EQ(places, (std::set<Positions>{{0}, {1}, {2}, {3}}));
}

// The hands stay as they were before the first card was played, because bids are made on full
// hands.
struct Dealt {
  std::array<Cards, kSeats> hands;
  std::array<int, kSeats> tricks{};
};

// Deals from seat 2, plays a round with the cards that `choose` picks, and checks the first `checkedTricks` for
// legality. Gives the hands as dealt and the tricks that each seat took.
template <typename Choose>
void PlayRound(const Cards& deck, int checkedTricks, Choose choose, Dealt& dealt) {
  // The result leaves through a reference because ASSERT_THAT can be used only in a function that
  // returns void.
  dealt = {};
  int seat = 2;
  // The first card goes to seat 2, the next to seat 3, then seat 0, and so on around.
  for (std::size_t i = 0; i < deck.size(); ++i) dealt.hands[(seat + i) % kSeats].push_back(deck[i]);
  std::array<Cards, kSeats> hands = dealt.hands;

  Cards played;
  for (int number = 0; number < kTricksPerRound; ++number) {
    Cards trick;
    // After one card from each seat, `seat` is back at the one that led, which the step to the
    // winner below needs.
    for (; trick.size() < kSeats; seat = (seat + 1) % kSeats) {
      Cards& hand = hands[seat];
      const std::size_t choice = choose(seat, number, hand, trick);
      if (number < checkedTricks) {
        ASSERT_THAT(LegalCards(hand, trick), testing::Contains(choice)) << ToNames(hand) << " after " << ToNames(trick);
      }
      trick.push_back(hand.at(choice));
      hand.erase(hand.begin() + choice);
    }
    // If seat 2 led and the card at position 3 won, seat (2 + 3) % 4 = 1 takes the trick and leads
    // the next.
    seat = (seat + TrickWinner(trick)) % kSeats;
    ++dealt.tricks.at(seat);
    played.insert(played.end(), trick.begin(), trick.end());
  }
  EXPECT_TRUE(std::ranges::is_permutation(played, OrderedDeck()));
  EXPECT_EQ(std::accumulate(dealt.tricks.begin(), dealt.tricks.end(), 0), kTricksPerRound);
}

// Every seat bids as the computer does, and each game of five rounds is scored in exact tenths beside the floats.
TEST(Playout, RandomRoundsAreLegalUseEveryCardOnceAndScoreInTenths) {
  const RandomIndex random = Seeded(3);
  std::array<std::vector<float>, kSeats> points;
  std::array<int, kSeats> tenths{};
  for (int round = 1; round <= 500; ++round) {
    Dealt dealt;
    PlayRound(
        Shuffled(OrderedDeck(), random), kTricksPerRound,
        [&](int seat, int, const Cards& hand, const Cards& trick) {
          // Seat 0 plays any legal card, which brings about tricks that the opponents' own choices
          // would not.
          return seat == 0 ? RandomLegalCard(hand, trick, random).value() : OpponentChoice(hand, trick, random);
        },
        dealt);
    for (int seat = 0; seat < kSeats; ++seat) {
      const int bid = OpponentBid(dealt.hands.at(seat));
      const int won = dealt.tricks.at(seat);
      points.at(seat).push_back(RoundPoints(bid, won));
      // Bid 3 and won 5 gives 30 + 2 = 32 tenths; bid 4 and won 3 gives -40.
      tenths.at(seat) += won >= bid ? 10 * bid + won - bid : -10 * bid;
    }
    if (round % kRoundsPerGame != 0) continue;
    for (int seat = 0; seat < kSeats; ++seat) {
      // Whole tenths carry no rounding error, so the float total must equal them exactly.
      ASSERT_EQ(TotalPoints(points.at(seat)), static_cast<float>(tenths.at(seat)) / 10) << "game " << round / 5;
      points.at(seat).clear();
      tenths.at(seat) = 0;
    }
  }
}

TEST(Playout, TheTutorialsSevenTricksKeepTheRules) {
  Dealt dealt;
  PlayRound(
      TutorialDeck(), 7,
      [](int seat, int number, const Cards& hand, const Cards&) {
        // The script gets the hand as first dealt and the trick's number, and finds that card's
        // place in the hand that is left. Past the seventh trick the script still plays, but
        // legality is no longer checked.
        return ScriptedCard(hand, TutorialHand(seat), number).value();
      },
      dealt);
}

}  // namespace
}  // namespace skarnel::cards
