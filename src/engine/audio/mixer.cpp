#include "engine/audio/mixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <spdlog/spdlog.h>

#include "engine/assets.h"
#include "engine/shared_state.h"

namespace skarnel {
namespace {

// The bake writes every sound as 16-bit mono at this rate.
constexpr int kSampleRate = 44100;
constexpr double kBytesPerSecond = kSampleRate * 2;
constexpr int kChannels = 32;
constexpr int kBufferSamples = 1024;

std::filesystem::path ClipPath(const std::string& clip) { return Shared<Assets>().Path("sounds") / (clip + ".wav"); }

}  // namespace

Mixer::~Mixer() {
  if (m_device != Device::kOpen) return;
  for (const auto& [name, chunk] : m_chunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<double> Mixer::Duration(const std::string& clip) {
  if (const auto known = m_durations.find(clip); known != m_durations.end()) return known->second;
  std::error_code error;
  const auto bytes = std::filesystem::file_size(ClipPath(clip), error);
  if (error) return std::nullopt;
  return m_durations[clip] = static_cast<double>(bytes) / kBytesPerSecond;
}

void Mixer::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples) != 0) {
    spdlog::info("playing without sound: {}", SDL_GetError());
    m_device = Device::kNone;
    return;
  }
  Mix_AllocateChannels(kChannels);
  m_device = Device::kOpen;
}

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
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  }
  return -1;
}

void Mixer::Stop(int channel) {
  if (m_device == Device::kOpen && channel >= 0) Mix_HaltChannel(channel);
}

void Mixer::SetPaused(bool paused) {
  if (m_device == Device::kOpen) (paused ? Mix_Pause : Mix_Resume)(-1);
}

}  // namespace skarnel
