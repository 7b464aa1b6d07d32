// Both radars: riding blips inside the reach, rim blips on the reach's edge beyond it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "game/opponents/enemy_radar.hpp"
#include "game/opponents/radar.hpp"
#include "game/opponents/radar_layers.hpp"
#include "tests/support/fresh_run.hpp"

namespace {

using engine::GameObject;
using engine::Vector3;

// Pairs a name with a function that adds one kind of radar and returns it as the common base, so
// that every test below runs unchanged on both.
struct Kind {
  const char* name;
  std::function<game::RadarBlips*(GameObject*)> add;
};
const Kind kKinds[] = {
    {"Radar", [](GameObject* o) -> game::RadarBlips* { return o->AddComponent<game::Radar>(); }},
    {"EnemyRadar", [](GameObject* o) -> game::RadarBlips* { return o->AddComponent<game::EnemyRadar>(); }},
};

class RadarTest : public testing_support::FreshRun, public testing::WithParamInterface<Kind> {
 protected:
  // A radar centred at (10, 0, 10) reaching 50, tracking objects at the given offsets from it.
  game::RadarBlips* Build(const std::vector<Vector3>& offsets) {
    auto* centre = GameObject::Create("RadarCentre");
    // Away from the world's origin, so that a radar measuring from the origin instead of from its
    // own place would fail.
    centre->transform.SetPosition(kCentre);
    auto* radar = GetParam().add(centre);
    radar->switchDistance = 50;
    auto* blip = GameObject::CreatePrefab("Blip");
    blip->AddComponent<engine::MeshRenderer>();
    radar->radarPrefab = blip;
    radar->helpTransform = GameObject::Create("Help");
    for (std::size_t i = 0; i < offsets.size(); ++i) {
      auto* tracked = GameObject::Create("Tracked" + std::to_string(i));
      tracked->transform.SetPosition(kCentre + offsets[i]);
      radar->trackedObjects.emplace_back(tracked);
    }
    // The radar makes its blips when it starts, in this frame. The reach, the prefab and the
    // tracked objects must all be set by then.
    Frames(1);
    return radar;
  }
  static constexpr Vector3 kCentre{10, 0, 10};
};

TEST_P(RadarTest, ShowsTheRidingBlipUpToTheReachAndTheRimBlipOnlyBeyondIt) {
  // The distances are 50, 49.99, 100 and 500.
  auto* radar = Build({{30, 0, 40}, {0, 0, 49.99f}, {60, 80, 0}, {-300, 0, 400}});
  ASSERT_EQ(radar->ridingBlips().size(), 4u);
  ASSERT_EQ(radar->borderObjects.size(), 4u);
  struct Expect {
    bool rim;
  };
  const Expect expect[] = {{false}, {false}, {true}, {true}};  // exactly 50 rides: strictly greater
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    GameObject& riding = *radar->ridingBlips()[k];
    GameObject& rim = *radar->borderObjects[k];
    EXPECT_EQ(riding.parent(), radar->trackedObjects[k].get()) << "blips ride on their object";
    EXPECT_EQ(rim.parent(), radar->trackedObjects[k].get());
    // A rotation of -90 degrees about x turns the forward axis from +z to +y.
    EXPECT_NEAR(glm::dot(riding.transform.forward(), engine::vec3::up), 1, 1e-4f) << "turned -90 about x";
    EXPECT_EQ(riding.layer, expect[k].rim ? game::kInvisibleLayer : game::kRadarLayer);
    EXPECT_EQ(rim.layer, expect[k].rim ? game::kRadarLayer : game::kInvisibleLayer);
    if (!expect[k].rim) continue;
    const Vector3 object = radar->trackedObjects[k]->transform.position();
    const Vector3 onRim = rim.transform.position();
    // The third object is at offset (60, 80, 0), 100 away, so its rim blip belongs at half of
    // that, (30, 40, 0), which is (40, 40, 10) in the world.
    EXPECT_NEAR(engine::Distance(onRim, kCentre), 50, 1e-3f) << "exactly the reach from the centre";
    EXPECT_NEAR(glm::dot(glm::normalize(onRim - kCentre), glm::normalize(object - kCentre)), 1, 1e-5f)
        << "on the line to the object, height included";
  }
}

TEST_P(RadarTest, BlipsSwitchAsTheObjectCrossesTheReachAndTheRimBlipKeepsItsLastPlace) {
  auto* radar = Build({{0, 0, 80}});
  GameObject& tracked = *radar->trackedObjects[0];
  const Vector3 rimBefore = radar->borderObjects[0]->transform.position();
  tracked.transform.SetPosition(kCentre + Vector3{0, 0, 20});
  Frames(1);
  EXPECT_EQ(radar->ridingBlips()[0]->layer, game::kRadarLayer);
  EXPECT_EQ(radar->borderObjects[0]->layer, game::kInvisibleLayer);
  // The rim blip is a child too: it moved with the object, but was not placed again.
  EXPECT_NEAR(radar->borderObjects[0]->transform.position().z, rimBefore.z - 60, 1e-3f);
}

TEST_P(RadarTest, AnEmptyRadarMakesNoBlipsAndARemovedObjectIsSkipped) {
  auto* empty = Build({});
  EXPECT_TRUE(empty->ridingBlips().empty());
  EXPECT_TRUE(empty->borderObjects.empty());
  // The updates must also run over empty lists.
  Frames(2);

  // Removes the empty radar's scene, so that the second half deals with one radar only.
  StartRun();
  auto* radar = Build({{0, 0, 10}, {0, 0, 200}, {100, 0, 0}});
  // Taken before the object is destroyed, so that the blip's own end can be seen afterwards.
  engine::Handle<GameObject> riding(radar->ridingBlips()[0].get());
  engine::Destroy(radar->trackedObjects[0].get());
  Frames(1);
  EXPECT_FALSE(riding) << "the blips go with their object";
  GameObject& far = *radar->trackedObjects[2];
  // From 100 away to 10, which has to switch its blips. It comes after the removed entry in the
  // list, so an update that stopped at the gap would miss it.
  far.transform.SetPosition(kCentre + Vector3{10, 0, 0});
  Frames(1);
  EXPECT_EQ(radar->ridingBlips()[2]->layer, game::kRadarLayer) << "the others go on updating";
  EXPECT_EQ(radar->borderObjects[1]->layer, game::kRadarLayer);
}

TEST_P(RadarTest, ObjectsAddedAfterTheStartGetNoBlips) {
  auto* radar = Build({{0, 0, 10}});
  // Two tracked objects now stand against one pair of blips, so an update may not index the blips
  // by the length of the tracked list.
  radar->trackedObjects.emplace_back(GameObject::Create("Late"));
  Frames(2);
  EXPECT_EQ(radar->ridingBlips().size(), 1u);
}

// Runs each test once for each kind and puts the kind's name, in place of a number, at the end of
// the test's name.
INSTANTIATE_TEST_SUITE_P(BothRadars, RadarTest, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
