// The chase cameras as a player sees them in the window: the car stays in sight and low in the
// middle of the picture with a tree right behind it, and the plane of level 3 keeps the horizon
// and the ground in the picture as it climbs, and the runway ahead on its approach. What an object
// shows is found by drawing the picture with and without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_pointer.hpp"
#include "game/level/ui_controller.hpp"
#include "tests/desktop/ui_fixture.hpp"
#include "tests/desktop/ui_oracle.hpp"
#include "tests/desktop/window_fixture.hpp"

using namespace engine;
using namespace desktop_testing;

namespace {

// The pixels an object changes in the picture, as fractions of the picture.
struct Seen {
  float share = 0;            // of all pixels
  Vector2 centre{0, 0};       // of the changed pixels, from the top left
  float topRowsShare = 0;     // of the pixels of the picture's top tenth
  float bottomRowsShare = 0;  // of its bottom tenth
};

class ChaseCamera : public WindowRun {
 protected:
  void SetUp() override {
    WindowRun::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    StartGame();
  }

  // Opens a level and starts it as a player does, with a click on the hint's button.
  void Play(const std::string& level) {
    game::UIController::tut = false;  // a player who has had the hints
    ASSERT_TRUE(engine().LoadSceneNow(level));
    Frame(2);
    GameObject* ok = GameObject::Find("HintOk");
    ASSERT_TRUE(ok && ok->GetComponent<Button>());
    frontend().PushClick(PixelOf(CanvasRect(*ok).center(), window()));
    Frame(3);
    ASSERT_FALSE(ok->activeInHierarchy()) << "the hint went away";
  }

  // What an object adds to the picture drawn now.
  Seen SeenOf(GameObject& object, const std::string& picture) {
    return SeenOf(object.GetComponentsInChildren<MeshRenderer>(), picture);
  }
  // What the solid scene adds to the sky (see-through markers are not scenery).
  Seen SceneryOf(const std::string& picture) {
    std::vector<MeshRenderer*> solid;
    for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>())
      if (r->color.a >= 1) solid.push_back(r);
    return SeenOf(solid, picture);
  }

  Seen SeenOf(const std::vector<MeshRenderer*>& renderers, const std::string& picture) {
    const desktop::Picture with = Shot();
    SavePicture(with, picture);
    std::vector<MeshRenderer*> hidden;
    for (MeshRenderer* r : renderers)
      if (r->enabled()) hidden.push_back(r);
    for (MeshRenderer* r : hidden) r->SetEnabled(false);
    const desktop::Picture without = Shot();
    for (MeshRenderer* r : hidden) r->SetEnabled(true);

    Seen s;
    const int band = with.height / 10;
    double sx = 0, sy = 0;
    int changed = 0, top = 0, bottom = 0;
    for (int y = 0; y < with.height; ++y)
      for (int x = 0; x < with.width; ++x) {
        const auto a = with.At(x, y), b = without.At(x, y);
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 30) continue;
        ++changed;
        sx += x;
        sy += y;
        if (y < band) ++top;
        if (y >= with.height - band) ++bottom;
      }
    const float all = static_cast<float>(with.width * with.height);
    s.share = changed / all;
    if (changed)
      s.centre = {static_cast<float>(sx / changed / with.width), static_cast<float>(sy / changed / with.height)};
    s.topRowsShare = top / (all / 10);
    s.bottomRowsShare = bottom / (all / 10);
    return s;
  }

  static void Place(GameObject& vehicle, const Vector3& at, const Vector3& facing, const Vector3& velocity = {}) {
    vehicle.transform.SetPositionAndRotation(at, LookRotation(facing));
    if (auto* body = vehicle.GetComponent<Rigidbody>()) {
      body->SetVelocity(velocity);
      body->SetAngularVelocity({0, 0, 0});
    }
  }

  static float PitchUp(const GameObject& o) {
    const Vector3 f = o.transform.forward();
    return glm::degrees(std::atan2(f.y, std::sqrt(f.x * f.x + f.z * f.z)));
  }
};

void ExpectLowInTheMiddle(const Seen& car, const char* where) {
  EXPECT_GT(car.share, 0.02f) << where << ": the car is hardly seen";
  EXPECT_GT(car.centre.x, 1 / 3.0f) << where;
  EXPECT_LT(car.centre.x, 2 / 3.0f) << where;
  EXPECT_GT(car.centre.y, 0.5f) << where << ": the car is in the upper half";
  EXPECT_LT(car.centre.y, 0.9f) << where;
}

}  // namespace

