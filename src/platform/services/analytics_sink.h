#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace skarnel::platform {

// The analytics service.
class AnalyticsSink {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  virtual ~AnalyticsSink() = default;

  virtual void Start(const std::string& apiKey, bool logging) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void BeginTimedEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void EndTimedEvent(const std::string& name, const Parameters& parameters) = 0;
};

// Appends a line {"event":N,"params":{...}} per event; nothing leaves the machine. A full file is renamed to
// NAME.old, in place of the previous one, so the two together stay within twice the limit.
class FileAnalyticsSink final : public AnalyticsSink {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit FileAnalyticsSink(std::filesystem::path file, std::uintmax_t sizeLimit = 512 * 1024)
      : m_file(std::move(file)), m_sizeLimit(sizeLimit) {}

  void Start(const std::string&, bool) override {}
  void SetUserId(const std::string& userId) override { m_userId = userId; }
  void LogEvent(const std::string& name, const Parameters& parameters) override;
  void BeginTimedEvent(const std::string& name, const Parameters& parameters) override;
  void EndTimedEvent(const std::string& name, const Parameters& parameters) override;

 private:
  void Record(const std::string& name, const Parameters& parameters, const std::string& timed);
  void Append(const std::string& line);

  std::filesystem::path m_file;
  std::uintmax_t m_sizeLimit;
  std::string m_userId;
};

}  // namespace skarnel::platform
