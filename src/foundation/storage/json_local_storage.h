#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/storage/local_storage.h"

namespace skarnel {

// A store held in memory and mirrored into one JSON file. A value of another kind than asked for is converted where
// it can be, and reads as 0 where it cannot.
class JSONLocalStorage : public LocalStorage {
 public:
  static std::filesystem::path FILE_PATH();
  // The same name in the documents' folder, where nothing is read or written.
  static std::filesystem::path PersistentDataPath();

  bool HasKey(const std::string& key) const override { return m_data.contains(key); }
  // Null for an absent key.
  Json Get(const std::string& key) const { return m_data.value(key, Json()); }
  int GetInt(const std::string& key) const override;
  float GetFloat(const std::string& key) const override;
  std::optional<std::string> GetString(const std::string& key) const override;

  void SetInt(const std::string& key, int value) override { Set(key, value); }
  void SetFloat(const std::string& key, float value) override { Set(key, FloatToJson(value)); }
  void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

  void Initialize() override;
  void Save() override { WriteDataToFile(); }
  void Sync() override;
  bool ValidateStorage() const override { return true; }

  Json GetSerializedData() const override { return m_data; }
  Json GetSerializedDataForHash() const override { return m_data; }

 protected:
  // Anything but an object means that the text is no store.
  virtual Json Deserialize(const std::string& text) const { return ParseJsonObject(text); }
  virtual std::string Serialize(const Json& dictionary) const { return ToJsonText(dictionary); }

 private:
  void Set(const std::string& key, Json value);
  void ReadDataFromFile();
  void WriteDataToFile();

  Json m_data = Json::object();
  bool m_isFileStale = false;
};

}  // namespace skarnel
