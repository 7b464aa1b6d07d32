#pragma once
// The run's sound bookkeeping: clip lengths by name (1 s unless registered) and a record of every
// sound started, in order, for checks and for the desktop mixer to pick up.
#include <string>
#include <vector>

#include "engine/core/engine_system.hpp"

namespace engine {

class Engine;

struct AudioPlay {
  std::string object;  // the source's object name
  std::string clip;
  float volume = 1;  // the source's volume × the one-shot volume scale
  float pitch = 1;
  bool oneShot = false;
  bool loop = false;
  bool muted = false;
  double startedAt = 0;  // real seconds since the run started
};

class AudioClips : public EngineSystem {
 public:
  static constexpr float kDefaultLength = 1.0f;

  // The current engine's registry, installed on first use.
  static AudioClips& Get();

  static void Register(const std::string& clip, float lengthSeconds);
  static float Length(const std::string& clip);
  static const std::vector<AudioPlay>& Plays();
  static void ClearPlays();
  static void Record(AudioPlay play);

 private:
  std::vector<std::pair<std::string, float>> lengths_;
  std::vector<AudioPlay> plays_;
};

}  // namespace engine
