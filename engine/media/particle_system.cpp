#include "engine/media/particle_system.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace engine {

double ParticleSystem::Now() const { return useUnscaledTime ? Time::unscaledTime : Time::time; }

void ParticleSystem::PlayOne() {
  playing_ = true;
  startedAt_ = Now();
  ++playCount_;
}

void ParticleSystem::StopOne() { playing_ = false; }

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
  for (ParticleSystem* p : withChildren ? gameObject().GetComponentsInChildren<ParticleSystem>(true)
                                        : std::vector<ParticleSystem*>{this}) {
    p->playing_ = false;
    p->startedAt_ = p->Now();
  }
}

bool ParticleSystem::isPlaying() const {
  if (!playing_ || !isActiveAndEnabled()) return false;
  return loop || Now() - startedAt_ < duration;
}

float ParticleSystem::elapsed() const { return playing_ ? static_cast<float>(Now() - startedAt_) : 0.0f; }

void ParticleSystem::OnEnable() {
  if (playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() { StopOne(); }

}  // namespace engine
