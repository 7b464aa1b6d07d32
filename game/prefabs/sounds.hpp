#pragma once
// The running sounds of the game's objects: engines, tyres, rotors and the music. Each is a
// looping source on a child object of its own, so that the object's own audio source (crashes,
// explosions) stays the first one found. The desktop mixer makes them follow the game.
#include <string>

namespace engine {
class GameObject;
}

namespace game::prefabs {

inline constexpr const char* kMenuMusic = "music_menu";
inline constexpr const char* kLevelMusic = "music_level";

// "EngineSound" (clip "engine", following the revs) and, with `tyres`, "TyreSound" (clip "skid",
// as loud as the vehicle slides), under `vehicle`.
void EngineSounds(engine::GameObject& vehicle, float volume, bool tyres);
// A propeller's engine ("EngineSound", clip "propeller"), higher as the aircraft flies faster.
void PropellerSound(engine::GameObject& aircraft, float volume);
// "RotorSound" (clip "rotor") under a helicopter.
void RotorSound(engine::GameObject& helicopter, float volume);
// "Music" playing `clip` in a loop, on the listener's object so that it is heard at full volume.
void Music(engine::GameObject& listener, const std::string& clip);

}  // namespace game::prefabs
