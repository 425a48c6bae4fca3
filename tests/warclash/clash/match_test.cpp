/*
 * Plays whole Clash matches towards a chosen ending and checks each number shown on the way.
 * Rehearse plays once to learn the cards, PlanFor searches for choices that give the wanted
 * ending, and the fixture then plays that plan in a second Duel. The expected values come from the
 * same rules in cards, applied to the plan. This works because both matches are dealt alike. The
 * order is play, rounds, finale, pay-out and then leaving or a second match.
 */
#include <algorithm>
#include <array>
#include <random>

#include "cards/clash_rules.h"
#include "foundation/util/util.h"
#include "warclash/clash/duel.h"

namespace skarnel::test {
namespace {

using cards::ClashOutcome;
using cards::ClashScore;

// In every match here, both players fill their slots in order.
struct Deal {
  cards::Cards centre;
  // Indexed by turn, each entry holding the four cards offered then.
  std::array<cards::Cards, 6> mine, theirs;
};

struct Plan {
  // For each turn, the index from 0 to 3 of the card to play from that offer.
  std::array<int, 6> mine{}, theirs{};
  std::array<cards::ClashRound, 3> rounds;
  ClashScore score;
};

// The same seed deals the same cards, whatever is played.
Deal Rehearse() {
  Duel duel;
  duel.RivalJoins();
  Deal deal;
  for (int turn = 0; turn < 6; ++turn) {
    duel.WaitForHand();
    // The hand has to be read before the drop below takes a card out of it.
    for (int i = 0; i < 4; ++i) deal.mine[turn].push_back(duel.CardOf(Duel::HandCard(i)));
    deal.theirs[turn] = duel.RivalOffer();
    duel.Drop(0, Duel::Slot(turn));
    duel.RivalPlaces(0, turn);
  }
  for (const char* place : {"C_0/Card", "C_1/Card", "C_2/Card"}) deal.centre.push_back(duel.CardOf(place));
  return deal;
}

Plan PlanFor(const Deal& deal, bool (*isWanted)(const ClashScore&)) {
  // The fixed seed makes the search find the same plan on each run.
  std::mt19937 chance(1);
  for (int attempt = 0; attempt < 20000; ++attempt) {
    Plan plan;
    for (int& choice : plan.mine) choice = static_cast<int>(chance() % 4);
    for (int& choice : plan.theirs) choice = static_cast<int>(chance() % 4);
    for (int r = 0; r < 3; ++r) {
      // Round r joins the centre card r with slots r and r + 3. Round 1, for example, uses the
      // cards of turns 1 and 4.
      plan.rounds[r] = cards::JudgeClashRound(
          {deal.centre[r], deal.mine[r][plan.mine[r]], deal.mine[r + 3][plan.mine[r + 3]]},
          {deal.centre[r], deal.theirs[r][plan.theirs[r]], deal.theirs[r + 3][plan.theirs[r + 3]]});
    }
    plan.score = cards::ScoreClash(plan.rounds, 500);
    if (isWanted(plan.score)) return plan;
  }
  // Giving up with an exception fails the test instead of searching on when no drawn plan fits the
  // deal.
  throw std::runtime_error("this deal cannot end that way");
}

struct Ending {
  const char* name;
  bool (*isWanted)(const ClashScore&);
};

// GoogleTest prints parameters through this, and the suite below uses the output as the name of
// each test.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class ClashMatch : public ::testing::TestWithParam<Ending> {
 protected:
  void Shot(const char* moment) { player.Shot(fmt::format("clash-{}-{}", GetParam().name, moment)); }

