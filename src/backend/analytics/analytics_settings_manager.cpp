#include "backend/analytics/analytics_settings_manager.h"

#include "foundation/profile/player_profile.h"
#include "foundation/util/util_lists.h"

namespace skarnel {
namespace {

// An empty record when there is none: not active, with no exclusions and no groups.
AnalyticsSetting SettingFor(const std::string& type) {
  return Util::FirstOrDefault(AnalyticsSettingsManager::AllSettings(),
                              [&](const AnalyticsSetting& setting) { return setting.Provider() == type; });
}

}  // namespace

std::vector<AnalyticsGroup> AnalyticsSetting::Groups() const {
  return GetModelListFromArray<AnalyticsGroup>("grp", MakeRecord<AnalyticsGroup>)
      .value_or(std::vector<AnalyticsGroup>());
}

std::vector<AnalyticsSetting> AnalyticsSettingsManager::AllSettings() {
  return Instance().Items().value_or(std::vector<AnalyticsSetting>());
}

bool AnalyticsSettingsManager::IsProviderActive(const std::string& type) { return SettingFor(type).IsActive(); }

bool AnalyticsSettingsManager::IsEventExcluded(const std::string& type, const std::string& name) {
  return Util::Contains(SettingFor(type).ExcludedEvents(), name);
}

bool AnalyticsSettingsManager::IsEventIncluded(const std::string& type, const std::string& name) {
  return IsEventIncluded(type, name, PlayerProfile::GroupId());
}

bool AnalyticsSettingsManager::IsEventIncluded(const std::string& type, const std::string& name, int group) {
  for (const AnalyticsGroup& listed : SettingFor(type).Groups()) {
    if (listed.Id() == std::to_string(group)) return Util::Contains(listed.IncludedEvents(), name);
  }
  return true;
}

}  // namespace skarnel
