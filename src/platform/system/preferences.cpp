/*
 * Holds the preferences as one JSON object in memory, read once at construction and written back
 * whole by Save.
 */
#include "platform/system/preferences.h"

#include <spdlog/spdlog.h>

#include <system_error>
#include <utility>

#include "platform/system/files.h"

namespace skarnel::platform {

using Json = nlohmann::ordered_json;

Preferences::Preferences(std::filesystem::path file)
    : m_file(std::move(file)), m_values(Json::parse(ReadFile(m_file).value_or(""), nullptr, false)) {
  // With exceptions off, broken JSON gives a discarded value. The getters need an object, since
  // value() throws on anything else.
  if (!m_values.is_object()) m_values = Json::object();
}

int Preferences::GetInt(const std::string& key) const {
  const Json value = m_values.value(key, Json());
  return value.is_number_integer() ? value.get<int>() : 0;
}

float Preferences::GetFloat(const std::string& key) const {
  const Json value = m_values.value(key, Json());
  // A whole number does not count: 2.0 reads as 2, but 2 reads as 0.
  return value.is_number_float() ? value.get<float>() : 0;
}

std::string Preferences::GetString(const std::string& key) const {
  const Json value = m_values.value(key, Json());
  return value.is_string() ? value.get<std::string>() : "";
}

void Preferences::Save() const {
  try {
    // Without the replace handler, invalid UTF-8 would throw an exception that the catch below
    // does not cover.
    ReplaceFile(m_file, m_values.dump(-1, ' ', false, Json::error_handler_t::replace));
  } catch (const std::system_error& error) {
    spdlog::error("the preferences were not saved: {}", error.what());
  }
}

}  // namespace skarnel::platform
