#pragma once
// Dents in a vehicle's body meshes on hard impacts. The engine draws rigid meshes, so the dents
// are not modelled: the component holds its settings and can be switched off, nothing more.
#include "engine/core/component.hpp"

namespace engine {

class MeshDeformation : public Component {
 public:
  float minimumImpactSpeed = 5.0f;  // m/s
  float maximumDent = 0.3f;         // m
  float radius = 0.5f;              // m around the contact point
};

}  // namespace engine
