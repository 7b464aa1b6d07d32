#include "engine/ui/focus_navigator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/focus_first.hpp"
#include "engine/ui/panel_tween.hpp"
#include "engine/ui/ui_reach.hpp"
#include "engine/ui/ui_tree.hpp"

namespace engine {
namespace {

// The nearest panel toggle at or above the object that is open or opening.
const GameObject* OpenPanelOf(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (const auto* tween = p->GetComponent<PanelTween>(); tween && (tween->isOpen() || tween->isOpening())) return p;
  return nullptr;
}

bool Marked(const Button& b) {
  const auto* mark = b.gameObject().GetComponent<FocusFirst>();
  return mark && mark->enabled();
}

// Window fractions stretched to a 16:9 screen, so that distances compare as they look.
Vector2 Where(const Button& b) {
  const Vector2 c = WindowCentre(b.gameObject());
  return {c.x * 16, c.y * 9};
}

// What a press before any focus presses: the screen's main action, or the one control of a
// one-button panel; none on other screens.
Button* FirstPressTarget(const std::vector<Button*>& all) {
  Button* only = all.size() == 1 ? all.front() : nullptr;
  for (Button* b : all)
    if (Marked(*b)) only = b;
  return only;
}

constexpr double kKeepPressFor = 8;     // real seconds: longer than any load or transition
constexpr double kStandStillFor = 0.2;  // real seconds a screen's controls stay put before a kept press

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

std::vector<Button*> FocusNavigator::Candidates() {
  std::vector<Button*> out;
  for (Button* b : FindObjectsOfType<Button>())
    if (PointerReaches(*b)) out.push_back(b);
  // An open panel over the screen keeps the focus to itself: the last one drawn.
  std::vector<const GameObject*> panels;
  for (Button* b : out)
    if (const GameObject* p = OpenPanelOf(b->gameObject())) panels.push_back(p);
  if (panels.empty()) return out;
  const GameObject* top = nullptr;
  for (Canvas* canvas : CanvasesInDrawOrder())
    ForEachInDrawOrder(*canvas, [&](GameObject& o) {
      if (std::find(panels.begin(), panels.end(), &o) != panels.end()) top = &o;
    });
  std::erase_if(out, [&](Button* b) { return OpenPanelOf(b->gameObject()) != top; });
  return out;
}

Button* FocusNavigator::Start(const std::vector<Button*>& all) {
  if (all.empty()) return nullptr;
  for (Button* b : all)
    if (Marked(*b)) return b;
  Button* first = all.front();
  for (Button* b : all) {
    const Vector2 p = Where(*b), q = Where(*first);
    if (p.y > q.y + 0.3f || (std::abs(p.y - q.y) <= 0.3f && p.x < q.x)) first = b;
  }
  return first;
}

void FocusNavigator::Focus(Button* button) {
  focused_ = button;
  keyed_ = true;
}

void FocusNavigator::Move(Vector2 direction) {
  keyed_ = true;
  const std::vector<Button*> all = Candidates();
  if (all.empty()) return;
  if (!focused_ || std::find(all.begin(), all.end(), focused_.get()) == all.end()) {
    focused_ = Start(all);  // the first step lands where the screen starts
    return;
  }
  const Vector2 from = Where(*focused_);
  Button* best = nullptr;
  float bestCost = std::numeric_limits<float>::infinity();
  for (Button* b : all) {
    if (b == focused_.get()) continue;
    const Vector2 d = Where(*b) - from;
    const float along = glm::dot(d, direction);
    if (along <= 0.05f) continue;
    const float across = std::abs(d.x * direction.y - d.y * direction.x);
    const float cost = along + 2 * across;  // keep to the row or column where there is one
    if (cost < bestCost) {
      bestCost = cost;
      best = b;
    }
  }
  if (best) focused_ = best;
}

void FocusNavigator::Awake() { DontDestroyOnLoad(&gameObject()); }

bool FocusNavigator::KeptPressDue() {
  const double now = Time::unscaledTime;
  if (now - keptAt_ > kKeepPressFor) {
    kept_ = false;
    return false;
  }
  std::vector<std::pair<const Button*, Vector2>> seen;
  for (Button* b : Candidates()) seen.emplace_back(b, WindowCentre(b->gameObject()));
  if (seen != lastSeen_) {
    lastSeen_ = std::move(seen);
    stillSince_ = now;
    return false;
  }
  if (lastSeen_.empty() || now - stillSince_ < kStandStillFor) return false;
  kept_ = false;
  return true;
}

void FocusNavigator::Update() {
  if (enabledWhen && !enabledWhen()) {
    focused_ = Handle<Button>();
    keyed_ = false;
    kept_ = false;
    return;
  }
  const bool press = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space);
  const bool arrow = Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::DownArrow) ||
                     Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::RightArrow);
  if (press && Candidates().empty()) {
    // Nothing to press: a screen is loading. The press waits for the one that comes up.
    kept_ = true;
    keptAt_ = stillSince_ = Time::unscaledTime;
    lastSeen_.clear();
    return;
  }
  if (press || arrow) kept_ = false;  // a key on the screen itself: it is the player's say now
  if (kept_ && KeptPressDue()) {
    // As a press before any focus on the new screen: its main action, or its one control; on a
    // screen with neither, the focus shows where the screen starts and waits for a press there.
    const std::vector<Button*> all = Candidates();
    Button* only = FirstPressTarget(all);
    keyed_ = true;
    focused_ = only ? only : Start(all);
    if (only) only->Click();
    return;
  }
  if (focused_ || keyed_) {
    // Out of reach, or under a panel opened over it: the focus goes to where the screen starts.
    const std::vector<Button*> all = Candidates();
    if (!focused_ || std::find(all.begin(), all.end(), focused_.get()) == all.end()) focused_ = Start(all);
  }
  if (press && !focused_) {
    // Before any focus: the main action, or the one control of a one-button panel, at once.
    Button* only = FirstPressTarget(Candidates());
    keyed_ = true;
    if (only) only->Click();
    return;
  }
  if (Input::GetKeyDown(KeyCode::UpArrow)) Move({0, 1});
  if (Input::GetKeyDown(KeyCode::DownArrow)) Move({0, -1});
  const bool sideways = !sidewaysTaken || !sidewaysTaken();
  if (sideways && Input::GetKeyDown(KeyCode::LeftArrow)) Move({-1, 0});
  if (sideways && Input::GetKeyDown(KeyCode::RightArrow)) Move({1, 0});
  if (focused_ && press) focused_->Click();
}

}  // namespace engine
