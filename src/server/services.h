#pragma once

#include <spdlog/spdlog.h>

#include <exception>
#include <string_view>

#include "server/accounts/accounts.h"
#include "server/accounts/guest_quota.h"
#include "server/chance.h"
#include "server/scheduler.h"

namespace skarnel::server {

// What every part of one server shares.
struct Services {
  Scheduler scheduler;
  Chance chance;
  Accounts accounts;
  GuestQuota guests;
  double startTime = 0;
  int lastTableId = 0;
  int lastBotId = 0;  // Counts down, so that no bot has a user's id.
  int faults = 0;

  // Seconds since 1970.
  double WallTime() const { return startTime + scheduler.Now(); }

  // For what is never a client's doing: a failing disk or a mistake of ours.
  void ReportFault(std::string_view where, const std::exception& error) {
    ++faults;
    spdlog::error("server: {}: {}", where, error.what());
  }
};

}  // namespace skarnel::server
