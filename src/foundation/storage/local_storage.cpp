/*
 * Implements the parts of a store that do not depend on how it keeps values, working through the
 * virtual getters and setters. Instance returns the shared store, and if there is none it provides
 * a ROTSecuredLocalStorage and initializes it before handing it out. Lists are kept as one joined
 * string. Import chooses a type for each entry from its text.
 */
#include "foundation/storage/local_storage.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/shared_state.h"
#include "foundation/storage/local_storage_keys.h"
#include "foundation/storage/path_holder.h"
#include "foundation/storage/rot_secured_local_storage.h"
#include "foundation/util/util.h"

namespace skarnel {

LocalStorage& LocalStorage::Instance() {
  // A store provided earlier is returned as it is, so whoever provided it must also have
  // initialized it.
  if (LocalStorage* store = FindShared<LocalStorage>()) return *store;
  LocalStorage& store = Provide<LocalStorage, ROTSecuredLocalStorage>();
  store.Initialize();
  return store;
}

std::optional<std::vector<std::string>> LocalStorage::GetStringArray(const std::string& key) const {
  const std::string text = GetStringOrDefault(key);
  // An absent key and an empty text both give nullopt, so an empty list written by SetStringArray
  // reads back as nullopt.
  if (text.empty()) return std::nullopt;
  return Util::Split(text, SEPARATOR);
}

void LocalStorage::SetStringArray(const std::string& key, const std::vector<std::string>& values) {
  SetString(key, fmt::format("{}", fmt::join(values, std::string(1, SEPARATOR))));
}

void LocalStorage::Add(const std::string& key, int change) {
  // Adds in 64 bits, where two ints cannot overflow. INT_MAX plus 1 becomes 2147483648 and is
  // clamped back to INT_MAX.
  const std::int64_t sum = std::int64_t{GetIntOrDefault(key)} + change;
  SetInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX)));
}

void LocalStorage::DeleteFiles() {
  const std::filesystem::path opponents = PathHolder::PersistentDataPath() / "FILE_NAME";
  if (!std::filesystem::exists(opponents)) return;
  spdlog::info("deleting opponents file ");
  std::filesystem::remove(opponents);
}

bool LocalStorage::DeserializeData(const Json& dictionary) {
  for (const auto& [key, value] : dictionary.items()) {
    if (std::ranges::count(LocalStorageKeys::MIGRATION_KEYS_TO_IGNORE, key) > 0) continue;
    const std::string text = TextForm(value);
    // The text decides the type, not the JSON kind, so the string "12" is stored as an int. The
    // int test must come before the double test, which would accept whole numbers too.
    if (const std::optional<int> whole = ParseNumber<int>(text)) {
      SetInt(key, *whole);
    } else if (const std::optional<double> number = ParseNumber<double>(text)) {
      SetFloat(key, static_cast<float>(*number));
    } else {
      SetString(key, text);
    }
  }
  return true;
}

std::string LocalStorage::GetSerializedDataJSON(const Json& dictionary) {
  std::vector<std::string> entries;
  for (const auto& [key, value] : dictionary.items()) {
    // The third field is the quote mark, used on both sides of the value and empty for numbers:
    // "coins":5 but "player_name":"Ann".
    entries.push_back(fmt::format("\"{0}\":{1}{2}{1}", key, value.is_number() ? "" : "\"", TextForm(value)));
  }
  return fmt::format("{{ {} }}", fmt::join(entries, ", "));
}

}  // namespace skarnel
