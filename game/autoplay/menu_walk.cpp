#include "game/autoplay/menu_walk.hpp"

#include <cctype>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_reach.hpp"

namespace game::autoplay {

namespace {

// Popups that stand between a player and the menus, answered the way that goes on soonest.
constexpr const char* kPopups[] = {"Yes",
                                   "ClaimReward",
                                   "notNowRatingStars",
                                   "notNowRating",
                                   "RPU_NotNowButton",
                                   "CloseNotEnouhCoins",
                                   "WatchVideoHidePopup",
                                   "exitclose"};

bool Numbered(const std::string& level) { return !level.empty() && std::isdigit(static_cast<unsigned char>(level[0])); }

}  // namespace

void MenuWalk::FindControls() {
  controls_.clear();
  for (auto* button : engine::FindObjectsOfType<engine::Button>(true)) controls_.emplace_back(button);
}

engine::Button* MenuWalk::Reachable(const std::string& name) const {
  for (const auto& button : controls_)
    if (button && button->gameObject().name == name && engine::PointerReaches(*button)) return button.get();
  return nullptr;
}

engine::Button* MenuWalk::Next(const std::string& level) {
  const auto* scene = engine::Engine::Current().activeScene();
  if (!scene) return nullptr;
  if (scene != scene_ || scene->name() != sceneName_) {
    scene_ = scene;
    sceneName_ = scene->name();
    FindControls();
  }
  engine::Button* next = Step(level);
  // Nothing to press: a popup made since may be what waits.
  if (!next) FindControls();
  return next;
}

engine::Button* MenuWalk::Step(const std::string& level) const {
  const std::string& scene = sceneName_;
  for (const char* popup : kPopups)
    if (auto* button = Reachable(popup)) return button;
  if (scene != "MainMenu") return Reachable("BackToMM");  // a level's outcome panel
  if (!Numbered(level)) {
    for (const char* step : {"OpenLevelTypePanel", "SelectLevelType", "StartStuntLevel"})
      if (auto* button = Reachable(step)) return button;
    return nullptr;
  }
  for (const char* step : {"PlayButton", "StartLevel_button"})
    if (auto* button = Reachable(step)) return button;
  // The mission select shows three levels at a time: the level's own button once it stands in
  // the middle of the strip, else the strip moved on towards it.
  for (const auto& button : controls_) {
    if (!button || button->gameObject().name != "LoadLevel" + level || !engine::PointerReaches(*button)) continue;
    const float x = engine::WindowCentre(button->gameObject()).x;
    if (x > 0.35f && x < 0.65f) return button.get();
    return Reachable(x <= 0.35f ? "PreviousButton" : "NextSlot");
  }
  return Reachable("NextSlot");
}

}  // namespace game::autoplay
