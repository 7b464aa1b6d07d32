/*
 * Keeps playback as times on the unscaled clock and never advances anything per frame: Play and
 * PlayOneShot work out when a clip will end, and isPlaying and time compare those stamps with the
 * present. The main clip has one start and end, while one-shots are a list of end times that
 * pausing does not touch. Each accepted start is also written to AudioClips as a record.
 */
#include "engine/media/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/media/audio_clips.hpp"

namespace engine {
namespace {

// Real seconds a clip takes; the sign of the pitch is ignored. A 1 s clip lasts 0.5 s at pitch 2
// and about 100 s at pitch 0.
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
  // With no clip this ends whatever main clip was playing, and nothing is recorded.
  run_->playing = !clip.empty();
  run_->paused = false;
  run_->startedAt = now;
  // The end is fixed from the pitch at this moment; a later pitch change does not move it.
  run_->mainEnd = now + ClipSeconds(clip, pitch);
  if (run_->playing) AudioClips::Record({name(), clip, volume, pitch, false, loop, mute, now});
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
  if (oneShotClip.empty() || !CanPlay(oneShotClip)) return;
  const double now = Time::unscaledTime;
  run_->oneShotEnds.push_back(now + ClipSeconds(oneShotClip, pitch));
  AudioClips::Record({name(), oneShotClip, volume * volumeScale, pitch, true, false, mute, now});
}

void AudioSource::Stop() {
  run_->playing = false;
  run_->paused = false;
  run_->oneShotEnds.clear();
}

void AudioSource::Pause() {
  if (!run_->playing || run_->paused) return;
  run_->paused = true;
  run_->pausedAt = Time::unscaledTime;
}

void AudioSource::UnPause() {
  if (!run_->paused) return;
  const double held = Time::unscaledTime - run_->pausedAt;
  // Both stamps move by the time held, so the rest of the clip is kept: started at 10, ending at
  // 12, paused at 11 and resumed at 15 gives 14 and 16, still 1 s left.
  run_->startedAt += held;
  run_->mainEnd += held;
  run_->paused = false;
}

bool AudioSource::isPlaying() const {
  const double now = Time::unscaledTime;
  if (run_->playing && !run_->paused && (loop || now < run_->mainEnd)) return true;
  return std::any_of(run_->oneShotEnds.begin(), run_->oneShotEnds.end(), [&](double end) { return now < end; });
}

float AudioSource::time() const {
  if (!run_->playing) return 0;
  const double now = run_->paused ? run_->pausedAt : Time::unscaledTime;
  const double length = ClipSeconds(clip, pitch);
  double t = now - run_->startedAt;
  if (loop && length > 0)
    t = std::fmod(t, length);
  else if (t > length)
    return 0;
  // t is in real seconds, so the pitch turns it into a clip position: a looping 2 s clip at pitch
  // 2 wraps every 1 s, and 1.25 s after the start it is at 0.5 s.
  return static_cast<float>(t * std::fabs(pitch));
}

void AudioSource::OnEnable() {
  if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
