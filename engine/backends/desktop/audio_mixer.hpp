#pragma once
// The game's audio on the desktop's sound device. Every frame it picks up the sounds the game
// started (AudioClips' record) and the looping sources that are playing, and mixes synthesised
// clips for them (audio_synth.hpp). An engine note follows the speed of the rigid body it rides
// on. All of it is silent while no enabled AudioListener is active, and while the game is in the
// background. Without a sound device it stays quiet and says so once.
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
