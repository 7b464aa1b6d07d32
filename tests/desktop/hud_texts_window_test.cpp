// The texts of a level's screen as the window draws them: in the first seconds of every level
// (the start, the briefing, the HUD, the first level's driving lessons) and on the pause panel, no
// two texts' letters cover each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads_sdk/simulated_networks.hpp"
#include "engine/core/game_object.hpp"
#include "engine/media/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_pointer.hpp"
#include "game/level/road_surface.hpp"
#include "tests/desktop/window_fixture.hpp"

using namespace engine;
using namespace desktop_testing;

namespace {

bool Overlap(const UiRect& a, const UiRect& b) {
  constexpr float kSlack = 1;  // a shared edge pixel is not a cover
  return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
         b.y + kSlack < a.y + a.height;
}

// Whether the text shows, not covered by a panel drawn over it: what the pointer meets at its
// middle is the text's own object, one it stands on, or nothing (the 3D view).
bool Shows(const Text& text, const UiRect& r, Vector2 window) {
  const PointerTarget t = TargetAt({(r.x + r.width / 2) / window.x, (r.y + r.height / 2) / window.y});
  for (const GameObject* o = &text.gameObject(); o; o = o->parent())
    if (o == t.object) return true;
  return t.object == nullptr;
}

bool Press(const char* name) {
  GameObject* o = GameObject::Find(name);
  auto* button = o && o->activeInHierarchy() ? o->GetComponent<Button>() : nullptr;
  return button && button->Click();
}

void ExpectNoCover(const std::vector<std::pair<const Text*, UiRect>>& all, Vector2 window, const std::string& when) {
  auto drawn = all;
  std::erase_if(drawn, [&](const auto& d) { return !Shows(*d.first, d.second, window); });
  for (std::size_t i = 0; i < drawn.size(); ++i)
    for (std::size_t j = i + 1; j < drawn.size(); ++j)
      EXPECT_FALSE(Overlap(drawn[i].second, drawn[j].second))
          << when << ": \"" << drawn[i].first->text << "\" (" << drawn[i].first->gameObject().name << ") and \""
          << drawn[j].first->text << "\" (" << drawn[j].first->gameObject().name << ")";
}

class HudRun : public WindowRun {
 protected:
  // Starts the level as a player does: the briefing's OK, else the start panel's START.
  void Begin(const std::string& level) {
    ASSERT_TRUE(engine().LoadSceneNow(level));
    Frame(2);
    ExpectNoCover(frontend().textsDrawn(), window(), "the start panel");
    const bool started = Press("HintOk") || Press("StartLevel");
    ASSERT_TRUE(started);
  }
  // Play goes on for `seconds` unseen, then one frame is drawn.
  void Play(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine().Step(1.0 / 60);
    Frame(1);
  }
};

using HudTexts = HudRun;

TEST_F(HudTexts, NoTwoTextsCoverEachOtherInAnyLevelsFirstSeconds) {
  StartGame();
  std::vector<std::string> levels;
  for (int n = 1; n <= 10; ++n) levels.push_back(std::to_string(n));
  levels.push_back("Stunt1");
  int played = 0;
  for (const std::string& level : levels) {
    if (!engine().HasScene(level)) continue;
    SCOPED_TRACE("level " + level);
    Begin(level);
    // The first level played also gives the driving lessons, one every 3 s from 0.5 s on.
    const std::vector<double> looks =
        played++ == 0 ? std::vector<double>{0.2, 1.5, 3, 3, 3} : std::vector<double>{0.2, 1.5};
    double at = 0;
    for (double wait : looks) {
      Play(wait);
      at += wait;
      ExpectNoCover(frontend().textsDrawn(), window(), "after " + std::to_string(at) + " s");
    }
  }
  EXPECT_GE(played, 10);
}

// The notices of a level in play (a checkpoint reached, coins given) over the HUD of a car and of
// a plane, whose readouts sit lower.
class HudNotices : public HudRun, public ::testing::WithParamInterface<const char*> {};

TEST_P(HudNotices, CoverNoReadout) {
  StartGame();
  if (!engine().HasScene(GetParam())) GTEST_SKIP() << "the game has no level " << GetParam();
  Begin(GetParam());
  Play(1);
  for (const char* notice : {"CheckPointUi", "showCoins", "BackOnRoad"}) {
    GameObject* o = nullptr;
    for (GameObject* root : {GameObject::Find("InGameUI")})
      if (root)
        if (Transform* t = root->transform.Find(notice)) o = &t->gameObject();
    if (!o && std::string(notice) == "BackOnRoad") continue;  // a flown level puts nothing back on a road
    ASSERT_NE(o, nullptr) << notice;
    o->SetActive(true);
    Frame(2);
    ExpectNoCover(frontend().textsDrawn(), window(), notice);
    // Nor does its box lie over a readout (canvas units are the window's pixels at 1280x720).
    const UiRect box = CanvasRect(*o);
    for (const auto& [text, rect] : frontend().textsDrawn()) {
      bool own = false;
      for (const GameObject* p = &text->gameObject(); p; p = p->parent()) own = own || p == o;
      EXPECT_TRUE(own || !Overlap(box, rect)) << notice << " covers \"" << text->text << "\"";
    }
    o->SetActive(false);
  }
}

// Where a point of the scene shows in the window (pixels, bottom-left origin); false behind the
// camera or outside the picture.
bool OnScreen(const Camera& camera, const Vector3& point, Vector2 window, Vector2& pixel) {
  const glm::vec4 clip = camera.projectionMatrix(window.x / window.y) * camera.viewMatrix() * glm::vec4(point, 1);
  if (clip.w <= 0) return false;
  const Vector2 ndc{clip.x / clip.w, clip.y / clip.w};
  if (std::abs(ndc.x) > 1 || std::abs(ndc.y) > 1) return false;
  pixel = {(ndc.x + 1) / 2 * window.x, (ndc.y + 1) / 2 * window.y};
  return true;
}

// Each notice of a car level, and each hint of the driving lessons, shown while driving the first
// level, leaves the car and the road ahead in sight: none of the road's centre line or edges for
// 150 m ahead falls in its box.
TEST_F(HudTexts, NoticesLeaveTheRoadAheadAndTheCarInSight) {
  StartGame();
  if (!engine().HasScene("1")) GTEST_SKIP() << "the game has no level 1";
  Begin("1");
  Play(6);  // past the overview, on the first straight
  const Camera* camera = Camera::main();
  const auto* surface = FindObjectOfType<game::RoadSurface>();
  const GameObject* car = GameObject::FindWithTag("Player");
  ASSERT_TRUE(camera && surface && car);
  std::vector<Vector2> inSight;
  Vector2 pixel;
  const Vector3 eye = camera->transform().position();
  for (const auto& road : surface->roads)
    for (const Vector3& sample : road.path.samples()) {
      if (Distance(sample, eye) > 150) continue;
      for (float side : {-0.5f, 0.0f, 0.5f}) {
        const float along = road.path.Nearest(sample);
        const Vector3 ahead = road.path.DirectionAt(along);
        const Vector3 at = sample + Vector3{ahead.z, 0, -ahead.x} * (side * road.width);
        if (OnScreen(*camera, at, window(), pixel)) inSight.push_back(pixel);
      }
    }
  ASSERT_GT(inSight.size(), 20u) << "the road ahead is in the picture";
  if (OnScreen(*camera, car->transform.position(), window(), pixel)) inSight.push_back(pixel);
  // The notices, and the driving lessons' hints of the first level played.
  for (const char* notice : {"CheckPointUi", "showCoins", "BackOnRoad", "TutorialPanel/throttle",
                             "TutorialPanel/airbrakes", "TutorialPanel/tilt"}) {
    Transform* found = GameObject::Find("InGameUI")->transform.Find(notice);
    GameObject* o = found ? &found->gameObject() : nullptr;
    ASSERT_NE(o, nullptr) << notice;
    if (o->parent() && o->parent()->name == "TutorialPanel") o->parent()->SetActive(true);
    o->SetActive(true);
    Frame(2);
    const UiRect box = CanvasRect(*o);
    int covered = 0;
    for (const Vector2& p : inSight)
      covered += p.x > box.x && p.x < box.x + box.width && p.y > box.y && p.y < box.y + box.height;
    EXPECT_EQ(covered, 0) << notice << " lies over the road ahead or the car";
    o->SetActive(false);
    if (o->parent() && o->parent()->name == "TutorialPanel") o->parent()->SetActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, HudNotices, ::testing::Values("5", "4"));

// Paused during the first level's driving lessons (a car) and in a plane, whose key list is the
// plane's.
class HudTextsPaused : public HudRun, public ::testing::WithParamInterface<const char*> {};

TEST_P(HudTextsPaused, NoTwoTextsCoverEachOtherOnThePausePanel) {
  StartGame();
  if (!engine().HasScene(GetParam())) GTEST_SKIP() << "the game has no level " << GetParam();
  Begin(GetParam());
  Play(1.5);
  ASSERT_TRUE(Press("PauseButton"));
  Frame(3);
  ExpectNoCover(frontend().textsDrawn(), window(), "the pause panel");
}

INSTANTIATE_TEST_SUITE_P(Levels, HudTextsPaused, ::testing::Values("2", "3"));

}  // namespace
