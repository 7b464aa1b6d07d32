#pragma once
// The garage: the vehicles stand side by side on a strip; an arrow control, the Left/Right keys
// (or the d-pad) or a horizontal swipe slides
// the strip by one vehicle (0.5 s), the statistic bars glide from the old vehicle's values to the
// new one's, and the panel shows the start control for an owned vehicle or the buy control with
// the price. Buying spends coins and marks the vehicle owned; starting records the vehicle for
// the level and moves on to the level selection. Vehicle 0 is always owned.
//
// The component sits on the garage panel, so it hears swipes only while the garage is shown.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class AudioSource;
class GameObject;
class Image;
enum class SwipeDirection;
}  // namespace engine

namespace game {

class swipejhaz : public engine::Component {
 public:
  static constexpr float kSlideDistance = 1000.0f;  // strip units between two vehicles
  static constexpr float kSlideSeconds = 0.5f;

  engine::Handle<engine::GameObject> Leftbutton;   // next vehicle; hidden at the last one
  engine::Handle<engine::GameObject> Rightbutton;  // previous vehicle; hidden at the first one
  engine::Handle<engine::GameObject> buttonPanel;  // the strip
  int currentIndex = 0;
  bool canMove = true;
  std::vector<float> Engine, TopSpeed, Armour;  // per vehicle, 0..1: the bars' fill amounts
  engine::Handle<engine::Image> Engine_Bar, TopSpeed_Bar, Armour_Bar;
  bool toLerp = false;
  float timeToLerp = 0.5f;
  std::vector<float> initialValue, finalValue;  // engine, top speed, armour
  float timeStartedLerping = 0.0f;
  int Iterations = 0;  // vehicles: the children of Panel
  engine::Handle<engine::GameObject> Panel;
  engine::Handle<engine::GameObject> StartLevel_button;
  std::vector<std::string> TotalCoins;                             // prices in coins, as decimal text
  std::vector<engine::Handle<engine::GameObject>> CoinsBuyImages;  // price badges
  engine::Handle<engine::GameObject> coins_Button;                 // first child carries the price text
  std::vector<engine::Handle<engine::GameObject>> CarNames;
  engine::Handle<engine::GameObject> NewCarsUnlocked;  // shown for 1 s after a purchase
  engine::Handle<engine::AudioSource> ad;              // the slide sound

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  // Whether Left/Right slide the vehicles now (an arrow control can be pressed), rather than
  // moving the screens' focus.
  bool ArrowsSlide() const;

  void MoveLeft();   // next vehicle
  void MoveRight();  // previous vehicle
  void BuyCars();
  void StartLevel();

 private:
  void OnSwipe(engine::SwipeDirection direction);
  void Slide(float dx);
  void Show_Statistics(int CurrentIndex, int PreviousIndex);
  std::vector<float> StatisticsOf(int index) const;
  void ShowNotEnoughCoins();
  engine::Routine ChangePos();
  engine::Routine newcar();
};

}  // namespace game