TEST_F(ChaseCamera, ATreeRightBehindTheCarPullsTheCameraInFrontOfItOnLevelOne) {
  if (!engine().HasScene("1")) GTEST_SKIP() << "the game has no scene \"1\"";
  Play("1");
  if (HasFatalFailure()) return;
  GameObject* car = GameObject::FindWithTag("Player");
  ASSERT_TRUE(car);
  Frame(30);
  ExpectLowInTheMiddle(SeenOf(*car, "chase_open_road.png"), "on the open road");

  // The car stopped with its tail 2 m from a roadside tree: the camera's place 7 m behind the
  // car is past the trunk.
  GameObject* tree = GameObject::Find("Tree");
  ASSERT_TRUE(tree);
  const Vector3 trunk = tree->transform.position();
  Vector3 away = car->transform.position() - trunk;
  away.y = 0;
  away = glm::normalize(away);
  Place(*car, trunk + away * 4.0f + Vector3{0, 0.6f, 0}, away);
  Frame(90);
  const Seen behindTree = SeenOf(*car, "chase_tree_behind.png");
  ExpectLowInTheMiddle(behindTree, "with the tree behind");
  // The trunk hides nothing of the car: the camera stands in front of it.
  std::vector<MeshRenderer*> crownAndTrunk = tree->GetComponentsInChildren<MeshRenderer>();
  for (MeshRenderer* r : crownAndTrunk) r->SetEnabled(false);
  const Seen withoutTree = SeenOf(*car, "chase_tree_hidden.png");
  for (MeshRenderer* r : crownAndTrunk) r->SetEnabled(true);
  EXPECT_GT(behindTree.share, 0.95f * withoutTree.share) << "the trunk covers part of the car";

  // Driven away from the tree, the camera goes back out: the car looks as it did on the open road.
  Place(*car, trunk + away * 40.0f + Vector3{0, 0.6f, 0}, away);
  Frame(150);
  const Seen clear = SeenOf(*car, "chase_tree_left.png");
  EXPECT_LT(clear.share, behindTree.share * 0.9f) << "the camera came back out to its distance";
  ExpectLowInTheMiddle(clear, "away from the tree");
}

TEST_F(ChaseCamera, ThePlaneClimbingKeepsTheHorizonInThePictureAndTheRunwayShowsOnTheApproach) {
  if (!engine().HasScene("3")) GTEST_SKIP() << "the game has no scene \"3\"";
  Play("3");
  if (HasFatalFailure()) return;
  GameObject* plane = GameObject::Find("Plane");
  ASSERT_TRUE(plane);
  // Full throttle on the runway, then the nose held up as a player pulls it: a steep climb.
  frontend().PushKey(KeyCode::W, true);
  Frame(360);
  frontend().PushKey(KeyCode::W, false);
  frontend().PushKey(KeyCode::DownArrow, true);
  float steepest = 0;
  int pictures = 0;
  for (int frame = 0; frame < 300 && pictures < 3; ++frame) {
    Frame();
    const float pitch = PitchUp(*plane);
    steepest = std::max(steepest, pitch);
    if (pitch < 15 + 10.0f * pictures) continue;
    const std::string name = "plane_climb_" + std::to_string(pictures++) + ".png";
    const Seen planeSeen = SeenOf(*plane, name);
    const Seen scenery = SceneryOf(name);
    EXPECT_GT(planeSeen.share, 0.002f) << name << " at " << pitch << "°: the plane is in sight";
    EXPECT_GT(planeSeen.centre.y, 0.5f) << name << " at " << pitch << "°: the plane in the lower half";
    EXPECT_GT(scenery.bottomRowsShare, 0.5f) << name << " at " << pitch << "°: the ground fills the bottom";
    EXPECT_LT(scenery.topRowsShare, 0.2f) << name << " at " << pitch << "°: the sky is above the horizon";
  }
  frontend().PushKey(KeyCode::DownArrow, false);
  EXPECT_EQ(pictures, 3) << "the plane pitched up to " << steepest << "° only";

  // Gliding down towards the runway from 300 m out, 25 m up.
  GameObject* runway = GameObject::Find("Runway");
  ASSERT_TRUE(runway);
  const Vector3 touchdown = runway->transform.position();
  const Vector3 along = glm::normalize(runway->transform.forward() * Vector3{1, 0, 1});
  const Vector3 path = glm::normalize(along * 12.0f - Vector3{0, 1, 0});
  Place(*plane, touchdown - along * 300.0f + Vector3{0, 25, 0}, path, path * 45.0f);
  Frame(20);
  const Seen runwaySeen = SeenOf(*runway, "plane_approach.png");
  EXPECT_GT(runwaySeen.share, 0.001f) << "the runway ahead is in the picture";
  EXPECT_LT(runwaySeen.centre.y, 0.75f);
}

