/*
 * Moves a keyboard focus between the buttons a pointer could press and clicks the focused one.
 * Each Update first drops a focus that is no longer valid, then applies the arrows, then the
 * press, so a press acts on the button just moved to. Moving gathers the reachable buttons afresh
 * and compares their centres in stretched window coordinates. The static queries search the active
 * navigators for callers that hold none.
 */
#include "engine/ui/focus_navigator.hpp"

#include <cmath>
#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_reach.hpp"

namespace engine {
namespace {

std::vector<Button*> Reachable() {
  std::vector<Button*> out;
  for (Button* b : FindObjectsOfType<Button>())
    if (PointerReaches(*b)) out.push_back(b);
  return out;
}

// Window fractions stretched to a 16:9 screen, so that distances compare as they look.
Vector2 Where(const Button& b) {
  const Vector2 c = WindowCentre(b.gameObject());
  return {c.x * 16, c.y * 9};
}

}  // namespace

Button* FocusNavigator::Current() {
  // This does not ask enabledWhen; Update clears the focus when that turns false.
  for (FocusNavigator* n : FindObjectsOfType<FocusNavigator>())
    if (n->isActiveAndEnabled() && n->focused_) return n->focused_.get();
  return nullptr;
}

bool FocusNavigator::ScreensHaveKeys() {
  for (FocusNavigator* n : FindObjectsOfType<FocusNavigator>())
    if (n->isActiveAndEnabled() && (!n->enabledWhen || n->enabledWhen())) return true;
  return false;
}

void FocusNavigator::Move(Vector2 direction) {
  const std::vector<Button*> all = Reachable();
  if (all.empty()) return;
  // Checked here as well as in Update, because Move is public and can be called on its own. The
  // direction is ignored for this first step.
  if (!focused_ || !PointerReaches(*focused_)) {
    // The first step lands on the top-left control.
    Button* first = all.front();
    for (Button* b : all) {
      const Vector2 p = Where(*b), q = Where(*first);
      // Y points up, so a larger y is higher. Centres within 0.3 of the 9 units of height count as
      // one row, where the smaller x wins.
      if (p.y > q.y + 0.3f || (std::abs(p.y - q.y) <= 0.3f && p.x < q.x)) first = b;
    }
    focused_ = first;
    return;
  }
  const Vector2 from = Where(*focused_);
  Button* best = nullptr;
  float bestCost = std::numeric_limits<float>::infinity();
  for (Button* b : all) {
    if (b == focused_.get()) continue;
    const Vector2 d = Where(*b) - from;
    // Direction is expected to have length 1, as Update passes it, so that along and across are
    // distances in the units of Where.
    const float along = glm::dot(d, direction);
    // Skips buttons behind the focus or level with it, which are not in the direction asked for.
    if (along <= 0.05f) continue;
    const float across = std::abs(d.x * direction.y - d.y * direction.x);
    // Going right, a button at offset (4, 0) costs 4 and one at (1, 2) costs 1 + 2 * 2 = 5, so the
    // farther one in the same row wins.
    const float cost = along + 2 * across;  // keep to the row or column where there is one
    if (cost < bestCost) {
      bestCost = cost;
      best = b;
    }
  }
  // With nothing in that direction the focus stays put rather than wrapping round.
  if (best) focused_ = best;
}

void FocusNavigator::Awake() { DontDestroyOnLoad(&gameObject()); }

void FocusNavigator::Update() {
  if (enabledWhen && !enabledWhen()) {
    focused_ = Handle<Button>();
    return;
  }
  if (focused_ && !PointerReaches(*focused_)) focused_ = Handle<Button>();
  if (Input::GetKeyDown(KeyCode::UpArrow)) Move({0, 1});
  if (Input::GetKeyDown(KeyCode::DownArrow)) Move({0, -1});
  const bool sideways = !sidewaysTaken || !sidewaysTaken();
  if (sideways && Input::GetKeyDown(KeyCode::LeftArrow)) Move({-1, 0});
  if (sideways && Input::GetKeyDown(KeyCode::RightArrow)) Move({1, 0});
  if (focused_ && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space))) focused_->Click();
}

}  // namespace engine
