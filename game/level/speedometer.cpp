/*
 * Shows the vehicle's speed as whole km/h, leaving the text alone until that number changes.
 */
#include "game/level/speedometer.hpp"

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/text.hpp"
#include "game/level/game_manager_script.hpp"

namespace game {

void Speedometer::Update() {
  if (!text || !gm || !gm->Vehicle) return;
  const auto* body = gm->Vehicle->GetComponent<engine::Rigidbody>();
  // Metres per second times 3.6, rounded to nearest: 17.8 gives 64.08, shown as 64.
  const int kmh = body ? static_cast<int>(std::lround(glm::length(body->velocity()) * 3.6f)) : 0;
  if (kmh == shown_) return;  // the text is redrawn only when the number changes
  shown_ = kmh;
  text->text = std::to_string(kmh) + " km/h";
}

}  // namespace game