// Level 8 carries the car under a helicopter to the pad: all the way in, the helicopter takes up
// little of the picture (at its top edge), the car shows in the sky above the horizon, and the
// ground ahead fills the lower part; dropped, the car is chased low in the middle again.
TEST_F(ChaseCamera, TheHelicopterRideLeavesTheWayAheadInSight) {
  if (!engine().HasScene("8")) GTEST_SKIP() << "the game has no scene \"8\"";
  ASSERT_TRUE(engine().LoadSceneNow("8"));
  Frame(2);
  GameObject* start = GameObject::Find("StartLevel");
  ASSERT_TRUE(start && start->GetComponent<Button>());
  start->GetComponent<Button>()->Click();
  GameObject* helicopter = GameObject::Find("Helicopter");
  GameObject* car = GameObject::FindWithTag("Player");
  ASSERT_TRUE(helicopter && car);
  int pictures = 0;
  for (int frame = 0; frame < 1200 && car->transform.parent(); ++frame) {
    Frame();
    if (frame < 60 || frame % 150 != 0 || GameObject::Find("ShowCam")) continue;  // after the overview
    const std::string name = "helicopter_ride_" + std::to_string(pictures++) + ".png";
    std::vector<MeshRenderer*> airframe;  // the helicopter's own parts, not the car it carries
    for (MeshRenderer* r : helicopter->GetComponentsInChildren<MeshRenderer>()) {
      bool carried = false;
      for (const Transform* t = &r->transform(); t; t = t->parent()) carried = carried || t == &car->transform;
      if (!carried) airframe.push_back(r);
    }
    const Seen heli = SeenOf(airframe, name);
    const Seen carSeen = SeenOf(*car, name);
    const Seen scenery = SceneryOf(name);
    // (what the helicopter changes includes its shadow on the ground)
    EXPECT_LT(heli.share, 0.04f) << name << ": the helicopter takes up the picture";
    EXPECT_GT(carSeen.share, 0.005f) << name << ": the car is in sight";
    EXPECT_GT(carSeen.centre.y, 0.2f) << name << ": the car is behind the clock";
    EXPECT_LT(carSeen.centre.y, 0.45f) << name << ": the car stands in front of the way ahead";
    EXPECT_GT(scenery.bottomRowsShare, 0.5f) << name << ": the ground ahead fills the bottom";
  }
  EXPECT_GE(pictures, 2) << "the ride was seen";
  ASSERT_EQ(car->transform.parent(), nullptr) << "the car was dropped";
  Frame(150);
  ExpectLowInTheMiddle(SeenOf(*car, "helicopter_dropped.png"), "dropped on the pad");
}

// On level 1 the long straights end in bends a car cannot take at full speed: chevron boards on
// the outside of each bend are in sight from the straight, far enough out to brake, on the side
// away from the turn.
TEST_F(ChaseCamera, TheBendsAfterTheLongStraightsOfLevelOneShowTheirChevronsFromAfar) {
  if (!engine().HasScene("1")) GTEST_SKIP() << "the game has no scene \"1\"";
  Play("1");
  if (HasFatalFailure()) return;
  GameObject* car = GameObject::FindWithTag("Player");
  ASSERT_TRUE(car);
  struct Bend {
    Vector3 corner, before;  // the bend, and a point on the straight 110 m before it
    bool right;
  };
  for (const Bend& b : {Bend{{0, 0, 0}, {0, 0, -110}, true}, Bend{{120, 0, 220}, {120, 0, 110}, false}}) {
    SCOPED_TRACE("the bend at " + std::to_string(b.corner.x) + ", " + std::to_string(b.corner.z));
    std::vector<MeshRenderer*> boards;
    for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>()) {
      const GameObject* board = r->gameObject().parent();
      if (board && board->name == "Chevron" && Distance(board->transform.position() * Vector3{1, 0, 1}, b.corner) < 40)
        boards.push_back(r);
    }
    ASSERT_GE(boards.size(), 5u) << "boards at the bend";
    const Vector3 ahead = glm::normalize(b.corner - b.before);
    Place(*car, b.before + Vector3{0, 1, 0}, ahead);
    Frame(60);
    const Seen seen = SeenOf(boards, "chevrons.png");
    EXPECT_GT(seen.share, 0.0008f) << "the boards are hardly seen from 110 m";
    if (b.right)
      EXPECT_LT(seen.centre.x, 0.5f) << "a bend to the right is marked on its left, the outside";
    else
      EXPECT_GT(seen.centre.x, 0.5f) << "a bend to the left is marked on its right, the outside";
  }
}
