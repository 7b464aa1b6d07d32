/*
 * Steps an index through the vehicle strip and keeps the strip, the statistic bars, the arrows and
 * the buy or start control in line with it. Keys press the on-screen arrow buttons, while swipes
 * call MoveLeft and MoveRight directly. A step clears canMove, starts a tween and leaves ChangePos
 * to end it and set canMove again, so slides cannot overlap. Show_Statistics stores the two sets
 * of bar values that FixedUpdate then blends. Purchases go through the shared progress state, and
 * StartLevel passes the index on in a static of GameManagerScript.
 */
#include "game/menu/swipejhaz.hpp"

#include <charconv>
#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/tween_position.hpp"
#include "engine/ui/ui_reach.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/purchase_coins.hpp"
#include "game/level/scene_refs.hpp"
#include "game/menu/mm_controller.hpp"
#include "game/state/progress.hpp"

namespace game {

namespace {

// A missing entry reads as 0, so a statistics list shorter than the strip gives an empty bar
// instead of an out-of-range read.
float At(const std::vector<float>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : 0.0f;
}

// A price as the buy control shows it; nothing when the text is not a whole number.
std::optional<int> ParsePrice(const std::string& text) {
  int value = 0;
  // from_chars stops at the first character that is not part of the number, so the end check is
  // what rejects "12a". Empty text and numbers too large for int come back as errors.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// --- lifecycle ----------------------------------------------------------------------------------

void swipejhaz::OnEnable() {
  // The listener captures this, so it has to be removed before the component goes away; OnDisable
  // and OnDestroy both do so.
  engine::Input::AddSwipeListener(this, [this](engine::SwipeDirection d) { OnSwipe(d); });
  // Counted anew on each enabling; vehicles added to Panel while the garage is open do not count
  // until the next one.
  Iterations = Panel ? Panel->transform.childCount() : 0;
  ad = GetComponent<engine::AudioSource>();
}

void swipejhaz::OnDisable() { engine::Input::RemoveSwipeListeners(this); }
void swipejhaz::OnDestroy() { engine::Input::RemoveSwipeListeners(this); }

void swipejhaz::Start() { currentIndex = 0; }

// The strip moves with the finger: a swipe to the right brings in the previous vehicle, one to the
// left the next.
void swipejhaz::OnSwipe(engine::SwipeDirection direction) {
  const std::string name = engine::SwipeDirectionName(direction);
  if (name == "Right") MoveRight();
  if (name == "Left") MoveLeft();
}

bool swipejhaz::ArrowsSlide() const {
  auto reaches = [](const engine::Handle<engine::GameObject>& o) {
    const engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
    return b && engine::PointerReaches(*b);
  };
  // One reachable arrow is enough, since the other is hidden at either end of the strip.
  return isActiveAndEnabled() && (reaches(Leftbutton) || reaches(Rightbutton));
}

void swipejhaz::Update() {
  // The arrow keys (and the d-pad) press the arrow controls on the screen, so a dialog over the
  // garage holds them off as it holds off the mouse.
  auto press = [](const engine::Handle<engine::GameObject>& o) {
    if (o) engine::PressIfReachable(o->GetComponent<engine::Button>());
  };
  // Leftbutton leads to the next vehicle, so the right key presses it, and the left key presses
  // Rightbutton.
  if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) press(Leftbutton);
  if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) press(Rightbutton);
}

void swipejhaz::FixedUpdate() {
  if (!toLerp) return;
  // 0.2 s into a 0.5 s glide t is 0.4, so a bar going from 0.5 to 1.0 shows 0.7. A timeToLerp of 0
  // or less jumps straight to the end values.
  const float t = timeToLerp > 0 ? (static_cast<float>(engine::Time::time) - timeStartedLerping) / timeToLerp : 1.0f;
  engine::Image* bars[] = {Engine_Bar.get(), TopSpeed_Bar.get(), Armour_Bar.get()};
  for (int i = 0; i < 3; ++i)
    if (bars[i]) bars[i]->fillAmount = engine::Lerp(At(initialValue, i), At(finalValue, i), t);
  // Cleared after the bars are written, so the step that reaches the end still sets them.
  if (t >= 1.0f) toLerp = false;
}

// --- stepping -----------------------------------------------------------------------------------

void swipejhaz::MoveLeft() {
  if (canMove) {
    if (ad && !ad->isPlaying()) ad->Play();
    if (currentIndex < Iterations - 1) {
      Slide(-kSlideDistance);
      if (ad) ad->Play();
      // The index must move before the call, because Show_Statistics reads the member for
      // ownership, badge and price, and its parameters just for the bars.
      const int previous = currentIndex++;
      Show_Statistics(currentIndex, previous);
    }
  }
  // Runs even when the step was refused. With 3 vehicles, going from index 1 to 2 reaches
  // Iterations - 1 and hides the next arrow.
  if (currentIndex == Iterations - 1) {
    Show(Leftbutton, false);
    Show(Rightbutton, true);
  }
  if (currentIndex > 0) Show(Rightbutton, true);
}

void swipejhaz::MoveRight() {
  if (canMove && currentIndex > 0) {
    if (ad) ad->Play();
    Slide(kSlideDistance);
    const int previous = currentIndex--;
    Show_Statistics(currentIndex, previous);
  }
  if (currentIndex == 0) {
    Show(Rightbutton, false);
    Show(Leftbutton, true);
  }
  if (currentIndex <= Iterations - 2) Show(Leftbutton, true);
}

// The goal is measured from where the strip stands now, so a second slide begun halfway would stop
// between two vehicles; canMove holds it off until ChangePos is done.
void swipejhaz::Slide(float dx) {
  canMove = false;
  if (buttonPanel) {
    const engine::Vector3 from = buttonPanel->transform.localPosition();
    engine::TweenPosition::Begin(*buttonPanel, kSlideSeconds, from + engine::Vector3{dx, 0, 0});
  }
  StartCoroutine(ChangePos());
}

engine::Routine swipejhaz::ChangePos() {
  co_await engine::WaitForSeconds(kSlideSeconds);
  if (buttonPanel)
    if (auto* tween = buttonPanel->GetComponent<engine::TweenPosition>()) {
      // Lands exactly on the vehicle even when the tween's last frame has not come yet.
      tween->Finish();
      engine::Destroy(tween);
    }
  // Set even when the strip or its tween is gone, or stepping would stay locked.
  canMove = true;
}

std::vector<float> swipejhaz::StatisticsOf(int index) const {
  return {At(Engine, index), At(TopSpeed, index), At(Armour, index)};
}

void swipejhaz::Show_Statistics(int CurrentIndex, int PreviousIndex) {
  // The glide starts from the previous vehicle's listed values, not from what the bars show at the
  // moment.
  initialValue = StatisticsOf(PreviousIndex);
  finalValue = StatisticsOf(CurrentIndex);
  timeStartedLerping = static_cast<float>(engine::Time::time);
  toLerp = true;

  const bool owned = progress::IsCarBought(currentIndex);
  for (int i = 0; i < static_cast<int>(CoinsBuyImages.size()); ++i) {
    if (i == currentIndex && currentIndex != 0) {
      // An owned vehicle's badge is left as it stands here; BuyCars hides the badges itself after
      // a sale.
      if (!owned) Show(CoinsBuyImages[i], true);
    } else {
      Show(CoinsBuyImages[i], false);
    }
  }
  for (int i = 0; i < static_cast<int>(CarNames.size()); ++i) Show(CarNames[i], i == currentIndex);

  if (currentIndex != 0 && !owned) {
    Show(coins_Button, true);
    Show(StartLevel_button, false);
    // The child count is checked before GetChild(0); a vehicle without a listed price gets an
    // empty caption.
    if (coins_Button && coins_Button->transform.childCount() > 0)
      if (auto* text = coins_Button->transform.GetChild(0).gameObject().GetComponent<engine::Text>())
        text->text = currentIndex < static_cast<int>(TotalCoins.size()) ? TotalCoins[currentIndex] : "";
  } else {
    Show(coins_Button, false);
    Show(StartLevel_button, true);
  }
}

// --- buying and starting --------------------------------------------------------------------------

void swipejhaz::BuyCars() {
  // An owned vehicle is never sold twice; a price that is not a number sells nothing.
  if (progress::IsCarBought(currentIndex) || currentIndex >= static_cast<int>(TotalCoins.size())) return;
  const std::optional<int> price = ParsePrice(TotalCoins[currentIndex]);
  if (!price) return;
  // This comparison picks out the case that needs the message; with a price of 500, a balance of
  // 499 stops here and 500 goes on.
  if (progress::Coins() < *price) {
    ShowNotEnoughCoins();
    return;
  }
  // The vehicle is marked as bought only after the coins are spent, so a refused payment leaves it
  // unowned.
  if (!progress::SpendCoins(*price)) return;
  progress::MarkCarBought(currentIndex);
  if (MMController::MMC) MMController::MMC->UpdateCoins();
  Show(coins_Button, false);
  Show(NewCarsUnlocked, true);
  // The routine suspends at its wait, so the start control appears without waiting for the notice
  // to go.
  StartCoroutine(newcar());
  Show(StartLevel_button, true);
  for (const auto& badge : CoinsBuyImages) Show(badge, false);
}

void swipejhaz::ShowNotEnoughCoins() {
  if (auto* store = engine::FindObjectOfType<PurchaseCoins>(true)) Show(store->NotEnouhCoins, true);
}

engine::Routine swipejhaz::newcar() {
  co_await engine::WaitForSeconds(1);
  Show(NewCarsUnlocked, false);
}

void swipejhaz::StartLevel() {
  // Recorded before the menu moves on, so the choice is in place when the next screen takes over.
  GameManagerScript::CurrentCar_active = currentIndex;
  if (MMController::MMC) MMController::MMC->TransportMissionActive();
}

}  // namespace game
