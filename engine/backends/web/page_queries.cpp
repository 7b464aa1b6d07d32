// What the page's tests may ask the running game (tests/web), called from JavaScript with
// Module.ccall: where a control can be pressed, whether the test advertisement covers the game,
// and a stored value. They read; nothing here changes the game.
#include <emscripten.h>

#include "engine/backends/desktop/ad_overlay.hpp"
#include "engine/core/game_object.hpp"
#include "engine/services/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/hold_button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_pointer.hpp"

namespace {

float point[2] = {0, 0};  // the last answer's place: fractions of the canvas, from the top left

// From fractions of the canvas with y from the bottom, as the UI counts.
int Answer(engine::Vector2 canvasFraction) {
  point[0] = canvasFraction.x;
  point[1] = 1 - canvasFraction.y;
  return 1;
}

}  // namespace

extern "C" {

// 1 when the named button is shown, can be clicked and is on top at its middle (as a press there
// would reach it), its middle then in md_point_x/md_point_y; else 0.
EMSCRIPTEN_KEEPALIVE int md_control(const char* name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button || !button->CanClick()) return 0;
  const engine::Canvas* canvas = engine::Canvas::Of(*object);
  const engine::Vector2 size = canvas ? canvas->size() : engine::Vector2{1280, 720};
  const engine::Vector2 at = engine::CanvasRect(*object).center() / size;
  return engine::TargetAt(at).button == button ? Answer(at) : 0;
}

// 1 when the named hold control (a pedal, a steering control) is on top at its middle, that
// middle then in md_point_x/md_point_y; else 0.
EMSCRIPTEN_KEEPALIVE int md_hold_control(const char* name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  auto* hold = object ? object->GetComponent<engine::HoldButton>() : nullptr;
  if (!hold) return 0;
  const engine::Canvas* canvas = engine::Canvas::Of(*object);
  const engine::Vector2 size = canvas ? canvas->size() : engine::Vector2{1280, 720};
  const engine::Vector2 at = engine::CanvasRect(*object).center() / size;
  return engine::TargetAt(at).hold == hold ? Answer(at) : 0;
}

// 1 while the named hold control is held down.
EMSCRIPTEN_KEEPALIVE int md_held(const char* name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  auto* hold = object ? object->GetComponent<engine::HoldButton>() : nullptr;
  return hold && hold->pressed() ? 1 : 0;
}

// 1 while the named object is active in the scene.
EMSCRIPTEN_KEEPALIVE int md_active(const char* name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  return object && object->activeInHierarchy() ? 1 : 0;
}

// 1 while the test advertisement covers the game, its close control then at md_point_x/y.
EMSCRIPTEN_KEEPALIVE int md_ad_close() {
  if (!engine::desktop::AdScreenShowing()) return 0;
  const engine::Vector2 centre = engine::desktop::AdCloseRect().center();
  return Answer(centre);
}

EMSCRIPTEN_KEEPALIVE float md_point_x() { return point[0]; }
EMSCRIPTEN_KEEPALIVE float md_point_y() { return point[1]; }

EMSCRIPTEN_KEEPALIVE int md_stored(const char* key, int defaultValue) {
  return engine::SettingsStore::GetInt(key, defaultValue);
}

}  // extern "C"
