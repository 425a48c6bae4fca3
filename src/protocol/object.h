#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace skarnel::protocol {

using Json = nlohmann::ordered_json;

// The peer sent something other than what was agreed. Never our own mistake, so never a fault.
class MalformedMessage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Array;
class Object;

// Anything that an Object or an Array can hold. It only exists to be converted to.
class Value {
 public:
  template <class T>
  requires std::is_arithmetic_v<T> Value(T number) : m_json(number) {}
  template <class T>
  requires std::is_enum_v<T> Value(T number) : m_json(static_cast<int>(number)) {}
  Value(std::nullptr_t) {}
  Value(const char* text) : m_json(text) {}
  Value(std::string_view text) : m_json(text) {}
  Value(std::string text) : m_json(std::move(text)) {}
  Value(Object object);
  Value(Array array);
  template <class T>
  Value(const std::optional<T>& maybe) : m_json(maybe ? Value(*maybe).m_json : Json()) {}
  template <class T>
  Value(const std::vector<T>& items) : m_json(Json::array()) {
    for (const T& item : items) m_json.push_back(Value(item).m_json);
  }

 private:
  friend class Array;
  friend class Object;
  Json m_json;
};

// Typed values under text keys, in the order in which they were put.
//
//   Object turn{{"action", 806}, {"player", Object{{"lid", 7}}}};
//   turn.GetObject("player").GetInt("lid");
//
// For a key that is missing or null, Get gives the fallback, Find gives nothing and Require throws MalformedMessage.
// All three throw it for a value of another type, and for a number that does not fit.
class Object {
 public:
  struct Entry {
    std::string_view key;
    Value value;
  };

  Object() = default;
  Object(std::initializer_list<Entry> entries);
  static Object FromJson(Json json);

  // A key that is already there keeps its place and takes the new value.
  Object& Put(std::string_view key, Value value);
  void Remove(std::string_view key);

  bool Has(std::string_view key) const;
  bool Empty() const { return m_json.empty(); }

  int GetInt(std::string_view key, int fallback = 0) const;
  std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
  double GetDouble(std::string_view key, double fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  std::string GetText(std::string_view key, std::string_view fallback = {}) const;
  Object GetObject(std::string_view key) const;
  Array GetArray(std::string_view key) const;

  std::optional<int> FindInt(std::string_view key) const;
  std::optional<std::int64_t> FindLong(std::string_view key) const;
  std::optional<double> FindDouble(std::string_view key) const;
  std::optional<bool> FindBool(std::string_view key) const;
  std::optional<std::string> FindText(std::string_view key) const;
  std::optional<Object> FindObject(std::string_view key) const;
  std::optional<Array> FindArray(std::string_view key) const;

  int RequireInt(std::string_view key) const;
  bool RequireBool(std::string_view key) const;
  std::string RequireText(std::string_view key) const;
  Object RequireObject(std::string_view key) const;
  Array RequireArray(std::string_view key) const;

  const Json& AsJson() const { return m_json; }
  // Compact JSON without a line break. Bytes that are not UTF-8 become the replacement character.
  std::string Dump() const;

  bool operator==(const Object&) const = default;

 private:
  friend class Value;
  Json m_json = Json::object();
};

// A list of typed values. Reading past its end, or another type than it holds, throws MalformedMessage.
class Array {
 public:
  Array() = default;
  Array(std::initializer_list<Value> values);
  static Array FromJson(Json json);

  Array& Add(Value value);

  int Size() const { return static_cast<int>(m_json.size()); }
  bool Empty() const { return m_json.empty(); }
  bool IsNull(int index) const { return At(index).is_null(); }

  int GetInt(int index) const;
  double GetDouble(int index) const;
  bool GetBool(int index) const;
  std::string GetText(int index) const;
  Object GetObject(int index) const;
  Array GetArray(int index) const;

  // Every element at once, for range-based loops.
  std::vector<int> Ints() const;
  std::vector<double> Doubles() const;
  std::vector<std::string> Texts() const;
  std::vector<Object> Objects() const;
  std::vector<Array> Arrays() const;

  const Json& AsJson() const { return m_json; }

  bool operator==(const Array&) const = default;

 private:
  friend class Value;
  const Json& At(int index) const;
  Json m_json = Json::array();
};

}  // namespace skarnel::protocol
