#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/records/json.h"

namespace skarnel {

// The keys and values that outlast a run. Every change is written at once.
class LocalStorage {
 public:
  static constexpr char SEPARATOR = ',';
  static constexpr int DEFAULT_INT = 0;
  static constexpr float DEFAULT_FLOAT = 0;
  static constexpr char DEFAULT_STRING[] = "";
  static constexpr char TYPE_INT[] = "int";
  static constexpr char TYPE_FLOAT[] = "float";
  static constexpr char TYPE_STRING[] = "string";

  // The application's store, opened on first use.
  static LocalStorage& Instance();

  virtual ~LocalStorage() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key) const = 0;
  virtual float GetFloat(const std::string& key) const = 0;
  virtual std::optional<std::string> GetString(const std::string& key) const = 0;
  bool GetBool(const std::string& key) const { return GetInt(key) == 1; }
  std::optional<std::vector<std::string>> GetStringArray(const std::string& key) const;

  int GetIntOrDefault(const std::string& key) const { return HasKey(key) ? GetInt(key) : DEFAULT_INT; }
  float GetFloatOrDefault(const std::string& key) const { return HasKey(key) ? GetFloat(key) : DEFAULT_FLOAT; }
  std::string GetStringOrDefault(const std::string& key) const { return GetString(key).value_or(DEFAULT_STRING); }
  bool GetBoolOrDefault(const std::string& key) const { return HasKey(key) && GetBool(key); }

  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
  void SetStringArray(const std::string& key, const std::vector<std::string>& values);
  void Increment(const std::string& key) { Add(key, 1); }
  void Decrement(const std::string& key) { Add(key, -1); }

  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  void DeleteFiles();

  virtual void Initialize() = 0;
  virtual void Save() = 0;
  virtual void SaveWithHash() { Save(); }
  // Makes what was saved survive a power cut too. Slow, so it is kept for pause and quit.
  virtual void Sync() {}
  virtual bool ValidateStorage() const = 0;

  // Export, import and diagnostics. The texts hold the player's tokens: never log them.
  virtual Json GetSerializedData() const = 0;
  virtual Json GetSerializedDataForHash() const = 0;
  bool DeserializeData(const Json& dictionary);
  static std::string GetSerializedDataJSON(const Json& dictionary);
  std::string GetSerializedDataJSON() const { return GetSerializedDataJSON(GetSerializedData()); }
  std::string GetSerializeDataForHashJSON() const { return GetSerializedDataJSON(GetSerializedDataForHash()); }

 private:
  void Add(const std::string& key, int change);
};

}  // namespace skarnel
