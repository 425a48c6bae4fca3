#pragma once

#include <string>

#include "foundation/records/json.h"
#include "platform/services/analytics_sink.h"

namespace skarnel {

// The words by which the event table and the settings document name the services. Only the first two have a provider.
namespace ProviderTypes {
inline constexpr char Primary[] = "Primary";
inline constexpr char Secondary[] = "Secondary";
inline constexpr char Attribution[] = "Attribution";
inline constexpr char Social[] = "Social";
inline constexpr char Web[] = "Web";
}  // namespace ProviderTypes

// Keys and their texts, in order.
using AnalyticsParameters = platform::AnalyticsSink::Parameters;

// Speaks to one analytics service.
class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;

  virtual std::string ProviderName() const = 0;
  bool IsInitialized() const { return m_isInitialized; }
  void SetIsInitialized(bool value) { m_isInitialized = value; }
  std::string ToString() const;

  virtual void InitializeSubscribers() {}
  virtual void PreLogEvent(const std::string& /*name*/, const AnalyticsParameters&) {}
  virtual void PostLogEvent(const std::string& /*name*/, const AnalyticsParameters&) {}
  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  // Something that only this service can do.
  virtual void LogCustom(const std::string& /*method*/, const Json& /*parameters*/) {}
  virtual void SetUserId(const std::string& /*id*/) {}

  static AnalyticsParameters ConvertToStringDictionary(const Json& parameters);
  static Json ConvertToObjectDictionary(const AnalyticsParameters& parameters);

 private:
  bool m_isInitialized = false;
};

}  // namespace skarnel
