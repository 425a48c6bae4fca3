/*
 * Moves chips between account and stake. A stake is a number beside the account until Settle,
 * Charge or ForfeitStake changes the account itself, on disk before in memory.
 */
#include <algorithm>
#include <stdexcept>

#include "server/rooms/table.h"

namespace skarnel::server {
namespace {

void RequireCovered(const Player& player, int chips) {
  Require(chips >= 0, "An amount cannot be negative");
  Require(chips <= player.Chips(), "Not enough chips");
}

Account AfterHand(const User& user, std::int64_t payout) {
  if (payout < 0) throw std::logic_error("a payout cannot be negative");
  Account account = user.account;
  // Chips() leaves out the stake: with 1000 in the account and 200 staked, a payout of 400 gives
  // 800 + 400 = 1200, a win of 200. The minimum is taken in 64 bits, so the cast fits and the
  // total stops at kMaxChips.
  account.chips = user.Chips() + static_cast<int>(std::min<std::int64_t>(payout, kMaxChips - user.Chips()));
  account.highestChips = std::max(account.highestChips, account.chips);
  account.bestWin = std::max(account.bestWin, account.chips - user.account.chips);
  return account;
}

// The disk first, so that a failure leaves the user as he was.
void Deduct(Accounts& accounts, User& user, int chips) {
  Account account = user.account;
  account.chips -= chips;
  // Bots have no outbox and are not saved, and an amount of 0 needs no write.
  if (user.outbox != nullptr && chips > 0) accounts.Save({account});
  user.account = account;
}

}  // namespace

void Table::Stake(Player& player, int chips) {
  RequireCovered(player, chips);
  player.m_user->staked += chips;
}

void Table::ReturnStake(Player& player) { player.m_user->staked = 0; }

void Table::Settle(const std::map<int, std::int64_t>& payoutBySeat) {
  const std::vector<Player*> players = Players();
  std::vector<Account> settled;
  std::vector<Account> toSave;
  for (const Player* player : players) {
    const auto payout = payoutBySeat.find(player->Seat());
    settled.push_back(AfterHand(*player->m_user, payout != payoutBySeat.end() ? payout->second : 0));
    if (!player->IsBot() && settled.back().chips != player->m_user->account.chips) toSave.push_back(settled.back());
  }
  // Nobody has been changed up to here, so a negative payout or a failed save leaves all accounts
  // and stakes as they were.
  m_services.accounts.Save(toSave);
  for (std::size_t i = 0; i < players.size(); ++i) {
    players[i]->m_user->account = settled[i];
    players[i]->m_user->staked = 0;
  }
}

void Table::Charge(Player& player, int chips) {
  RequireCovered(player, chips);
  Deduct(m_services.accounts, *player.m_user, chips);
}

void Table::ForfeitStake(User& user) {
  Deduct(m_services.accounts, user, user.staked);
  user.staked = 0;
}

}  // namespace skarnel::server
