#include "platform/services/analytics_sink.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace skarnel::platform {

void FileAnalyticsSink::LogEvent(const std::string& name, const Parameters& parameters) {
  Record(name, parameters, "");
}

void FileAnalyticsSink::BeginTimedEvent(const std::string& name, const Parameters& parameters) {
  Record(name, parameters, "begin");
}

void FileAnalyticsSink::EndTimedEvent(const std::string& name, const Parameters& parameters) {
  Record(name, parameters, "end");
}

void FileAnalyticsSink::Record(const std::string& name, const Parameters& parameters, const std::string& timed) {
  using Json = nlohmann::ordered_json;
  Json entry = {{"event", name}, {"params", Json::object()}};
  for (const auto& [key, value] : parameters) entry["params"][key] = value;
  if (!timed.empty()) entry["timed"] = timed;
  if (!m_userId.empty()) entry["user"] = m_userId;
  Append(entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

void FileAnalyticsSink::Append(const std::string& line) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(m_file, error);
  if (!error && size + line.size() > m_sizeLimit) std::filesystem::rename(m_file, m_file.string() + ".old", error);

  std::ofstream out(m_file, std::ios::app | std::ios::binary);
  if (!(out << line << std::flush)) spdlog::warn("cannot write to {}", m_file.string());
}

}  // namespace skarnel::platform
