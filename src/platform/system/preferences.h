#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace skarnel::platform {

// The system's small key-value preferences; on a desktop, one JSON file. They cannot be listed, and a value of another
// kind than asked for reads as 0 or empty.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);

  bool Has(const std::string& key) const { return m_values.contains(key); }
  int GetInt(const std::string& key) const;
  float GetFloat(const std::string& key) const;
  std::string GetString(const std::string& key) const;

  void Set(const std::string& key, nlohmann::ordered_json value) { m_values[key] = std::move(value); }
  void Delete(const std::string& key) { m_values.erase(key); }
  void DeleteAll() { m_values.clear(); }
  // A failure is logged, and the values stay in memory.
  void Save() const;

 private:
  std::filesystem::path m_file;
  nlohmann::ordered_json m_values;
};

}  // namespace skarnel::platform
