#pragma once

#include <string>

#include "backend/analytics/i_analytics_provider.h"

namespace skarnel {

// What a service must offer that tells facts about the user from facts about an event.
class SecondaryAnalyticsClient {
 public:
  virtual ~SecondaryAnalyticsClient() = default;

  virtual void Init(const std::string& apiKey) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperties(const Json& properties) = 0;
  virtual void LogEvent(const std::string& name, const Json& properties) = 0;
  virtual void StartTracking() = 0;
  virtual void EndTracking() = 0;
};

// Ready for a deployment that has such a service; the dispatcher makes none.
class SecondaryAnalyticsProvider : public IAnalyticsProvider {
 public:
  explicit SecondaryAnalyticsProvider(SecondaryAnalyticsClient& client);

  std::string ProviderName() const override { return ProviderTypes::Secondary; }
  // The parameters that the event declares describe the user; the others describe the event.
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void LogCustom(const std::string& method, const Json& parameters) override;
  void SetUserId(const std::string& id) override { m_client.SetUserId(id); }

 private:
  SecondaryAnalyticsClient& m_client;
};

}  // namespace skarnel
