#pragma once
// The star rating panels: the first panel with the star controls (opened by the main menu), a
// thank-you panel for four or five stars that offers rating on the store, and a short feedback
// panel for fewer stars. Each choice goes to the second analytics service. Waits count game time.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace game {

class Rating : public engine::Component {
 public:
  engine::Handle<engine::GameObject> enjoyingPanel;
  std::vector<engine::Handle<engine::GameObject>> star_Img;  // the lit stars, in star order
  engine::Handle<engine::GameObject> thankuPanel;
  engine::Handle<engine::GameObject> feedpanel;

  // The player chose `value` stars.
  void Star_Rate_Work(int value);
  // Rate on the store (thank-you panel).
  void RatingSTar();
  void notNowRating();

 private:
  engine::Routine waitthannku();
  engine::Routine waitfeedpanel();
  void CloseAll();
};

}  // namespace game
