#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skarnel {

// Errors of the program itself. They are logged and kept, so that tests and the driver can see them.
class Faults {
 public:
  void Report(std::string message);
  const std::vector<std::string>& All() const { return m_messages; }
  std::vector<std::string> Take() { return std::exchange(m_messages, {}); }

 private:
  std::vector<std::string> m_messages;
};

void ReportFault(std::string_view where, std::string_view what);

// Runs one callback. An exception stops only that callback, and gives false.
template <class Callback>
bool Guarded(std::string_view where, Callback&& callback) {
  try {
    std::forward<Callback>(callback)();
    return true;
  } catch (const std::exception& error) {
    ReportFault(where, error.what());
  } catch (...) {
    ReportFault(where, "unknown exception");
  }
  return false;
}

}  // namespace skarnel
