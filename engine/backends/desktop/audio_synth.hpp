#pragma once
// The game's sounds, made in code: the clip name picks one of a few synthesised sounds, so the
// game needs no sound files. Mono float samples in -1..1.
#include <string>
#include <vector>

namespace engine::desktop {

enum class SoundKind {
  Click,      // a button press
  Tick,       // the clock's low-time tick
  Crash,      // a collision
  Explosion,  // a blast
  Coin,       // a pickup or a reward
  Engine,     // the engine's note, played live so it can follow the car's speed
  Blip,       // any other clip: a short soft tone
  Skid,       // tyres squealing, played live as loud as the car slides
  Rotor,      // a helicopter's blades, played live
  Music,      // a tune that loops: the menu's or the level's
};
inline constexpr int kSoundKinds = 10;

inline constexpr int kSampleRate = 44100;

// By the words in the clip's name (any case): "click"/"button"/"tap", "tick"/"clock"/"timer",
// "crash"/"hit"/"collision"/"impact", "explo"/"blast"/"bomb"/"boom", "coin"/"reward"/"pickup"/
// "collect"/"win"/"complete", "engine"/"motor"/"car"/"propeller", "skid"/"tyre"/"tire"/"squeal",
// "rotor"/"heli", "music"/"theme"/"tune"; everything else is a blip.
SoundKind SoundForClip(const std::string& clip);

// The samples of a sound that is not played live (not Engine, Skid or Rotor), at kSampleRate.
// Music is the level's tune; RenderMusic (music_synth.hpp) makes the menu's.
std::vector<float> RenderSound(SoundKind kind);

// The engine note's base frequency in Hz for a pitch (1 = idle) — a rougher and higher note as the
// car goes faster.
float EngineFrequency(float pitch);
// One sample of the engine note at `phase` (cycles, any value).
float EngineSample(double phase);

}  // namespace engine::desktop
