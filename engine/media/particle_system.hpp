#pragma once
// A particle effect as data for the renderer: playing state, timing and the look of the particles.
// Time counts in game time unless useUnscaledTime. A non-looping effect stops playing `duration`
// seconds after Play. Play and Stop act on the effects of child objects too, as effects built from
// several emitters expect. An effect with playOnAwake plays whenever its object is switched on;
// switching it off stops and clears it.
#include "engine/core/component.hpp"
#include "engine/core/reset_on_copy.hpp"
#include "engine/media/color.hpp"

namespace engine {

class ParticleSystem : public Component {
 public:
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  Color startColor = Color::white;
  float startSize = 1.0f;
  float startSpeed = 5.0f;
  float startLifetime = 5.0f;
  float emissionRate = 10.0f;  // particles per second
  int maxParticles = 1000;
  // Over each particle's life: its colour goes to endColor (with colorOverLifetime) and its size
  // to endSize (a negative one keeps startSize), while it fades out; gravityModifier 1 makes it
  // fall as a stone does, a negative one makes it rise (smoke, flames).
  bool colorOverLifetime = false;
  Color endColor = Color::white;
  float endSize = -1.0f;
  float gravityModifier = 0.0f;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  bool isPlaying() const;
  // Seconds since the last Play (0 when it never played or was cleared).
  float elapsed() const;
  int playCount() const { return run_->playCount; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  double Now() const;
  void PlayOne();
  void StopOne();

  struct Playback {
    bool playing = false;
    double startedAt = 0;
    int playCount = 0;
  };
  ResetOnCopy<Playback> run_;
};

}  // namespace engine
