// A crash is felt on level 1: a car driven into a wall throws sparks at the contact, shakes the
// camera and sounds, harder for a harder hit; lost health flashes the bar, and a car below half
// health looks scorched until it is repaired.
#include <algorithm>
#include <string>

#include "engine/media/audio_clips.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/media/particle_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/image.hpp"
#include "engine/vehicles/camera_rig.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/level/health_bar_flash.hpp"
#include "game/level/health_script.hpp"
#include "tests/level/level_run.hpp"

using namespace level_test;
using engine::Vector3;
using game::HealthScript;

namespace {

class CrashFeel : public LevelRun {
 protected:
  // The tutorial is switched off before the scene opens, and the crash helper needs play already
  // started because it takes the car and camera from the running level's manager.
  void Play() {
    game::UIController::tut = false;
    Open("1");
    StartPlay();
  }
  static engine::GameObject& Car() { return *Manager().Vehicle; }

  struct Felt {
    float shake = 0;   // the camera's strongest jolt
    float volume = 0;  // of the crash sound
    // Starts absurdly far away, so a car with no spark system fails the distance check instead of
    // passing it with a zero.
    float sparksFromWall = 1e9f;
    bool sparked = false;
  };
  // Drives the car at `kmh` into a wall on open grass, holding the throttle.
  Felt IntoAWall(float kmh) {
    Felt f;
    engine::GameObject& car = Car();
    const Vector3 at{60, 0.3f, -120};
    auto* wall = engine::GameObject::Create("Wall");
    // The wall is 1 deep and centred 12 ahead, so its near face stands 11.5 ahead of the car; the
    // spark distance below is measured from that face.
    wall->transform.SetPosition(at + Vector3{0, 2, 12});
    wall->AddComponent<engine::BoxCollider>()->size = {20, 4, 1};
    car.transform.SetPositionAndRotation(at, engine::QuaternionIdentity());
    auto* body = car.GetComponent<engine::Rigidbody>();
    // Any speed left from an earlier run is cleared, and half a second lets the car settle before
    // it is launched.
    body->SetVelocity({0, 0, 0});
    Wait(0.5);
    body->SetVelocity({0, 0, kmh / 3.6f});
    auto* controller = car.GetComponent<engine::VehicleController>();
    auto* rig = Manager().rccamera.get();
    // Crash count, sounds and bursts all accumulate over the scene, so each run compares against
    // values taken just before its own impact.
    const int before = controller->crashCount();
    const std::size_t sounds = engine::AudioClips::Plays().size();
    auto* sparks = controller->crashParticles.get();
    const int bursts = sparks ? sparks->playCount() : 0;
    // Stops on the first frame that counts a new crash, so the sparks are read at the moment of
    // contact; 120 frames bound the loop if the car never arrives.
    for (int i = 0; i < 120 && controller->crashCount() == before; ++i) Frames(1);
    EXPECT_GT(controller->crashCount(), before) << kmh << " km/h: no crash";
    f.sparked = sparks && sparks->playCount() > bursts && sparks->isPlaying();
    if (sparks) f.sparksFromWall = std::abs(sparks->transform().position().z - (at.z + 11.5f));
    // The jolt is read before each frame advances, so the crash frame itself is included in the
    // peak.
    for (int i = 0; i < 10; ++i) {
      f.shake = std::max(f.shake, rig->shaking());
      Frames(1);
    }
    const auto& plays = engine::AudioClips::Plays();
    for (std::size_t i = sounds; i < plays.size(); ++i)
      if (plays[i].clip.starts_with("crash")) f.volume = std::max(f.volume, plays[i].volume);
    Wait(1);
    EXPECT_EQ(rig->shaking(), 0) << "the jolt is short";
    // The next run puts its own wall in the same spot, so this one must be gone first.
    engine::Destroy(wall);
    Frames(1);
    return f;
  }
};

TEST_F(CrashFeel, AHarderCrashIntoAWallShakesTheCameraAndSoundsHarderWithSparksAtTheContact) {
  Play();
  const Felt soft = IntoAWall(30);
  const Felt hard = IntoAWall(100);
  for (const Felt* f : {&soft, &hard}) {
    EXPECT_TRUE(f->sparked);
    EXPECT_LT(f->sparksFromWall, 1.0f) << "the sparks fly where the car meets the wall";
    EXPECT_GT(f->shake, 0);
    EXPECT_GT(f->volume, 0);
  }
  // 100 km/h is about 3.3 times 30 km/h, so asking for more than double leaves some margin.
  EXPECT_GT(hard.shake, soft.shake * 2);
  EXPECT_GT(hard.volume, soft.volume * 2);
}

TEST_F(CrashFeel, LostHealthFlashesTheBarAndBelowHalfTheBodyLooksScorchedUntilRepaired) {
  Play();
  auto* bar = Named("fuelbar")->GetComponent<engine::Image>();
  const engine::Color green = bar->color;
  auto* flash = bar->GetComponent<game::HealthBarFlash>();
  ASSERT_TRUE(flash);
  auto& health = *Car().GetComponent<HealthScript>();
  auto* hull = health.NotDestroyedObjects->GetComponentInChildren<engine::MeshRenderer>();
  const engine::Color paint = hull->color;

  health.Damage(10);  // costs 20: 80 left
  // Counts the frames whose red differs from the resting colour. Between 4 and 26 of 30 means the
  // bar goes both on and off, neither staying lit nor barely flickering.
  int lit = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    lit += bar->color.r != green.r ? 1 : 0;
  }
  EXPECT_GT(lit, 3) << "the bar blinks";
  EXPECT_LT(lit, 27);
  Wait(1);
  EXPECT_FALSE(flash->flashing());
  EXPECT_EQ(bar->color.g, green.g) << "and settles on its colour";
  EXPECT_EQ(hull->color.r, paint.r) << "80 of 100: the paint is clean";

  Wait(5);            // past the cooldown
  // Damage costs double here too: 80 less 40 leaves 40, under the half mark of 50.
  health.Damage(20);  // 40 left
  Frames(2);
  EXPECT_TRUE(flash->flashing());
  EXPECT_LT(hull->color.r + hull->color.g + hull->color.b, 0.7f * (paint.r + paint.g + paint.b)) << "scorched";
  EXPECT_TRUE(Named("SmokeParticle")->activeInHierarchy()) << "and smoking";

  // The hit's own flash runs out during this second, so one seen afterwards could only come from
  // the repair.
  Wait(1);
  health.RestoreHealth();
  Frames(2);
  EXPECT_FALSE(flash->flashing()) << "a repair does not flash";
  EXPECT_EQ(hull->color.r, paint.r) << "repaired, clean again";
}

}  // namespace
