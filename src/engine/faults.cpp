#include "engine/faults.h"

#include <spdlog/spdlog.h>

#include "engine/shared_state.h"

namespace skarnel {
namespace {
// A fault that repeats every frame must fill neither the memory nor the log.
constexpr std::size_t kMostKept = 200;
}  // namespace

void Faults::Report(std::string message) {
  if (m_messages.size() >= kMostKept) return;
  spdlog::error("fault: {}", message);
  m_messages.push_back(std::move(message));
}

void ReportFault(std::string_view where, std::string_view what) {
  Shared<Faults>().Report(fmt::format("{}: {}", where, what));
}

}  // namespace skarnel
