#include "server/accounts/guest_quota.h"

#include <algorithm>

namespace skarnel::server {
namespace {

constexpr double kSweepSeconds = 60;

}  // namespace

bool GuestQuota::Take(std::string_view address, double now) {
  if (address.empty()) return true;
  if (now - m_lastSweep > kSweepSeconds) ForgetFull(now);

  Allowance& allowance = m_allowances.try_emplace(std::string(address), Allowance{kBurst, now}).first->second;
  const double left = LeftAt(allowance, now);
  if (left < 1) return false;
  allowance = {left - 1, now};
  return true;
}

double GuestQuota::LeftAt(const Allowance& allowance, double now) const {
  return std::min(kBurst, allowance.left + (now - allowance.since) * kPerMinute / 60);
}

// An address whose allowance has grown back whole is as good as unknown, so the map holds only recent openers.
void GuestQuota::ForgetFull(double now) {
  m_lastSweep = now;
  std::erase_if(m_allowances, [&](const auto& entry) { return LeftAt(entry.second, now) >= kBurst; });
}

}  // namespace skarnel::server
