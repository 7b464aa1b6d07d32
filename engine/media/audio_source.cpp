#include "engine/media/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/media/audio_clips.hpp"

namespace engine {
namespace {

double ClipSeconds(const std::string& clip, float pitch) {
  const float p = std::fabs(pitch);
  // A source at pitch 0 never advances; treat it as very slow rather than dividing by zero.
  return AudioClips::Length(clip) / std::max(p, 0.01f);
}

}  // namespace

bool AudioSource::CanPlay(const std::string& what) const {
  if (isActiveAndEnabled()) return true;
  Debug::LogWarning("Can not play a disabled audio source ('" + name() + "', " + what + ")");
  return false;
}

void AudioSource::Play() {
  if (!CanPlay(clip.empty() ? "no clip" : clip)) return;
  const double now = Time::unscaledTime;
  playing_ = !clip.empty();
  paused_ = false;
  startedAt_ = now;
  mainEnd_ = now + ClipSeconds(clip, pitch);
  if (playing_) AudioClips::Record({name(), clip, volume, pitch, false, loop, mute, now});
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
  if (oneShotClip.empty() || !CanPlay(oneShotClip)) return;
  const double now = Time::unscaledTime;
  oneShotEnds_.push_back(now + ClipSeconds(oneShotClip, pitch));
  AudioClips::Record({name(), oneShotClip, volume * volumeScale, pitch, true, false, mute, now});
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  oneShotEnds_.clear();
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  pausedAt_ = Time::unscaledTime;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  const double held = Time::unscaledTime - pausedAt_;
  startedAt_ += held;
  mainEnd_ += held;
  paused_ = false;
}

bool AudioSource::isPlaying() const {
  const double now = Time::unscaledTime;
  if (playing_ && !paused_ && (loop || now < mainEnd_)) return true;
  return std::any_of(oneShotEnds_.begin(), oneShotEnds_.end(), [&](double end) { return now < end; });
}

float AudioSource::time() const {
  if (!playing_) return 0;
  const double now = paused_ ? pausedAt_ : Time::unscaledTime;
  const double length = ClipSeconds(clip, pitch);
  double t = now - startedAt_;
  if (loop && length > 0) t = std::fmod(t, length);
  else if (t > length) return 0;
  return static_cast<float>(t * std::fabs(pitch));
}

void AudioSource::OnEnable() {
  if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
