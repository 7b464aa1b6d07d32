/*
 * Keeps clip lengths and a log of plays in a system of the current engine. The static functions
 * reach it through Get, which adds the system on first use.
 */
#include "engine/media/audio_clips.hpp"

#include "engine/core/engine.hpp"

namespace engine {

AudioClips& AudioClips::Get() {
  Engine& engine = Engine::Current();
  if (auto* s = engine.GetSystem<AudioClips>()) return *s;
  return *engine.AddSystem<AudioClips>();
}

void AudioClips::Register(const std::string& clip, float lengthSeconds) {
  auto& lengths = Get().lengths_;
  // A name registered again gets the new length in place, so it has one entry.
  for (auto& [name, length] : lengths)
    if (name == clip) {
      length = lengthSeconds;
      return;
    }
  lengths.emplace_back(clip, lengthSeconds);
}

float AudioClips::Length(const std::string& clip) {
  for (const auto& [name, length] : Get().lengths_)
    if (name == clip) return length;
  // An unregistered clip is no error.
  return kDefaultLength;
}

// A reference to the live log: later records show up in it, and ClearPlays empties it.
const std::vector<AudioPlay>& AudioClips::Plays() { return Get().plays_; }
void AudioClips::ClearPlays() { Get().plays_.clear(); }
void AudioClips::Record(AudioPlay play) { Get().plays_.push_back(std::move(play)); }

}  // namespace engine
