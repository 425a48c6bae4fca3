/*
 * Adapts the platform's preferences to the LocalStorage interface. Reads go straight to the
 * preferences, while the three setters meet in one private Set that takes a type tag. That tag
 * later tells the export which getter fits. Nothing is loaded into memory, so Initialize has no
 * work and reads need no earlier call.
 */
#pragma once

#include <optional>
#include <string>

#include "foundation/storage/local_storage.h"
#include "platform/system/preferences.h"

namespace skarnel {

// A store over the system's preferences. Those cannot be listed, so it keeps an index of "key:type" entries in them.
class DefaultLocalStorage : public LocalStorage {
 public:
  explicit DefaultLocalStorage(platform::Preferences& preferences) : m_preferences(preferences) {}

  bool HasKey(const std::string& key) const override { return m_preferences.Has(key); }
  int GetInt(const std::string& key) const override { return m_preferences.GetInt(key); }
  float GetFloat(const std::string& key) const override { return m_preferences.GetFloat(key); }
  std::optional<std::string> GetString(const std::string& key) const override;

  void SetInt(const std::string& key, int value) override { Set(key, value, TYPE_INT); }
  void SetFloat(const std::string& key, float value) override { Set(key, FloatToJson(value), TYPE_FLOAT); }
  void SetString(const std::string& key, const std::string& value) override { Set(key, value, TYPE_STRING); }
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

  void Initialize() override {}
  void Save() override { m_preferences.Save(); }
  bool ValidateStorage() const override { return true; }

  Json GetSerializedData() const override;
  Json GetSerializedDataForHash() const override { return GetSerializedData(); }

 private:
  // The type must be one of the TYPE_ constants, because the export leaves out entries with other
  // tags.
  void Set(const std::string& key, Json value, const std::string& type);
  // An object from key to type.
  Json ReadIndex() const;
  // Also saves, so call it after the value itself has been changed.
  void SaveWithIndex(const Json& index);

  // Not owned: the preferences must outlive this store.
  platform::Preferences& m_preferences;
};

}  // namespace skarnel