  void Play() {
    duel.RivalJoins();
    player.Wait(1);
    EXPECT_EQ(player.TextOf("lbl_RedName"), Duel::kRivalName);
    Shot("0-versus");
    for (int turn = 0; turn < 6; ++turn) {
      duel.WaitForHand();
      if (turn == 4) Shot("1-board");
      duel.RivalPlaces(plan.theirs[turn], turn);
      duel.Drop(plan.mine[turn], Duel::Slot(turn));
      // The rival's rows are swapped on screen: his slot 0 shows at T_3 and his slot 4 at T_1. The
      // check also proves that this deal matches the rehearsed one.
      EXPECT_EQ(duel.CardOf(fmt::format("T_{}/Card", (turn + 3) % 6)), deal.theirs[turn][plan.theirs[turn]]);
    }
    EXPECT_GT(duel.At("T_3").y, duel.At("T_0").y) << "the rival's first row lies beside the centre";
  }

  void WatchRound(int round) {
    const auto expectPoints = [&](cards::ClashPoints points) {
      using ::testing::EndsWith;
      // The label starts with the hand's name. The leading space keeps 12 from passing for 2.
      EXPECT_THAT(player.TextOf(fmt::format("lbl_BottomPoints_{}", round)), EndsWith(fmt::format(" {}", points.mine)));
      EXPECT_THAT(player.TextOf(fmt::format("lbl_TopPoints_{}", round)), EndsWith(fmt::format(" {}", points.theirs)));
    };
    player.WaitFor(fmt::format("lbl_BottomPoints_{}", round));
    expectPoints(plan.rounds[round].points);
    ExpectFramed(fmt::format("ResultBracketWin_{}", round), plan.rounds[round].outcome);
    player.Wait(0.2);
    if (round == 2) Shot("2-round");
    player.Wait(0.4);
    // The labels first show the points of the hands alone, then 0.6 seconds later the round as
    // ScoreClash settled it.
    expectPoints(plan.score.rounds[round]);
  }

  void ExpectFramed(const std::string& bracket, ClashOutcome outcome) {
    // A tie has no bracket, so the position is checked just for a decided round.
    ASSERT_EQ(player.Sees(bracket), outcome != ClashOutcome::kTied);
    if (outcome == ClashOutcome::kTied) return;
    // y grows downwards and the player's half is at the bottom, so a bracket below the centre
    // means that he won.
    EXPECT_EQ(duel.At(bracket).y > duel.At("C_1/Card").y, outcome == ClashOutcome::kWon);
  }

  void WatchFinale() {
    const auto expectPoints = [&](cards::ClashPoints points) {
      EXPECT_EQ(player.TextOf("Finale_lbl_BottomPoints"), fmt::format("SCORE +{}", points.mine));
      EXPECT_EQ(player.TextOf("Finale_lbl_TopPoints"), fmt::format("SCORE +{}", points.theirs));
    };
    const ClashScore& score = plan.score;
    player.WaitFor("Finale_lbl_BottomPoints");
    // The same labels change twice: first the sum, then the total, and last the bare net score,
    // each after its own wait.
    expectPoints(score.sum);
    ExpectFramed("Finale_ResultBracketWin",
                 score.net == 0 ? ClashOutcome::kTied : (score.net > 0 ? ClashOutcome::kWon : ClashOutcome::kLost));
    // The label shows for a perfect match on either side.
    EXPECT_EQ(player.Sees("lbl_PerfectWin"), score.perfect != ClashOutcome::kTied);
    Shot("3-finale");
    player.Wait(1.1);
    expectPoints(score.total);
    player.Wait(1.6);
    EXPECT_EQ(player.TextOf("Finale_lbl_BottomPoints"), std::to_string(score.net));
  }

