#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/base_config.h"

namespace skarnel {

namespace AnalyticsSettingsJSONFields {
inline constexpr char JSONFileName[] = "jsons/analytics";
inline constexpr char RootKey[] = "analytics";
}  // namespace AnalyticsSettingsJSONFields

// The only events that are sent for the players of one group.
class AnalyticsGroup : public BaseModel {
 public:
  using BaseModel::BaseModel;

  std::vector<std::string> IncludedEvents() const { return GetStringList("incl"); }
};

// What one provider is sent.
class AnalyticsSetting : public BaseModel {
 public:
  using BaseModel::BaseModel;

  std::string Provider() const { return GetStringOrEmpty("prov"); }
  bool IsActive() const { return GetBool("isact"); }
  std::vector<std::string> ExcludedEvents() const { return GetStringList("excl"); }
  std::vector<AnalyticsGroup> Groups() const;
};

class AnalyticsSettingsManager : public BaseConfig<AnalyticsSettingsManager, AnalyticsSetting> {
 public:
  std::string ResourceName() const override { return AnalyticsSettingsJSONFields::JSONFileName; }
  std::optional<std::string> RootKey() const override { return AnalyticsSettingsJSONFields::RootKey; }
  std::function<AnalyticsSetting(JsonRef)> ItemConverter() const override { return MakeRecord<AnalyticsSetting>; }
  void Save() override {}

  static std::vector<AnalyticsSetting> AllSettings();
  static bool IsProviderActive(const std::string& type);
  static bool IsEventExcluded(const std::string& type, const std::string& name);
  // For the player's group. A group without a list includes every event.
  static bool IsEventIncluded(const std::string& type, const std::string& name);
  static bool IsEventIncluded(const std::string& type, const std::string& name, int group);
};

}  // namespace skarnel
