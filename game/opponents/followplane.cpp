/*
 * Copies the plane's position, raised by a fixed height, and its yaw each frame; without a target
 * it stays put.
 */
#include "game/opponents/followplane.hpp"

namespace game {

void followplane::Update() {
  if (!planeTarget) return;
  engine::Transform& t = transform();
  const engine::Transform& plane = planeTarget->transform;
  t.SetPosition(plane.position() + engine::Vector3{0, 1000, 0});
  const engine::Vector3 own = t.eulerAngles();
  t.SetEulerAngles({own.x, plane.eulerAngles().y, own.z});
}

}  // namespace game
