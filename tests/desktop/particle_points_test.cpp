// Particles worked out from an effect's timing.
#include <gtest/gtest.h>

#include "engine/backends/desktop/particle_points.hpp"
#include "engine/core/game_object.hpp"
#include "engine/media/particle_system.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;
using namespace engine::desktop;

namespace {

// The checks hold no renderer: a test sets up one effect, lets time pass with Wait, and reads the
// particles AppendParticlePoints works out for that moment.
class ParticleRun : public testing_support::FreshRun {
 protected:
  // One run emits 1 s × 20 = 20 particles that live 2 s each, so a run without looping is over by
  // 3 s. The tests' counts and distances follow from these numbers.
  ParticleSystem* Effect(bool loop) {
    GameObject* o = GameObject::Create("Blast");
    o->transform.SetPosition({10, 0, 5});
    auto* p = o->AddComponent<ParticleSystem>();
    p->loop = loop;
    p->duration = 1;
    p->emissionRate = 20;
    p->startLifetime = 2;
    p->startSpeed = 3;
    p->startColor = Color::red;
    return p;
  }
  std::vector<ParticlePoint> Points(const ParticleSystem& p) {
    std::vector<ParticlePoint> out;
    AppendParticlePoints(p, out);
    return out;
  }
};

}  // namespace

TEST_F(ParticleRun, ABurstEmitsForItsDurationThenFadesOutOverTheLifetime) {
  ParticleSystem* p = Effect(false);
  // Half a second at 20 a second makes 10; the tolerance of one allows for a particle due right at
  // the frame's edge.
  Wait(0.5);
  EXPECT_NEAR(static_cast<double>(Points(*p).size()), 10, 1);
  // At 1.5 s the oldest particle is still under its 2 s lifetime, so all 20 are alive and the
  // count shows that emission stopped.
  Wait(1.0);
  EXPECT_NEAR(static_cast<double>(Points(*p).size()), 20, 1) << "no more after the first second";
  for (const ParticlePoint& q : Points(*p)) {
    EXPECT_LT(q.color.a, 1.0f);
    EXPECT_GE(q.position.y, -1e-4f) << "the upper half about the object's up axis";
    EXPECT_LE(Distance(q.position, {10, 0, 5}), 3 * 1.5f + 1e-3f) << "at most speed × age away";
  }
  Wait(2.0);
  EXPECT_TRUE(Points(*p).empty()) << "all burnt out";
}

TEST_F(ParticleRun, StoppedOrSwitchedOffEffectsShowNothingAndDrawnCountsAreCapped) {
  ParticleSystem* p = Effect(true);
  // About 5000 particles are alive after one second, well under maxParticles, so
  // kMaxDrawnParticles is the limit being tested.
  p->emissionRate = 5000;
  p->maxParticles = 100000;
  Wait(1);
  EXPECT_EQ(static_cast<int>(Points(*p).size()), kMaxDrawnParticles);
  p->Stop();
  EXPECT_TRUE(Points(*p).empty());
  // Without playing again, the last check would pass merely because the effect was stopped.
  p->Play();
  Wait(0.2);
  p->gameObject().SetActive(false);
  EXPECT_TRUE(Points(*p).empty());
}

TEST_F(ParticleRun, ParticlesChangeColourAndSizeOverTheirLifeAndFallWithGravity) {
  ParticleSystem* p = Effect(false);
  p->colorOverLifetime = true;
  p->endColor = Color::black;
  p->startSize = 1;
  p->endSize = 3;
  p->startSpeed = 0;
  p->gravityModifier = 1;
  Wait(1.0);
  // The check of front() relies on the oldest particle coming first in the list.
  const auto points = Points(*p);
  ASSERT_FALSE(points.empty());
  // The oldest (about 1 s of its 2 s) is half way: half red, size 2, and has fallen about 4.9 m.
  const ParticlePoint& oldest = points.front();
  EXPECT_NEAR(oldest.color.r, 0.5f, 0.05f);
  EXPECT_NEAR(oldest.size, 2.0f, 0.1f);
  EXPECT_NEAR(oldest.position.y, -4.9f, 0.5f);
  for (const ParticlePoint& q : points) EXPECT_LE(q.position.y, 1e-4f) << "nothing rises under gravity alone";
  // No time passes before Points is called again: the same moment is worked out anew with the
  // changed gravity, which now lifts.
  p->gravityModifier = -0.2f;  // smoke
  for (const ParticlePoint& q : Points(*p)) EXPECT_GE(q.position.y, -1e-4f);
}
