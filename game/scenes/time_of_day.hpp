#pragma once
// A level's time of day: where the sun stands and its colour, the light of the sky on shaded
// faces, the sky's colours and how far the haze lets the player see. Level files name it in
// `world.sky`.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

enum class TimeOfDay { Noon, Morning, Dusk, Overcast };

// The names the level files use, in the order of the enum: "noon", "morning", "dusk", "overcast".
const std::vector<std::string>& TimeOfDayNames();
TimeOfDay TimeOfDayNamed(const std::string& name);  // Noon for a name that is none of them

// Turns `sun` and gives it the time's Light and Sky.
void LightTheDay(engine::GameObject& sun, TimeOfDay time);

}  // namespace game
