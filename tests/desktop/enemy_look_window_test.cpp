// The enemy cars as a player sees them from the driving seat: light paint and shining lamps stand
// out from every destroy level's ground, in its own light (noon, dusk, overcast).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/media/camera.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/button.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/ui_controller.hpp"
#include "tests/desktop/window_fixture.hpp"

using namespace engine;
using namespace desktop_testing;

namespace {

struct Case {
  const char* level;
  const char* enemy;
};

class EnemyLook : public WindowRun, public testing::WithParamInterface<Case> {};

// The enemy's painted body, a child of its intact look.
GameObject* HullOf(GameObject& enemy) {
  for (int i = 0; i < enemy.transform.childCount(); ++i) {
    GameObject& child = enemy.transform.GetChild(i).gameObject();
    if (child.name != "NotDestroyedObjects") continue;
    for (int k = 0; k < child.transform.childCount(); ++k)
      if (child.transform.GetChild(k).gameObject().name == "Hull") return &child.transform.GetChild(k).gameObject();
  }
  return nullptr;
}

int Brightness(const desktop::Picture::Pixel& p) { return p.r + p.g + p.b; }

TEST_P(EnemyLook, AnEnemyThirtyMetresAheadShinesAgainstTheGround) {
  const Case c = GetParam();
  {
    StartGame();
    if (!engine().HasScene(c.level)) GTEST_SKIP() << "no scene " << c.level;
    ASSERT_TRUE(engine().LoadSceneNow(c.level));
    Frame(2);
    game::UIController::tut = false;                 // no driving lesson over the view
    GameObject* start = GameObject::Find("HintOk");  // the briefing's OK starts the level, where there is one
    if (!start || !start->activeInHierarchy()) start = GameObject::Find("StartLevel");
    ASSERT_NE(start, nullptr);
    start->GetComponent<Button>()->Click();
    for (int i = 0; i < 330; ++i) engine().Step(1.0 / 60);  // past a level's overview, undrawn
    GameObject* enemy = GameObject::Find(c.enemy);
    auto* gm = FindObjectOfType<game::GameManagerScript>();
    ASSERT_TRUE(enemy && gm && gm->Vehicle);
    GameObject& car = *gm->Vehicle;
    for (int i = 0; i < 4; ++i) {  // the enemy drives on while the camera comes round behind the car
      const Vector3 e = enemy->transform.position();
      car.transform.SetPositionAndRotation({e.x, car.transform.position().y, e.z - 30}, Quaternion{1, 0, 0, 0});
      car.GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
      for (int k = 0; k < 20; ++k) engine().Step(1.0 / 60);
    }
    Frame(2);
    GameObject* hull = HullOf(*enemy);
    ASSERT_NE(hull, nullptr);
    const desktop::Picture p = Shot();
    SavePicture(p, std::string("enemy_level_") + c.level + ".png");
    // The hull's box on the screen.
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::mat4 toClip = camera->projectionMatrix(16.0f / 9) * camera->viewMatrix();
    const Bounds bounds = hull->GetComponent<MeshRenderer>()->worldBounds();
    const Vector3 low = bounds.min(), high = bounds.max();
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (int k = 0; k < 8; ++k) {
      const Vector3 corner{k & 1 ? high.x : low.x, k & 2 ? high.y : low.y, k & 4 ? high.z : low.z};
      const glm::vec4 clip = toClip * glm::vec4(corner, 1);
      ASSERT_GT(clip.w, 0) << "the enemy is behind the camera";
      const float x = (clip.x / clip.w * 0.5f + 0.5f) * p.width, y = (0.5f - clip.y / clip.w * 0.5f) * p.height;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
    ASSERT_GT(right - left, 10) << "the enemy is not in view";
    int brightest = 0;
    for (int x = static_cast<int>(left); x <= static_cast<int>(right); ++x)
      for (int y = static_cast<int>(top); y <= static_cast<int>(bottom); ++y)
        if (x >= 0 && y >= 0 && x < p.width && y < p.height) brightest = std::max(brightest, Brightness(p.At(x, y)));
    // The ground beside it, on the side away from the middle of the picture (where the car is).
    const int width = static_cast<int>(right - left);
    const int side = (left + right) / 2 < p.width / 2.0f ? -1 : 1;
    const int from = side < 0 ? static_cast<int>(left) - 3 * width : static_cast<int>(right) + 2 * width;
    long ground = 0;
    int samples = 0;
    for (int x = from; x < from + width; ++x)
      if (x >= 0 && x < p.width) {
        ground += Brightness(p.At(x, static_cast<int>(bottom) - 2));
        ++samples;
      }
    ASSERT_GT(samples, 0);
    ground /= samples;
    EXPECT_GT(brightest, 2 * ground) << "the enemy's brightest point against the ground " << ground;
    EXPECT_GT(brightest, 500);
  }
}

// Noon on grass, dusk on grey earth, an overcast yard.
INSTANTIATE_TEST_SUITE_P(DestroyLevels, EnemyLook,
                         testing::Values(Case{"2", "Enemy1"}, Case{"6", "Enemy1"}, Case{"9", "Guard1"}),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string("Level") + info.param.level;
                         });

}  // namespace
