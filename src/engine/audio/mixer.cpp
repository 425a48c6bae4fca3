#include "engine/audio/mixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets.h"
#include "engine/scene/clock.h"
#include "engine/shared_state.h"

namespace skarnel {
namespace {

// The bake writes every sound as 16-bit mono at this rate.
constexpr int kSampleRate = 44100;
constexpr double kBytesPerSecond = kSampleRate * 2;
constexpr int kBufferSamples = 1024;

// SDL_mixer does not say which device it opened. It is the only one that this program opens, so the one that plays.
std::uint32_t FindPlayingDevice() {
  constexpr SDL_AudioDeviceID kLastId = 16;
  for (SDL_AudioDeviceID id = 1; id <= kLastId; ++id) {
    if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
  }
  return 0;
}

std::filesystem::path ClipPath(const std::string& clip) { return Shared<Assets>().Path("sounds") / (clip + ".wav"); }

}  // namespace

Mixer::~Mixer() {
  if (m_device == Device::kOpen) CloseDevice();
}

std::optional<double> Mixer::Duration(const std::string& clip) {
  if (const auto known = m_durations.find(clip); known != m_durations.end()) return known->second;
  std::error_code error;
  const auto bytes = std::filesystem::file_size(ClipPath(clip), error);
  if (error) return std::nullopt;
  return m_durations[clip] = static_cast<double>(bytes) / kBytesPerSecond;
}

void Mixer::OpenDevice() {
  const bool isInitialized = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!isInitialized || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples) != 0) {
    spdlog::info("playing without sound: {}", SDL_GetError());
    // Left up, the subsystem would go on looking for devices in a thread of its own.
    if (isInitialized) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_device = Device::kNone;
    return;
  }
  Mix_AllocateChannels(kChannels);
  m_device = Device::kOpen;
  m_deviceId = FindPlayingDevice();
}

// The chunks go too: they were made for this device's format.
void Mixer::CloseDevice() {
  for (const auto& [name, chunk] : m_chunks) Mix_FreeChunk(chunk);
  m_chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  m_device = Device::kWanted;
  m_deviceId = 0;
  m_restingSince.reset();
}

bool Mixer::IsKept() const { return !keepsDevice || keepsDevice(); }

int Mixer::Play(const std::string& clip, bool loop, float volume) {
  if (onPlay) onPlay(clip);
  if (m_device == Device::kWanted) OpenDevice();
  if (m_device != Device::kOpen) return -1;

  Mix_Chunk*& chunk = m_chunks[clip];
  if (chunk == nullptr) chunk = Mix_LoadWAV(ClipPath(clip).c_str());
  // Channels go round, so that one is not reused while its source still counts as playing.
  for (int tries = 0; chunk != nullptr && tries < kChannels; ++tries) {
    const int channel = std::exchange(m_nextChannel, (m_nextChannel + 1) % kChannels);
    if (Mix_Playing(channel) != 0) continue;
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
    if (std::exchange(m_restingSince, std::nullopt) && m_deviceId != 0) SDL_PauseAudioDevice(m_deviceId, 0);
    const double seconds = loop ? std::numeric_limits<double>::infinity() : Duration(clip).value_or(0);
    m_channelEnds.at(channel) = Shared<Clock>().ForegroundTime() + seconds;
    // Held under the device's lock, so that not a buffer of it is heard.
    if (m_isHeld && m_deviceId != 0) SDL_LockAudioDevice(m_deviceId);
    const int played = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (m_isHeld && played >= 0) Mix_Pause(played);
    if (m_isHeld && m_deviceId != 0) SDL_UnlockAudioDevice(m_deviceId);
    return played;
  }
  return -1;
}

void Mixer::Stop(int channel) {
  if (m_device != Device::kOpen || channel < 0) return;
  Mix_HaltChannel(channel);
  m_channelEnds.at(channel) = 0;
}

void Mixer::PauseWhenSilent() {
  if (m_device != Device::kOpen || std::ranges::max(m_channelEnds) > Shared<Clock>().ForegroundTime()) return;
  const double now = Shared<Clock>().RealTime();
  if (!m_restingSince) {
    m_restingSince = now;
    if (m_deviceId != 0) SDL_PauseAudioDevice(m_deviceId, 1);
  }
  // A paused device still runs its thread, which wakes for every buffer of silence.
  if (!IsKept() && now >= *m_restingSince + kRestBeforeClosing - Clock::kSlack) CloseDevice();
}

std::optional<double> Mixer::SecondsToSilence() const {
  if (m_device != Device::kOpen) return std::nullopt;
  if (m_restingSince) {
    if (IsKept()) return std::nullopt;
    return std::max(*m_restingSince + kRestBeforeClosing - Shared<Clock>().RealTime(), 0.0);
  }
  // Nothing ends while it is held.
  if (m_isHeld) return std::nullopt;
  const double left = std::ranges::max(m_channelEnds) - Shared<Clock>().ForegroundTime();
  // A loop ends only when it is stopped, which happens in a frame anyway.
  if (std::isinf(left)) return std::nullopt;
  return std::max(left, 0.0);
}

void Mixer::SetPaused(bool paused) {
  m_isHeld = paused;
  if (m_device == Device::kOpen) (paused ? Mix_Pause : Mix_Resume)(-1);
}

}  // namespace skarnel
