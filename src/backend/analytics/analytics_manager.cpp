#include "backend/analytics/analytics_manager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "backend/analytics/analytics_settings_manager.h"
#include "backend/analytics/primary_analytics_provider.h"
#include "engine/shared_state.h"
#include "foundation/broker/message_broker.h"

namespace skarnel {
namespace {

using Event = AnalyticsManager::Event;
using Events = AnalyticsManager::Events;

struct Registry {
  bool isSetUp = false;
  std::map<std::string, std::unique_ptr<IAnalyticsProvider>> providers;
};

std::vector<Event> MakeEvents() {
  std::vector<Event> events;
  for (const std::string name :
       {Events::Round1_Started, Events::Round1_BidComplete, Events::Home_GameStart, Events::GameQuit,
        Events::ExitToHomeScreen, Events::NewGameStart, Events::Round5_End, Events::Round5_BidComplete,
        Events::Round5_Started, Events::Round4_End, Events::Round4_Started, Events::Round4_BidComplete,
        Events::Round3_End, Events::Round3_BidComplete, Events::Round3_Started, Events::Round2_End,
        Events::Round2_BidComplete, Events::Round2_Started, Events::Round1_End}) {
    events.push_back(
        {.Name = name, .Parameters = {""}, .Providers = {ProviderTypes::Primary}, .SubscribedMessage = "//" + name});
  }
  return events;
}

void OnMessage(const Event& event, const Json& published) {
  AnalyticsParameters parameters;
  for (const auto& [key, value] : published.items()) {
    if (!key.empty() && !value.is_null()) parameters.emplace_back(key, TextForm(value));
  }
  AnalyticsManager::LogEvent(event, std::move(parameters));
}

bool IsWanted(const std::string& type, const std::string& name) {
  return AnalyticsSettingsManager::IsProviderActive(type) && !AnalyticsSettingsManager::IsEventExcluded(type, name) &&
         AnalyticsSettingsManager::IsEventIncluded(type, name);
}

}  // namespace

const std::vector<Event>& AnalyticsManager::EVENTS() {
  static const std::vector<Event> kEvents = MakeEvents();
  return kEvents;
}

const Event& AnalyticsManager::EventNamed(const std::string& name) {
  const auto event = std::ranges::find(EVENTS(), name, &Event::Name);
  if (event == EVENTS().end()) throw std::invalid_argument("there is no analytics event named " + name);
  return *event;
}

void AnalyticsManager::Init() {
  Registry& registry = Shared<Registry>();
  if (std::exchange(registry.isSetUp, true)) return;

  for (const AnalyticsSetting& setting : AnalyticsSettingsManager::AllSettings()) {
    if (!setting.IsActive() || setting.Provider() != ProviderTypes::Primary) continue;
    if (registry.providers.contains(ProviderTypes::Primary)) throw RecordError("the primary provider has two settings");
    registry.providers[ProviderTypes::Primary] = std::make_unique<PrimaryAnalyticsProvider>();
  }
  for (const Event& event : EVENTS()) {
    if (event.SubscribedMessage.empty()) continue;
    MessageBroker::Subscribe(event.SubscribedMessage,
                             [&event](const std::string&, const Json& parameters) { OnMessage(event, parameters); });
  }
}

bool AnalyticsManager::IsInitialized() { return !Shared<Registry>().providers.empty(); }

void AnalyticsManager::LogEvent(const std::string& name, AnalyticsParameters parameters) {
  LogEvent(EventNamed(name), std::move(parameters));
}

void AnalyticsManager::LogEvent(const Event& event, AnalyticsParameters parameters) {
  Init();
  for (const std::string& required : event.Parameters) {
    const bool isGiven = std::ranges::count(parameters, required, &AnalyticsParameters::value_type::first) > 0;
    if (!isGiven) parameters.emplace_back(required, "NA");
  }
  const auto& providers = Shared<Registry>().providers;
  for (const std::string& type : event.Providers) {
    if (providers.contains(type) && IsWanted(type, event.Name)) providers.at(type)->LogEvent(event.Name, parameters);
  }
}

}  // namespace skarnel
