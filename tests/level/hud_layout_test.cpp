// The readouts at the top of a level's screen (clock, objective, the way to the goal, a plane's
// parking gauge) each have their own place: none covers another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rect_transform.hpp"
#include "tests/level/level_run.hpp"

namespace level_test {
namespace {

bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class HudLayout : public LevelRun, public ::testing::WithParamInterface<const char*> {};

TEST_P(HudLayout, TheReadoutsDoNotCoverOneAnother) {
  Open(GetParam());
  const std::vector<std::string> names{"ObjectiveLine", "GoalMarker", "parkingCaption", "parkingSplash"};
  std::vector<std::pair<std::string, engine::UiRect>> shown;
  for (const auto& name : names)
    if (engine::GameObject* o = Named(name)) shown.emplace_back(name, engine::CanvasRect(*o));
  ASSERT_GE(shown.size(), 2u);
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(Overlap(shown[i].second, shown[j].second)) << shown[i].first << " covers " << shown[j].first;
}

// A driving level and a plane level (whose parking gauge sits under the clock).
INSTANTIATE_TEST_SUITE_P(Levels, HudLayout, ::testing::Values("1", "3"));

}  // namespace
}  // namespace level_test
