/*
 * Works out a client's profile update on a copy of the account, saves that copy and only then puts
 * it in memory, so a refusal on the way leaves the balance alone. A purchase may come as two
 * messages, the chips first and the price second. m_ordered carries the pack from one to the
 * other, and a timer drops it if the price does not follow.
 */
#include "server/accounts/profile_desk.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "server/plain_text.h"
#include "server/refused.h"

namespace skarnel::server {
namespace {

constexpr std::size_t kMaxNameLength = 16;
constexpr int kBonusChips = 1000;
constexpr double kBonusSeconds = 59;
constexpr double kPriceSeconds = 5;

std::optional<protocol::ChipPack> PackOf(std::optional<int> chips) {
  const auto pack = std::ranges::find(protocol::kChipPacks, chips.value_or(0), &protocol::ChipPack::chips);
  if (pack == protocol::kChipPacks.end()) return std::nullopt;
  return *pack;
}

void AddChips(Account& account, int chips) {
  // Written as a subtraction so that a sum beyond the limit is never formed, which could overflow
  // an int.
  Require(account.chips <= kMaxChips - chips, "Too many chips");
  account.chips += chips;
  account.highestChips = std::max(account.highestChips, account.chips);
}

void Buy(Account& account, std::optional<protocol::ChipPack> pack, int goldChange) {
  // The change arrives as a negative number: a pack priced 20 needs exactly -20.
  Require(pack && goldChange == -pack->price, "Diamonds only pay for a pack, at its price");
  Require(account.gold >= pack->price, "Not enough diamonds");
  AddChips(account, pack->chips);
  account.gold -= pack->price;
}

}  // namespace

void ProfileDesk::Update(const protocol::Object& data) {
  // The old timer must go first, or it could clear an order placed below. Any update uses up the
  // waiting order, even one that only changes the name.
  m_timers.CancelAll();
  const std::optional<protocol::ChipPack> earlierOrder = std::exchange(m_ordered, std::nullopt);
  try {
    const std::optional<protocol::ChipPack> order = PackOf(data.FindInt("pot"));
    // A pack named in this message wins over the one that was waiting.
    const Account updated = Updated(data, order ? order : earlierOrder);
    // If saving throws, the account in memory has not changed yet and still matches the disk.
    m_services.accounts.Save({updated});
    m_user.account = updated;
    // No chips have been credited at this point; that happens in Buy once the price arrives. With
    // both halves in one message, Updated has already bought the pack.
    if (order && !data.Has("gold")) return AwaitPrice(*order);
  } catch (...) {
    m_user.SendProfile();
    throw;
  }
  m_user.SendProfile();
}

Account ProfileDesk::Updated(const protocol::Object& data, std::optional<protocol::ChipPack> ordered) const {
  Account account = m_user.account;
  if (const std::optional<std::string> name = data.FindText("name")) {
    Require(IsPlainText(*name, kMaxNameLength), "A name has 1 to 16 characters and no control character");
    account.name = *name;
    account.named = true;
  }
  if (const std::optional<int> avatar = data.FindInt("avatarIndex")) {
    Require(*avatar >= -1 && *avatar <= kLastAvatar, "No such avatar");
    account.avatar = *avatar;
  }
  // The amount of a pack is passed over here, because Buy credits it together with the price. Any
  // other amount has to be the bonus.
  if (const std::optional<int> chips = data.FindInt("pot"); chips && !PackOf(chips)) {
    Require(*chips == kBonusChips, "Chips come only from a pack or the bonus");
    AddBonus(account);
  }
  if (const std::optional<int> gold = data.FindInt("gold")) Buy(account, ordered, *gold);
  return account;
}

void ProfileDesk::AddBonus(Account& account) const {
  // The distance, so that a clock that was set back does not withhold the bonus until it has caught up.
  const double now = m_services.WallTime();
  // A lastBonus of 0 means that none was taken yet. After a bonus at 1000, a clock reading 1058 is
  // refused, while 1059 or a clock set back to 900 is accepted.
  Require(account.lastBonus == 0 || std::abs(now - account.lastBonus) >= kBonusSeconds, "The bonus is not ready");
  AddChips(account, kBonusChips);
  account.lastBonus = now;
}

void ProfileDesk::AwaitPrice(protocol::ChipPack pack) {
  m_ordered = pack;
  m_timers.After(kPriceSeconds, [this] {
    m_ordered.reset();
    m_user.SendProfile();
  });
}

}  // namespace skarnel::server
