#pragma once
// A directional light shining along its object's forward axis (the sun).
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/media/color.hpp"

namespace engine {

class Light : public Component {
 public:
  enum class Type { Directional };

  Type type = Type::Directional;
  Color color = Color::white;
  float intensity = 1.0f;
  Color ambient{0.35f, 0.35f, 0.4f, 1};  // light that reaches faces turned away

  Vector3 direction() const;  // world direction the light travels

  // The first enabled light on an active object; nullptr when none.
  static Light* main();
};

}  // namespace engine
