#pragma once

#include <optional>

#include "protocol/chip_packs.h"
#include "protocol/object.h"
#include "server/accounts/user.h"
#include "server/services.h"

namespace skarnel::server {

// Takes one user's profile updates. The client reports changes of balance as if they were its to make, so each is
// matched against the two that exist: a store pack with its price, and the bonus.
class ProfileDesk {
 public:
  ProfileDesk(Services& services, User& user) : m_services(services), m_user(user), m_timers(services.scheduler) {}

  // Answers with the profile, also when it throws, which puts right whatever the client had assumed.
  // The first half of a purchase is answered together with the second.
  void Update(const protocol::Object& data);

 private:
  Account Updated(const protocol::Object& data, std::optional<protocol::ChipPack> ordered) const;
  void AddBonus(Account& account) const;
  void AwaitPrice(protocol::ChipPack pack);

  Services& m_services;
  User& m_user;
  Timers m_timers;
  std::optional<protocol::ChipPack> m_ordered;
};

}  // namespace skarnel::server
