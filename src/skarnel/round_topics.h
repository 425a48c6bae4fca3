/*
 * Gives the broker topics for the start, completed bidding and end of a numbered round, so that
 * publishers need no case for each round.
 */
#pragma once

#include <array>

#include "foundation/broker/messages.h"

namespace skarnel {

struct RoundTopics {
  const char* started = "";
  const char* bidComplete = "";
  const char* end = "";
};

// Empty topics for any round but 1 to 5.
constexpr RoundTopics TopicsOfRound(int round) {
  using namespace Messages;
  constexpr std::array<RoundTopics, 5> kTopics = {{
      {Round1_Started, Round1_BidComplete, Round1_End},
      {Round2_Started, Round2_BidComplete, Round2_End},
      {Round3_Started, Round3_BidComplete, Round3_End},
      {Round4_Started, Round4_BidComplete, Round4_End},
      {Round5_Started, Round5_BidComplete, Round5_End},
  }};
  // Rounds count from 1: round 3 reads entry 2, while 0, 6 and the score board's -1 get the
  // default.
  return round >= 1 && round <= std::ssize(kTopics) ? kTopics[round - 1] : RoundTopics();
}

}  // namespace skarnel
