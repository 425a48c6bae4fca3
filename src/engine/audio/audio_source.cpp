/*
 * Plays a clip through the mixer, but judges whether it is playing from an end time of its own.
 * That also holds when the mixer gives no channel.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/mixer.h"
#include "engine/faults.h"
#include "engine/scene/clock.h"
#include "engine/shared_state.h"

namespace skarnel {

void AudioSource::Play() {
  // Stopping comes before the lookup, so even an unknown clip ends the old one.
  Stop();
  Mixer& mixer = Shared<Mixer>();
  const std::optional<double> duration = mixer.Duration(m_clip);
  if (!duration) {
    ReportFault("unknown sound", m_clip);
    return;
  }
  m_endTime = m_isLooping ? std::numeric_limits<double>::infinity() : Shared<Clock>().ForegroundTime() + *duration;
  m_channel = mixer.Play(m_clip, m_isLooping, m_volume);
}

void AudioSource::Stop() {
  // Once the clip is over, its channel may be somebody else's.
  if (IsPlaying()) Shared<Mixer>().Stop(m_channel);
  m_endTime = 0;
}

bool AudioSource::IsPlaying() const { return Shared<Clock>().ForegroundTime() < m_endTime; }

}  // namespace skarnel
