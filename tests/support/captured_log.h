#pragma once

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <sstream>
#include <string>

namespace skarnel::test {

// Writes the log down as "[info] text" lines, at the level that the programs run at: they set none, so it is spdlog's
// own default. Make it after the test player, which quietens the log.
class CapturedLog {
 public:
  CapturedLog() {
    auto logger =
        std::make_shared<spdlog::logger>("captured", std::make_shared<spdlog::sinks::ostream_sink_mt>(m_text));
    logger->set_level(spdlog::level::info);
    logger->set_pattern("[%l] %v");
    spdlog::set_default_logger(std::move(logger));
  }
  ~CapturedLog() { spdlog::set_default_logger(m_usualLogger); }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  std::string Text() const { return m_text.str(); }

 private:
  std::shared_ptr<spdlog::logger> m_usualLogger = spdlog::default_logger();
  std::ostringstream m_text;
};

}  // namespace skarnel::test
