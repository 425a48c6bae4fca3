#include "backend/analytics/primary_analytics_provider.h"

#include <fmt/format.h>

#include "engine/shared_state.h"
#include "foundation/config/game_config.h"

namespace skarnel {
namespace {

platform::AnalyticsSink& Service() { return Shared<platform::AnalyticsSink>(); }

AnalyticsParameters Packed(const AnalyticsParameters& parameters) {
  std::string text;
  for (const auto& [key, value] : parameters) text += fmt::format("{}:{};", key, value);
  text.erase(text.find_last_not_of(';') + 1);
  return {{"PP", text}};
}

}  // namespace

PrimaryAnalyticsProvider::PrimaryAnalyticsProvider() {
  Service().Start(GameConfig::PrimaryAnalyticsKey(), /*logging=*/true);
  SetIsInitialized(true);
}

void PrimaryAnalyticsProvider::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  PreLogEvent(name, parameters);
  Service().LogEvent(name, Packed(parameters));
  PostLogEvent(name, parameters);
}

void PrimaryAnalyticsProvider::LogCustom(const std::string& method, const Json& parameters) {
  if ((method != StartTimedEvent && method != EndTimedEvent) || !parameters.contains("eventName")) return;
  const auto name = parameters.at("eventName").get<std::string>();
  const AnalyticsParameters packed = Packed(ConvertToStringDictionary(parameters));
  if (method == StartTimedEvent) {
    Service().BeginTimedEvent(name, packed);
  } else {
    Service().EndTimedEvent(name, packed);
  }
}

void PrimaryAnalyticsProvider::SetUserId(const std::string& id) { Service().SetUserId(id); }

}  // namespace skarnel
