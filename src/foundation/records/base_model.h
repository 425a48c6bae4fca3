#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/records/json_ref.h"

namespace skarnel {

// A document holds a value of another kind than its reader needs.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A typed view of one JSON object. Copies are cheap and view the same object. A record without a document reads as if
// every key were missing, and drops writes.
class BaseModel {
 public:
  BaseModel() = default;
  explicit BaseModel(JsonRef doc) : m_record(std::move(doc)) {}

  // Identity: both view the very same object.
  bool operator==(const BaseModel& other) const { return m_record == other.m_record; }

  std::optional<std::string> Id() const { return GetString("id"); }
  void UpdateDoc(JsonRef updatedDoc) { m_record = std::move(updatedDoc); }
  const JsonRef& GetRaw() const { return m_record; }
  std::string ToString() const { return ToJsonText(*m_record); }

  // Throws for a missing key.
  const Json& operator[](const std::string& key) const;
  void Set(const std::string& key, Json value);

  // A missing key reads as 0, false or empty; a value that does not convert throws. Numbers may be written as texts.
  int GetInt(const std::string& key) const;
  std::int64_t GetLong(const std::string& key) const;
  float GetFloat(const std::string& key) const;
  double GetDouble(const std::string& key) const;
  bool GetBool(const std::string& key) const;
  std::string GetAsString(const std::string& key) const;

  // These never throw: a value of another kind reads as a missing one.
  std::optional<std::string> GetString(const std::string& key) const;
  std::string GetStringOrEmpty(const std::string& key) const { return GetString(key).value_or(""); }
  std::vector<std::string> GetStringList(const std::string& key) const;
  JsonRef Get(const std::string& key, Json::value_t kind) const;
  JsonRef GetObject(const std::string& key) const { return Get(key, Json::value_t::object); }
  JsonRef GetArray(const std::string& key) const { return Get(key, Json::value_t::array); }

  // The array under a key that must be there; nothing for null.
  JsonRef RequireArray(const std::string& key) const;

  template <class T>
  T GetEnum(const std::string& key, std::initializer_list<std::pair<std::string_view, T>> members) const {
    const std::optional<std::string> text = GetString(key);
    for (const auto& [name, member] : members) {
      if (text == name) return member;
    }
    throw RecordError("\"" + key + "\" names no known member");
  }

  template <class Converter>
  auto GetModel(const std::string& key, Converter converter) const {
    return converter(GetObject(key));
  }

  // Converts the elements of that kind and skips the others. None without a converter or an array.
  template <class T>
  std::optional<std::vector<T>> GetModelListFromArray(const std::string& key,
                                                      const std::function<T(JsonRef)>& converter,
                                                      Json::value_t kind = Json::value_t::object) const {
    const JsonRef array = GetArray(key);
    if (!converter || !array) return std::nullopt;
    std::vector<T> models;
    for (std::size_t i = 0; i < array->size(); ++i) {
      if (array->at(i).type() == kind) models.push_back(converter(array.Element(i)));
    }
    return models;
  }

 private:
  JsonRef m_record;
};

// The usual item factory.
template <class T>
T MakeRecord(JsonRef doc) {
  return T(std::move(doc));
}

}  // namespace skarnel
