#pragma once

#include <string>

#include "backend/analytics/i_analytics_provider.h"

namespace skarnel {

// Sends each event to the platform's analytics service, with all its parameters packed into one, "PP".
class PrimaryAnalyticsProvider : public IAnalyticsProvider {
 public:
  // The methods of LogCustom; both need the parameter "eventName".
  static constexpr char StartTimedEvent[] = "ste";
  static constexpr char EndTimedEvent[] = "ete";

  PrimaryAnalyticsProvider();

  std::string ProviderName() const override { return ProviderTypes::Primary; }
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void LogCustom(const std::string& method, const Json& parameters) override;
  void SetUserId(const std::string& id) override;
};

}  // namespace skarnel
