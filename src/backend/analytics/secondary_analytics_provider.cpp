#include "backend/analytics/secondary_analytics_provider.h"

#include "backend/analytics/analytics_manager.h"
#include "foundation/config/game_config.h"
#include "foundation/util/util.h"
#include "foundation/util/util_lists.h"

namespace skarnel {

SecondaryAnalyticsProvider::SecondaryAnalyticsProvider(SecondaryAnalyticsClient& client) : m_client(client) {
  m_client.Init(GameConfig::kSecondaryAnalyticsKey);
  SetIsInitialized(true);
}

void SecondaryAnalyticsProvider::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  const AnalyticsManager::Event& event = AnalyticsManager::EventNamed(name);
  Json ofUser = Json::object();
  Json ofEvent = Json::object();
  for (const auto& [key, value] : parameters) (Util::Contains(event.Parameters, key) ? ofUser : ofEvent)[key] = value;
  m_client.SetUserProperties(ofUser);
  m_client.LogEvent(name, ofEvent);
}

void SecondaryAnalyticsProvider::LogCustom(const std::string& method, const Json&) {
  const std::string lowered = Util::ToLower(method);
  if (lowered == "startsession") m_client.StartTracking();
  if (lowered == "endsession") m_client.EndTracking();
}

}  // namespace skarnel
