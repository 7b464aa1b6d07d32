#pragma once
// A sound emitter. Play starts `clip` from the beginning; PlayOneShot layers a clip on top without
// touching the main one. isPlaying holds while the main clip (looping, or for its length divided
// by pitch) or any one-shot is sounding, counted in real time: sound is not slowed by the time
// scale. Sources on inactive objects or disabled sources refuse to play (a warning); switching a
// source off stops it. Whether it is heard also depends on an enabled AudioListener.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/reset_on_copy.hpp"

namespace engine {

class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  void Play();
  void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  // Seconds into the main clip (0 when it is not playing).
  float time() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanPlay(const std::string& what) const;

  struct Playback {
    bool playing = false;
    bool paused = false;
    double startedAt = 0;
    double pausedAt = 0;
    double mainEnd = 0;  // real time the main clip ends (ignored while looping)
    std::vector<double> oneShotEnds;
  };
  ResetOnCopy<Playback> run_;
};

}  // namespace engine
