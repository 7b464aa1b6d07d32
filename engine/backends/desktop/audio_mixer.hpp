#pragma once
// The game's audio on the desktop's sound device, in stereo. Every frame it picks up the sounds the
// game started (AudioClips' record) and the looping sources that are playing, and mixes
// synthesised clips for them (audio_synth.hpp), each panned and faded by where its object is
// relative to the listener (stereo_placement.hpp). An engine note follows the revs of the car it rides on (or the
// speed of its rigid body), tyres squeal as hard as their car slides (live_sounds.hpp), and the
// music loops (music_synth.hpp) at AudioListener::musicVolume; every other sound is at
// AudioListener::effectsVolume. While the time scale is 0 the game's own loops fall silent; the
// music goes on. All of it is silent while no enabled AudioListener is active, and while the game
// is in the background. Without a sound device it stays quiet and says so once.
#include <memory>

namespace engine {
class Engine;
}

namespace engine::desktop {

class AudioMixer {
 public:
  AudioMixer();  // opens the default device; needs SDL's audio subsystem
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  bool open() const;
  void Update(Engine& engine);

  // How many voices sound now, and whether they are heard at all (for checks).
  int voiceCount() const;
  bool audible() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine::desktop
