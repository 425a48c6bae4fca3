/*
 * Runs a seeded body and sees that its seed and last steps are told however it ends: an exception
 * becomes a test failure, and an abort prints the story from a signal handler before the process
 * dies.
 */
#include "robustness/trial.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

// Read by the sanitizers. Ending with abort lets TellAndDie have the last word.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

namespace skarnel::test {
namespace {

constexpr std::size_t kStepsKept = 20;
constexpr std::size_t kLongestStep = 1500;

// A signal handler can be told in no other way.
const Trial* runningTrial = nullptr;

void TellAndDie(int signal) {
  // Restored first, so that raising the signal again ends the process instead of coming back here.
  std::signal(signal, SIG_DFL);
  if (runningTrial != nullptr) std::fputs(runningTrial->Story().c_str(), stderr);
  std::raise(signal);
}

}  // namespace

void Trial::Run(std::uint64_t seed, const std::function<void(Trial&)>& body) {
  // Adds the seed to failed expectations inside the body, which throw nothing.
  SCOPED_TRACE(fmt::format("SKARNEL_SEED={}", seed));
  Trial trial(seed);
  runningTrial = &trial;
  std::signal(SIGABRT, TellAndDie);
  try {
    body(trial);
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what() << "\n" << trial.Story();
  }
  runningTrial = nullptr;
}

void Trial::Note(std::string step) {
  // The limit is for the kept part: 2000 characters become 1500 and three dots.
  if (step.size() > kLongestStep) step.replace(kLongestStep, std::string::npos, "...");
  m_steps.push_back(std::move(step));
  if (m_steps.size() > kStepsKept) m_steps.pop_front();
}

std::string Trial::Story() const {
  return fmt::format("SKARNEL_SEED={} ended with:\n  {}\n", seed, fmt::join(m_steps, "\n  "));
}

}  // namespace skarnel::test
