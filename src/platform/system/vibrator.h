#pragma once

#include <memory>

namespace skarnel::platform {

class Vibrator {
 public:
  virtual ~Vibrator() = default;

  // One short buzz.
  virtual void Vibrate() = 0;
};

// Rumbles the first force-feedback device, if there is one. It looks for one at the first buzz.
std::shared_ptr<Vibrator> MakeRumbleVibrator();

// For runs that must not reach out of the program.
class NoVibrator final : public Vibrator {
 public:
  void Vibrate() override {}
};

}  // namespace skarnel::platform
