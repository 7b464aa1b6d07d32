#include "game/scenes/time_of_day.hpp"

#include "engine/core/game_object.hpp"
#include "engine/media/light.hpp"
#include "engine/media/sky.hpp"

namespace game {
namespace {

struct Day {
  float elevation, heading;  // degrees: the sun's height and the way its light travels (0 = north)
  engine::Color sunColor;
  float intensity;
  engine::Color ambient;
  engine::SkyLook sky;
};

Day DayOf(TimeOfDay time) {
  Day day{50, -30, {1, 0.96f, 0.88f, 1}, 1.1f, {0.35f, 0.35f, 0.4f, 1}, {}};  // noon: a high sun, a clear sky
  engine::SkyLook& sky = day.sky;
  switch (time) {
    case TimeOfDay::Morning:  // a low sun from the east, warm light, a pale golden horizon
      day = {26, -70, {1, 0.88f, 0.72f, 1}, 1.1f, {0.42f, 0.43f, 0.5f, 1}, {}};
      sky.zenith = {0.38f, 0.56f, 0.86f, 1};
      sky.horizon = {0.95f, 0.84f, 0.7f, 1};
      sky.groundHaze = {0.6f, 0.58f, 0.56f, 1};
      sky.fog = {0.9f, 0.84f, 0.76f, 1};
      break;
    case TimeOfDay::Dusk:  // the sun near the horizon in the west, long shadows, an orange haze
      day = {16, 100, {1, 0.66f, 0.42f, 1}, 1.0f, {0.44f, 0.37f, 0.46f, 1}, {}};
      sky.zenith = {0.2f, 0.25f, 0.5f, 1};
      sky.horizon = {0.98f, 0.6f, 0.38f, 1};
      sky.groundHaze = {0.36f, 0.3f, 0.32f, 1};
      sky.fog = {0.76f, 0.52f, 0.44f, 1};
      sky.fogDistance = 650;
      break;
    case TimeOfDay::Overcast:  // a grey sky: soft, even light, faint shadows, a nearer haze
      day = {62, -20, {0.8f, 0.82f, 0.86f, 1}, 0.55f, {0.52f, 0.54f, 0.58f, 1}, {}};
      sky.zenith = {0.56f, 0.6f, 0.65f, 1};
      sky.horizon = {0.78f, 0.8f, 0.82f, 1};
      sky.groundHaze = {0.6f, 0.62f, 0.63f, 1};
      sky.fog = {0.74f, 0.76f, 0.78f, 1};
      sky.fogDistance = 380;
      break;
    case TimeOfDay::Noon: break;
  }
  return day;
}

}  // namespace

const std::vector<std::string>& TimeOfDayNames() {
  static const std::vector<std::string> names{"noon", "morning", "dusk", "overcast"};
  return names;
}

TimeOfDay TimeOfDayNamed(const std::string& name) {
  const auto& names = TimeOfDayNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<TimeOfDay>(i);
  return TimeOfDay::Noon;
}

void LightTheDay(engine::GameObject& sun, TimeOfDay time) {
  const Day day = DayOf(time);
  sun.transform.SetEulerAngles({day.elevation, day.heading, 0});
  auto* light = sun.GetComponent<engine::Light>();
  if (!light) light = sun.AddComponent<engine::Light>();
  light->color = day.sunColor;
  light->intensity = day.intensity;
  light->ambient = day.ambient;
  auto* sky = sun.GetComponent<engine::Sky>();
  if (!sky) sky = sun.AddComponent<engine::Sky>();
  sky->look = day.sky;
}

}  // namespace game
