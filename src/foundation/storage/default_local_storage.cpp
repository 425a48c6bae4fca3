/*
 * Writes typed values to the platform's preferences and keeps their index in step. A change
 * touches the value first, then reads, edits and rewrites the whole index, and the Save at the end
 * of SaveWithIndex covers both. The export walks the index and picks a getter by the recorded
 * type.
 */
#include "foundation/storage/default_local_storage.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "foundation/util/util.h"

namespace skarnel {
namespace {

constexpr char kIndexKey[] = "__KEYS";

}  // namespace

std::optional<std::string> DefaultLocalStorage::GetString(const std::string& key) const {
  return HasKey(key) ? std::optional(m_preferences.GetString(key)) : std::nullopt;
}

void DefaultLocalStorage::Set(const std::string& key, Json value, const std::string& type) {
  m_preferences.Set(key, std::move(value));
  Json index = ReadIndex();
  index[key] = type;
  SaveWithIndex(index);
}

void DefaultLocalStorage::DeleteKey(const std::string& key) {
  // An absent key ends here, so neither the index nor the preferences are rewritten for nothing.
  if (!HasKey(key)) return;
  m_preferences.Delete(key);
  Json index = ReadIndex();
  index.erase(key);
  SaveWithIndex(index);
}

void DefaultLocalStorage::DeleteAll() {
  m_preferences.DeleteAll();
  Save();
  DeleteFiles();
}

Json DefaultLocalStorage::GetSerializedData() const {
  const Json index = ReadIndex();
  Json data = Json::object();
  for (const auto& [key, type] : index.items()) {
    if (type == TYPE_INT) data[key] = GetInt(key);
    if (type == TYPE_FLOAT) data[key] = FloatToJson(GetFloat(key));
    if (type == TYPE_STRING) data[key] = GetStringOrDefault(key);
  }
  return data;
}

Json DefaultLocalStorage::ReadIndex() const {
  Json index = Json::object();
  for (const std::string& entry : Util::Split(m_preferences.GetString(kIndexKey), SEPARATOR)) {
    // The last colon is the divider, so a key may hold colons itself: "a:b:int" gives key "a:b"
    // and type "int".
    const std::size_t colon = entry.rfind(':');
    if (colon != std::string::npos) index[entry.substr(0, colon)] = entry.substr(colon + 1);
  }
  return index;
}

void DefaultLocalStorage::SaveWithIndex(const Json& index) {
  std::vector<std::string> entries;
  // Two keys might give "coins:int,player_name:string".
  for (const auto& [key, type] : index.items()) entries.push_back(fmt::format("{0}:{1}", key, TextForm(type)));
  m_preferences.Set(kIndexKey, fmt::format("{}", fmt::join(entries, std::string(1, SEPARATOR))));
  Save();
}

}  // namespace skarnel
