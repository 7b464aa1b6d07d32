/*
 * A star choice lights the images, reports the number and starts one of two coroutines that swap
 * the panels after a pause. The store and not-now answers close all three panels at once.
 */
#include "game/rating/rating.hpp"

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/services/analytics.hpp"
#include "game/menu/mm_controller.hpp"

namespace game {

namespace {
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

// The report and the choice of panel use the number as given, not the clamped one: with five
// images, 7 lights five and leads to the thank-you panel, while -1 lights none and leads to the
// feedback panel.
void Rating::Star_Rate_Work(int value) {
  for (const auto& star : star_Img) SetShown(star, false);
  // More stars than images light every image.
  const int lit = std::clamp(value, 0, static_cast<int>(star_Img.size()));
  for (int i = 0; i < lit; ++i) SetShown(star_Img[i], true);
  engine::Analytics::CustomEvent("Rating Ingame : " + std::to_string(value));
  if (value >= 4)
    StartCoroutine(waitthannku());
  else
    StartCoroutine(waitfeedpanel());
}

void Rating::RatingSTar() {
  if (auto* menu = engine::FindObjectOfType<MMController>()) menu->Rate();
  CloseAll();
  engine::Analytics::CustomEvent("Agrees To Rate On Store");
}

void Rating::notNowRating() {
  engine::Analytics::CustomEvent("NOT Agrees To Rate On Store");
  CloseAll();
}

void Rating::CloseAll() {
  SetShown(enjoyingPanel, false);
  SetShown(thankuPanel, false);
  SetShown(feedpanel, false);
}

engine::Routine Rating::waitthannku() {
  co_await engine::WaitForSeconds(1);
  SetShown(thankuPanel, true);
  SetShown(enjoyingPanel, false);
}

// The feedback panel opens over the first one after a second, and both close a second later
// without any input.
engine::Routine Rating::waitfeedpanel() {
  co_await engine::WaitForSeconds(1);
  SetShown(feedpanel, true);
  co_await engine::WaitForSeconds(1);
  SetShown(feedpanel, false);
  SetShown(enjoyingPanel, false);
}

}  // namespace game
