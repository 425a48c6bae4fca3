#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

struct Mix_Chunk;

namespace skarnel {

// The baked sounds and the audio device: Shared<Mixer>(). It is silent until it is told to use the device.
class Mixer {
 public:
  Mixer() = default;
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // The device is opened by the first sound. Having none is no error.
  void UseDevice() { m_device = Device::kWanted; }

  // Seconds; none for an unknown clip.
  std::optional<double> Duration(const std::string& clip);
  // Gives the channel, or -1 when nothing is heard.
  int Play(const std::string& clip, bool loop, float volume);
  void Stop(int channel);
  // Holds every sound in the background, one that starts there too.
  void SetPaused(bool paused);

  // The device rests while nothing plays, and closes if it need not stay; called after every frame.
  void PauseWhenSilent();
  // Real seconds until the last clip ends, while the device plays one that will, or until the device closes.
  std::optional<double> SecondsToSilence() const;

  // Whether the device stays open while nothing plays; unset, it does. Where it need not, it is closed after a rest,
  // so that no buffer still on its way out is cut off, and the next sound opens it again.
  std::function<bool()> keepsDevice;
  static constexpr double kRestBeforeClosing = 1;

  // Lets a test hear what is played.
  std::function<void(const std::string& clip)> onPlay;

 private:
  enum class Device { kNone, kWanted, kOpen };
  static constexpr int kChannels = 32;

  void OpenDevice();
  void CloseDevice();
  bool IsKept() const;

  Device m_device = Device::kNone;
  std::uint32_t m_deviceId = 0;
  // The real time from which the device has rested.
  std::optional<double> m_restingSince;
  bool m_isHeld = false;
  // When each channel falls silent, in the clock's foreground time.
  std::array<double, kChannels> m_channelEnds{};
  int m_nextChannel = 0;
  std::map<std::string, double> m_durations;
  std::map<std::string, Mix_Chunk*> m_chunks;
};

}  // namespace skarnel
