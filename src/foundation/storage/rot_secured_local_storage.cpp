/*
 * Adds two things to the JSON store: the file's text passes through ROT47, and a hash of the
 * important keys is kept among the values. The setters and DeleteKey here let the base class store
 * the change first, because the hash is computed from what is stored.
 */
#include "foundation/storage/rot_secured_local_storage.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/shared_state.h"
#include "foundation/storage/local_storage_keys.h"
#include "foundation/util/util.h"
#include "platform/deployment_settings.h"

namespace skarnel {

std::string ROTSecuredLocalStorage::SK_RANDOM() { return Shared<platform::DeploymentSettings>().app.storeSalt; }

std::string ROTSecuredLocalStorage::Encode(const std::string& text) { return Util::ToBase64(Util::ROT47Str(text)); }

std::string ROTSecuredLocalStorage::Decode(const std::string& text) { return Util::ROT47Str(Util::FromBase64(text)); }

void ROTSecuredLocalStorage::SetInt(const std::string& key, int value) {
  JSONLocalStorage::SetInt(key, value);
  RehashIfImportant(key);
}

void ROTSecuredLocalStorage::SetString(const std::string& key, const std::string& value) {
  JSONLocalStorage::SetString(key, value);
  RehashIfImportant(key);
}

void ROTSecuredLocalStorage::DeleteKey(const std::string& key) {
  // Deleting an absent key changes nothing, so the hash is not renewed either.
  if (!HasKey(key)) return;
  JSONLocalStorage::DeleteKey(key);
  RehashIfImportant(key);
}

void ROTSecuredLocalStorage::RehashIfImportant(const std::string& key) {
  // An important key therefore costs two file writes, one for the value and one for the hash.
  if (std::ranges::count(LocalStorageKeys::IMPORTANT_KEYS, key) > 0) SaveWithHash();
}

void ROTSecuredLocalStorage::SaveWithHash() {
  std::vector<std::string> values;
  for (const std::string_view key : LocalStorageKeys::IMPORTANT_KEYS)
    values.push_back(GetStringOrDefault(std::string(key)));
  // Gold 5, chips 100 and name Ann give "5,100,Ann" followed by the salt. An absent key leaves its
  // place empty, as in ",100,Ann".
  const std::string hash = Util::SHA1Encode(fmt::format("{}{}", fmt::join(values, ","), SK_RANDOM()));
  // The base class's setter also writes the file, so no separate Save is needed.
  JSONLocalStorage::SetString(LocalStorageKeys::HASH_KEY, hash);
}

Json ROTSecuredLocalStorage::Deserialize(const std::string& text) const {
  // ROT47 undoes itself, so loading applies the same call as saving.
  return JSONLocalStorage::Deserialize(Util::ROT47Str(text));
}

std::string ROTSecuredLocalStorage::Serialize(const Json& dictionary) const {
  return Util::ROT47Str(JSONLocalStorage::Serialize(dictionary));
}

}  // namespace skarnel
