/*
 * Gives vehicles, aircraft and the listener their looping sounds. The public functions only choose
 * a child name, clip, volume and pitch; one helper creates the source and starts it.
 */
#include "game/prefabs/sounds.hpp"

#include "engine/core/game_object.hpp"
#include "engine/media/audio_source.hpp"

namespace game::prefabs {
namespace {

void Loop(engine::GameObject& parent, const char* name, const std::string& clip, float volume, float pitch = 1) {
  auto* holder = engine::GameObject::Create(name, &parent);
  auto* source = holder->AddComponent<engine::AudioSource>();
  source->clip = clip;
  source->loop = true;
  source->volume = volume;
  source->pitch = pitch;
  source->playOnAwake = true;
  // Play comes after the clip, loop, volume and pitch are set, so the sound starts with them.
  // Under an inactive parent nothing plays yet, and playOnAwake takes over.
  if (holder->activeInHierarchy()) source->Play();  // playOnAwake acts when switched on later
}

}  // namespace

void EngineSounds(engine::GameObject& vehicle, float volume, bool tyres) {
  Loop(vehicle, "EngineSound", "engine", volume);
  if (tyres) Loop(vehicle, "TyreSound", "skid", volume * 0.8f);
}

void PropellerSound(engine::GameObject& aircraft, float volume) {
  Loop(aircraft, "EngineSound", "propeller", volume, 1.6f);
}

void RotorSound(engine::GameObject& helicopter, float volume) { Loop(helicopter, "RotorSound", "rotor", volume); }

void Music(engine::GameObject& listener, const std::string& clip) { Loop(listener, "Music", clip, 0.55f); }

}  // namespace game::prefabs
