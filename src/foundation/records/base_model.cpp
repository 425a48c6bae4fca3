/*
 * Reads and writes the members of a JSON object, with a different answer to bad values for each
 * group of getters. The number getters share ReadNumber, which turns the value into text and
 * parses that, so 7 and "7" read alike. GetString, GetStringList and Get answer a wrong kind with
 * an empty result instead of a throw. An m_record that refers to nothing acts as a JSON null, in
 * which no key is found, so the getters need no check for it.
 */
#include "foundation/records/base_model.h"

#include <fmt/format.h>

namespace skarnel {
namespace {

[[noreturn]] void ThrowWrongKind(const std::string& key, std::string_view wanted) {
  throw RecordError(fmt::format("\"{}\" is not {}", key, wanted));
}

template <class Number>
Number ReadNumber(const Json& record, const std::string& key, std::string_view wanted) {
  if (!record.contains(key)) return 0;
  // A null becomes an empty text and true becomes "True". Neither parses, so both throw, unlike a
  // missing key. The parse must use up the whole text, so 2.5 throws when an int is wanted.
  const std::optional<Number> number = ParseNumber<Number>(TextForm(record.at(key)));
  if (!number) ThrowWrongKind(key, wanted);
  return *number;
}

}  // namespace

const Json& BaseModel::operator[](const std::string& key) const {
  if (!m_record->contains(key)) throw RecordError(fmt::format("the key \"{}\" was not found", key));
  return m_record->at(key);
}

void BaseModel::Set(const std::string& key, Json value) {
  // JsonRef::Set throws when it refers to nothing; this test turns that into a dropped write.
  if (m_record) m_record.Set(key, std::move(value));
}

int BaseModel::GetInt(const std::string& key) const { return ReadNumber<int>(*m_record, key, "a 32-bit integer"); }

std::int64_t BaseModel::GetLong(const std::string& key) const {
  return ReadNumber<std::int64_t>(*m_record, key, "a 64-bit integer");
}

float BaseModel::GetFloat(const std::string& key) const { return ReadNumber<float>(*m_record, key, "a number"); }

double BaseModel::GetDouble(const std::string& key) const { return ReadNumber<double>(*m_record, key, "a number"); }

bool BaseModel::GetBool(const std::string& key) const {
  if (!m_record->contains(key)) return false;
  const Json& value = m_record->at(key);
  if (!value.is_boolean()) ThrowWrongKind(key, "true or false");
  return value.get<bool>();
}

std::string BaseModel::GetAsString(const std::string& key) const {
  if (!m_record->contains(key)) return "";
  const Json& value = m_record->at(key);
  if (value.is_null()) ThrowWrongKind(key, "set");
  return TextForm(value);
}

std::optional<std::string> BaseModel::GetString(const std::string& key) const {
  const auto found = m_record->find(key);
  if (found == m_record->end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

std::vector<std::string> BaseModel::GetStringList(const std::string& key) const {
  std::vector<std::string> texts;
  const JsonRef array = GetArray(key);
  // Without an array under the key this is a JSON null, and a loop over null runs zero times.
  for (const Json& element : *array) {
    if (element.is_string()) texts.push_back(element.get<std::string>());
  }
  return texts;
}

JsonRef BaseModel::Get(const std::string& key, Json::value_t kind) const {
  JsonRef member = m_record.Member(key);
  return member->type() == kind ? member : JsonRef();
}

JsonRef BaseModel::RequireArray(const std::string& key) const {
  // This lookup is what throws for a missing key; GetArray alone would read it as nothing.
  const Json& value = (*this)[key];
  if (!value.is_array() && !value.is_null()) ThrowWrongKind(key, "an array");
  return GetArray(key);
}

}  // namespace skarnel
