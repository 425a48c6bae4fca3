#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace skarnel::server {

// How many guest accounts each address may still open: a household's few at once, then one every three seconds. An
// empty address is the game's own player, who has no limit.
class GuestQuota {
 public:
  static constexpr double kBurst = 5;
  static constexpr double kPerMinute = 20;

  // Counts one account against the address, or gives false and counts nothing.
  bool Take(std::string_view address, double now);

 private:
  struct Allowance {
    double left;
    double since;
  };

  double LeftAt(const Allowance& allowance, double now) const;
  void ForgetFull(double now);

  std::unordered_map<std::string, Allowance> m_allowances;
  double m_lastSweep = 0;
};

}  // namespace skarnel::server
