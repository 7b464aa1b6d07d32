#pragma once
// How scripts find objects by name: every object of the loaded scenes and of the run-long scene,
// inactive ones included; among objects sharing a name the active one wins, then the first
// created.
#include <string>

namespace engine {
class GameObject;
}

namespace engine::script {

GameObject* FindNamed(const std::string& name);
// The player vehicle: the active object tagged "Player".
GameObject* FindPlayer();

}  // namespace engine::script
