/*
 * Gives typed, checked access to JSON objects and arrays. The public getters are thin: they pass
 * through Find, Require or ReadAll to Read, the one place where a value's type and range are
 * checked, and a mismatch throws MalformedMessage. Get and Find accept that a key is absent,
 * Require does not, but all three refuse a value of the wrong type. What they return is a copy, so
 * changing a nested Object or Array does not change the one it came from.
 */
#include "protocol/object.h"

#include <fmt/format.h>

namespace skarnel::protocol {
namespace {

constexpr std::string_view kElement = "an array element";

// Names the key and never the value, which may be a secret.
void Expect(bool holds, std::string_view what, std::string_view type) {
  if (!holds) throw MalformedMessage(fmt::format("{} is not {}", what, type));
}

// The type asked for picks the branch at compile time. bool has to come first, because it counts
// as an integral type too and would otherwise be read as a number.
template <class T>
T Read(const Json& json, std::string_view what) {
  if constexpr (std::is_same_v<T, bool>) {
    Expect(json.is_boolean(), what, "true or false");
    return json.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    // A number written with a fraction is refused even when it is whole, so 7.0 is no int. The
    // double branch takes both 7 and 7.0.
    Expect(json.is_number_integer(), what, "a whole number");
    // get() converts without a check, so the range is tested first, in the signedness the parser
    // stored. As an int, 3000000000 is refused. Read as signed, 18446744073709551615 would turn
    // into -1 and pass.
    Expect(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                     : std::in_range<T>(json.get<std::int64_t>()),
           what, "in range");
    return json.get<T>();
  } else if constexpr (std::is_same_v<T, double>) {
    Expect(json.is_number(), what, "a number");
    return json.get<double>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    Expect(json.is_string(), what, "a text");
    return json.get<std::string>();
  } else if constexpr (std::is_same_v<T, Object>) {
    Expect(json.is_object(), what, "an object");
    return Object::FromJson(json);
  } else {
    Expect(json.is_array(), what, "an array");
    return Array::FromJson(json);
  }
}

// A null value counts as an absent key, for Has as well as for the getters. The pointer leads into
// the object and holds only while that is unchanged.
const Json* Lookup(const Json& object, std::string_view key) {
  const auto found = object.find(std::string(key));
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

template <class T>
std::optional<T> Find(const Json& object, std::string_view key) {
  const Json* value = Lookup(object, key);
  if (value == nullptr) return std::nullopt;
  return Read<T>(*value, key);
}

template <class T>
T Require(const Json& object, std::string_view key) {
  const Json* value = Lookup(object, key);
  // An explicit null ends up here too, and is reported as missing.
  if (value == nullptr) throw MalformedMessage(fmt::format("{} is missing", key));
  return Read<T>(*value, key);
}

template <class T>
std::vector<T> ReadAll(const Json& array) {
  std::vector<T> values;
  values.reserve(array.size());
  // One bad element throws away the whole list. A null is not skipped here, as it would be under a
  // key, but fails the type check.
  for (const Json& element : array) values.push_back(Read<T>(element, kElement));
  return values;
}

}  // namespace

Value::Value(Object object) : m_json(std::move(object.m_json)) {}
Value::Value(Array array) : m_json(std::move(array.m_json)) {}

Object::Object(std::initializer_list<Entry> entries) {
  // Entries are put in order, so of two with the same key the later one wins.
  for (const Entry& entry : entries) Put(entry.key, entry.value);
}

Object Object::FromJson(Json json) {
  // Keeps the rule that an Object holds a JSON object, on which the key lookups depend.
  Expect(json.is_object(), "the message", "an object");
  Object object;
  object.m_json = std::move(json);
  return object;
}

Object& Object::Put(std::string_view key, Value value) {
  m_json[std::string(key)] = std::move(value.m_json);
  return *this;
}

void Object::Remove(std::string_view key) { m_json.erase(std::string(key)); }

bool Object::Has(std::string_view key) const { return Lookup(m_json, key) != nullptr; }

// The fallback stands in for an absent or null value only. With a fallback of 5, a missing key
// gives 5, while the text "7" throws.
int Object::GetInt(std::string_view key, int fallback) const { return FindInt(key).value_or(fallback); }
std::int64_t Object::GetLong(std::string_view key, std::int64_t fallback) const {
  return FindLong(key).value_or(fallback);
}
double Object::GetDouble(std::string_view key, double fallback) const { return FindDouble(key).value_or(fallback); }
bool Object::GetBool(std::string_view key, bool fallback) const { return FindBool(key).value_or(fallback); }
std::string Object::GetText(std::string_view key, std::string_view fallback) const {
  return FindText(key).value_or(std::string(fallback));
}
// An absent object or array reads as an empty one, so callers can look further inside without a
// check.
Object Object::GetObject(std::string_view key) const { return FindObject(key).value_or(Object()); }
Array Object::GetArray(std::string_view key) const { return FindArray(key).value_or(Array()); }

std::optional<int> Object::FindInt(std::string_view key) const { return Find<int>(m_json, key); }
std::optional<std::int64_t> Object::FindLong(std::string_view key) const { return Find<std::int64_t>(m_json, key); }
std::optional<double> Object::FindDouble(std::string_view key) const { return Find<double>(m_json, key); }
std::optional<bool> Object::FindBool(std::string_view key) const { return Find<bool>(m_json, key); }
std::optional<std::string> Object::FindText(std::string_view key) const { return Find<std::string>(m_json, key); }
std::optional<Object> Object::FindObject(std::string_view key) const { return Find<Object>(m_json, key); }
std::optional<Array> Object::FindArray(std::string_view key) const { return Find<Array>(m_json, key); }

int Object::RequireInt(std::string_view key) const { return Require<int>(m_json, key); }
bool Object::RequireBool(std::string_view key) const { return Require<bool>(m_json, key); }
std::string Object::RequireText(std::string_view key) const { return Require<std::string>(m_json, key); }
Object Object::RequireObject(std::string_view key) const { return Require<Object>(m_json, key); }
Array Object::RequireArray(std::string_view key) const { return Require<Array>(m_json, key); }

// Without indentation, and with line breaks inside texts escaped, the result is a single line, as
// LineReader expects. Invalid UTF-8 is replaced, where the default would throw.
std::string Object::Dump() const { return m_json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Array::Array(std::initializer_list<Value> values) {
  for (const Value& value : values) Add(value);
}

Array Array::FromJson(Json json) {
  Expect(json.is_array(), "the list", "an array");
  Array array;
  array.m_json = std::move(json);
  return array;
}

Array& Array::Add(Value value) {
  // An array is added as one element; its contents are not merged into this one.
  m_json.push_back(std::move(value.m_json));
  return *this;
}

int Array::GetInt(int index) const { return Read<int>(At(index), kElement); }
double Array::GetDouble(int index) const { return Read<double>(At(index), kElement); }
bool Array::GetBool(int index) const { return Read<bool>(At(index), kElement); }
std::string Array::GetText(int index) const { return Read<std::string>(At(index), kElement); }
Object Array::GetObject(int index) const { return Read<Object>(At(index), kElement); }
Array Array::GetArray(int index) const { return Read<Array>(At(index), kElement); }

std::vector<int> Array::Ints() const { return ReadAll<int>(m_json); }
std::vector<double> Array::Doubles() const { return ReadAll<double>(m_json); }
std::vector<std::string> Array::Texts() const { return ReadAll<std::string>(m_json); }
std::vector<Object> Array::Objects() const { return ReadAll<Object>(m_json); }
std::vector<Array> Array::Arrays() const { return ReadAll<Array>(m_json); }

const Json& Array::At(int index) const {
  // The JSON library does not check an index on a constant array, so this must come first. An
  // array of 3 accepts 0 to 2; -1 and 3 throw.
  if (index < 0 || index >= Size()) {
    throw MalformedMessage(fmt::format("an array of {} has no element {}", Size(), index));
  }
  return m_json[static_cast<std::size_t>(index)];
}

}  // namespace skarnel::protocol