  void WatchPayOut() {
    const int prize = plan.score.prize;
    player.Wait(1.2);
    // The sign of the prize decides which seat the chips go to. A prize of 0 sends them to
    // neither.
    EXPECT_EQ(player.Sees("OpponentSeat/Chip"), prize < 0);
    EXPECT_EQ(player.Sees("PlayerSeat/Chip"), prize > 0);
    EXPECT_EQ(player.TextOf("lbl_Prize"), prize > 0 ? Reward(prize) : "");
    Shot("4-prize");

    player.WaitFor("Continue", 2);
    EXPECT_EQ(player.TextOf("You/lbl_RewardPoint"), Reward(prize));
    EXPECT_EQ(player.TextOf("Opponent/lbl_RewardPoint"), Reward(-prize));
    EXPECT_EQ(player.TextOf("You/lbl_ScorePoint"), fmt::format("Score : {}", plan.score.net));
    EXPECT_EQ(player.TextOf("Opponent/lbl_ScorePoint"), fmt::format("Score : {}", -plan.score.net));
    EXPECT_EQ(player.Sees("You/Rabbin"), prize > 0);
    EXPECT_EQ(player.Sees("Opponent/Rabbin"), prize < 0);
    EXPECT_EQ(player.SpriteOf("You/RewardBg") == "winner ranking ribbon", prize > 0);
    player.Wait(1.2);
    // The countdown has dropped to 9 in the 1.2 seconds since the button appeared.
    EXPECT_EQ(player.TextOf("lbl_Timer"), "9");
    Shot("5-end");
  }

  void ContinueIntoASecondMatch() {
    player.Tap("Continue");
    EXPECT_FALSE(player.Sees("Exit"));
    duel.WaitForHand();
    EXPECT_EQ(duel.Slots(), "......");
    EXPECT_EQ(player.TextOf("lbl_TotalBet"), "1,000");
    // The second match starts from the 100000 chips as changed by the first prize, and the score
    // is carried over too.
    EXPECT_EQ(player.TextOf("PlayerSeat/lbl_PlayerPot"), Util::GetChipInString(100000 + plan.score.prize));
    EXPECT_EQ(player.TextOf("PlayerSeat/lbl_Score"), fmt::format("Score : {}", plan.score.net));
    duel.Drop(0, Duel::Slot(3));
    EXPECT_EQ(duel.rival->Last(804).GetInt("index"), 3);
  }

  // Just gains get a sign here. For losses the minus comes from the number itself.
  static std::string Reward(int chips) { return (chips > 0 ? "+" : "") + Util::GetChipInString(chips); }

  // The order of these members matters: the rehearsal ends before the real duel is built, the plan
  // needs the deal, and player refers into duel.
  const Deal deal = Rehearse();
  const Plan plan = PlanFor(deal, GetParam().isWanted);
  Duel duel;
  Player& player = duel.player;
};

TEST_P(ClashMatch, IsScoredStepByStepAndPaidAsShown) {
  Play();
  for (int round = 0; round < 3; ++round) WatchRound(round);
  WatchFinale();
  WatchPayOut();
  // A loss takes the way through a second match and leaves it by the back button. The other
  // endings leave from the result card.
  if (plan.score.net < 0) {
    ContinueIntoASecondMatch();
    player.Tap("BackButton");
    player.Tap("Yes");
  } else {
    player.Tap("Exit");
  }

  player.WaitForScene(scenes::kMain);
  player.Wait(1);
  // The rival's last 801 carries the player's pot as the server holds it, which must agree with
  // both the plan and the home screen.
  const int onServer = duel.rival->Last(801).GetObject("player").GetInt("pot");
  EXPECT_EQ(onServer, 100000 + plan.score.prize);
  EXPECT_EQ(player.TextOf("lbl_ChipsCount"), Util::GetChipInString(onServer));
}

// Win and Loss exclude a perfect match, so that the Perfect case alone covers it. The lambdas
// capture nothing and so convert to plain function pointers.
const Ending kEndings[] = {
    {"Win", [](const ClashScore& score) { return score.net > 3 && score.perfect == ClashOutcome::kTied; }},
    {"Loss", [](const ClashScore& score) { return score.net < 0 && score.perfect == ClashOutcome::kTied; }},
    {"Draw", [](const ClashScore& score) { return score.net == 0; }},
    {"Perfect", [](const ClashScore& score) { return score.perfect == ClashOutcome::kWon; }},
};
INSTANTIATE_TEST_SUITE_P(Endings, ClashMatch, ::testing::ValuesIn(kEndings), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace skarnel::test
