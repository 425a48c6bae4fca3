#include "backend/analytics/i_analytics_provider.h"

#include <fmt/format.h>

namespace skarnel {

std::string IAnalyticsProvider::ToString() const {
  return fmt::format("[IAnalyticsProvider: ProviderName={0}, IsInitialized={1}]", ProviderName(),
                     TextForm(IsInitialized()));
}

AnalyticsParameters IAnalyticsProvider::ConvertToStringDictionary(const Json& parameters) {
  AnalyticsParameters texts;
  for (const auto& [key, value] : parameters.items()) texts.emplace_back(key, TextForm(value));
  return texts;
}

Json IAnalyticsProvider::ConvertToObjectDictionary(const AnalyticsParameters& parameters) {
  Json values = Json::object();
  for (const auto& [key, text] : parameters) values[key] = text;
  return values;
}

}  // namespace skarnel
