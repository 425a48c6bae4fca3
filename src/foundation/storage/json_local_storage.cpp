/*
 * Keeps the store as one JSON object in memory and rewrites the whole file on a change. Initialize
 * must run before the first write, or that write would replace the saved entries with the few in
 * memory. Loading and writing pass the text through the virtual Deserialize and Serialize, so a
 * subclass can change the file's format alone. A failed write leaves memory ahead of the file, and
 * Sync tries it again.
 */
#include "foundation/storage/json_local_storage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "foundation/storage/path_holder.h"
#include "platform/system/files.h"

namespace skarnel {
namespace {

namespace fs = std::filesystem;

constexpr char kFileName[] = "08b0666c-2dd4-4d47-84d6-4d61af34e9e9";

// Stored text is parsed too, so "12" reads as 12.
double NumberOf(const Json& value) {
  return value.is_number() ? value.get<double>() : ParseNumber<double>(TextForm(value)).value_or(0);
}

// The next write would destroy a file that someone might still repair.
void SetAside(const fs::path& file) {
  std::error_code error;
  fs::path aside = fs::path(file) += ".unreadable";
  // Looks for a free name, so earlier copies survive: ".unreadable", then ".unreadable-2", then
  // ".unreadable-3". The error_code overloads report failure without throwing, which lets startup
  // go on with an empty store.
  for (int n = 2; fs::exists(aside, error); ++n) aside = fs::path(file) += fmt::format(".unreadable-{}", n);
  fs::rename(file, aside, error);
  if (error) {
    spdlog::error("[JSONLocalStorage] Cannot set the unreadable store aside: {}", error.message());
  } else {
    spdlog::warn("[JSONLocalStorage] The unreadable store was kept as {}", aside.string());
  }
}

}  // namespace

fs::path JSONLocalStorage::FILE_PATH() { return PathHolder::SavePath() / kFileName; }

fs::path JSONLocalStorage::PersistentDataPath() { return PathHolder::PersistentDataPath() / kFileName; }

int JSONLocalStorage::GetInt(const std::string& key) const {
  // Rounds first, so 2.6 gives 3, then clamps, because casting a double outside the int range is
  // undefined. 1e12 therefore reads as INT_MAX.
  return static_cast<int>(std::clamp<double>(std::nearbyint(NumberOf(Get(key))), INT_MIN, INT_MAX));
}

float JSONLocalStorage::GetFloat(const std::string& key) const { return static_cast<float>(NumberOf(Get(key))); }

std::optional<std::string> JSONLocalStorage::GetString(const std::string& key) const {
  const Json value = Get(key);
  // A stored JSON null counts as absent here, although HasKey still finds its key.
  return value.is_null() ? std::nullopt : std::optional(TextForm(value));
}

void JSONLocalStorage::Set(const std::string& key, Json value) {
  m_data[key] = std::move(value);
  Save();
}

void JSONLocalStorage::DeleteKey(const std::string& key) {
  if (m_data.erase(key) > 0) Save();
}

void JSONLocalStorage::DeleteAll() {
  // Clearing keeps the value an object, so the save writes an empty store over the old file.
  m_data.clear();
  Save();
  DeleteFiles();
}

void JSONLocalStorage::Initialize() {
  // Starts from an empty object, which remains if the file is missing, empty or unusable.
  m_data = Json::object();
  ReadDataFromFile();
}

void JSONLocalStorage::ReadDataFromFile() {
  const fs::path file = FILE_PATH();
  if (std::error_code ignored; !fs::exists(file, ignored)) return;

  const std::optional<std::string> text = platform::ReadFile(file);
  // A failed read and a text that is no object both go on to SetAside at the end. An empty file
  // holds nothing to keep and returns early.
  if (!text) {
    spdlog::error("[JSONLocalStorage] Error in ReadDataFromFile - cannot read {}", file.string());
  } else if (text->empty()) {
    return;
  } else if (Json data = Deserialize(*text); data.is_object()) {
    m_data = std::move(data);
    return;
  }
  SetAside(file);
}

void JSONLocalStorage::WriteDataToFile() {
  try {
    platform::ReplaceFile(FILE_PATH(), Serialize(m_data));
    m_isFileStale = false;
  } catch (const std::system_error& error) {
    m_isFileStale = true;
    spdlog::error("[JSONLocalStorage] Error in WriteDataToFile - {}", error.what());
  }
}

void JSONLocalStorage::Sync() {
  // Retries a failed write first, since syncing the old file would not save the newer values.
  if (m_isFileStale) WriteDataToFile();
  try {
    if (fs::exists(FILE_PATH())) platform::SyncFile(FILE_PATH());
  } catch (const std::system_error& error) {
    spdlog::error("[JSONLocalStorage] Error in Sync - {}", error.what());
  }
}

}  // namespace skarnel
