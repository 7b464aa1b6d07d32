/*
 * Stores only a playing flag, a start time and a count, and derives the rest when asked. An effect
 * that runs out keeps its flag set; isPlaying finds the end by comparing times, while elapsed goes
 * on counting until a stop or clear.
 */
#include "engine/media/particle_system.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace engine {

// Start times are read from this clock too, so switching useUnscaledTime in mid-play mixes two
// clocks.
double ParticleSystem::Now() const { return useUnscaledTime ? Time::unscaledTime : Time::time; }

void ParticleSystem::PlayOne() {
  run_->playing = true;
  run_->startedAt = Now();
  // Counts restarts as well, so a replay shows even if the effect was already playing.
  ++run_->playCount;
}

void ParticleSystem::StopOne() { run_->playing = false; }

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) {
    PlayOne();
    return;
  }
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) p->PlayOne();
}

void ParticleSystem::Stop(bool withChildren) {
  if (!withChildren) {
    StopOne();
    return;
  }
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) p->StopOne();
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* p :
       withChildren ? gameObject().GetComponentsInChildren<ParticleSystem>(true) : std::vector<ParticleSystem*>{this}) {
    p->run_->playing = false;
    p->run_->startedAt = p->Now();
  }
}

bool ParticleSystem::isPlaying() const {
  if (!run_->playing || !isActiveAndEnabled()) return false;
  return loop || Now() - run_->startedAt < duration;
}

float ParticleSystem::elapsed() const { return run_->playing ? static_cast<float>(Now() - run_->startedAt) : 0.0f; }

void ParticleSystem::OnEnable() {
  // Starts this effect alone, leaving each child to its own playOnAwake.
  if (playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() { StopOne(); }

}  // namespace engine
