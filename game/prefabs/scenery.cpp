/*
 * Puts together roadside scenery from primitive blocks and, for the bend boards, one built mesh.
 * The builders take a point on the ground and lift their parts by half their heights, so that
 * callers need not know the sizes.
 */
#include "game/prefabs/scenery.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/media/mesh_builder.hpp"
#include "engine/media/primitive_mesh.hpp"
#include "game/prefabs/vehicle_models.hpp"
#include "game/prefabs/world.hpp"

namespace game::prefabs {

using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vector3;

GameObject* Tree(const std::string& name, const Vector3& groundPoint, float size) {
  auto* tree = GameObject::Create(name);
  tree->transform.SetPosition(groundPoint);
  // With size 4 the trunk is 4 tall and 0.6 thick, and the crown spans 2.8 to 6.8, hiding the
  // trunk's top.
  Block("Trunk", tree, {0, size * 0.5f, 0}, {0.5f * size * 0.3f, size, 0.5f * size * 0.3f}, PrimitiveMesh::Cylinder,
        {0.45f, 0.3f, 0.15f, 1}, true);
  Block("Crown", tree, {0, size * 1.2f, 0}, {size, size, size}, PrimitiveMesh::Sphere, {0.15f, 0.45f, 0.15f, 1});
  return tree;
}

GameObject* House(const std::string& name, const Vector3& groundPoint, const Vector3& size,
                  const engine::Color& walls) {
  auto* house = Block(name, nullptr, groundPoint + Vector3{0, size.y * 0.5f, 0}, size, PrimitiveMesh::Box, walls, true);
  // A child of the scaled wall block, so these are fractions of the house: the roof's underside,
  // at 0.6 - 0.1 = 0.5, meets the top of the walls at any size.
  Block("Roof", house, {0, 0.6f, 0}, {1.05f, 0.2f, 1.05f}, PrimitiveMesh::Box, {0.55f, 0.2f, 0.15f, 1});
  return house;
}

GameObject* ChevronBoard(const std::string& name, const Vector3& groundPoint, const Vector3& facing, bool turnsRight) {
  auto* board = GameObject::Create(name);
  board->transform.SetPosition(groundPoint);
  Vector3 front{facing.x, 0, facing.z};
  // Normalising a zero vector would give NaN, so a facing with no horizontal part leaves the board
  // unturned.
  if (glm::length(front) > 1e-4f) board->transform.SetRotation(engine::LookRotation(glm::normalize(front)));
  const engine::Color red{0.85f, 0.1f, 0.08f, 1}, white{0.97f, 0.97f, 0.95f, 1}, post{0.35f, 0.35f, 0.38f, 1};
  engine::MeshBuilder m;
  m.Box({0, 0.9f, -0.09f}, {0.16f, 1.8f, 0.16f}, post);
  m.Box({0, 2.6f, 0}, {3.0f, 2.0f, 0.12f}, red);
  // The chevron on the face (+z, towards the driver): two white strips meeting at its tip. The
  // board's +x is the driver's left, so a bend to the right points to -x.
  const float tip = turnsRight ? -0.62f : 0.62f;
  for (float up : {1.0f, -1.0f}) {
    // For a right turn the upper strip runs from (-0.62, 0) to (0.62, 0.68), about 1.41 long at 29
    // degrees; the lower one mirrors it. The extra 0.18 of length makes the two overlap at the
    // tip.
    const engine::Vector2 from{tip, 0}, to{-tip, up * 0.68f};
    const engine::Vector2 mid = (from + to) * 0.5f, along = to - from;
    const float angle = std::atan2(along.y, along.x);
    m.TurnedBox({mid.x, 2.6f + mid.y, 0.07f}, {glm::length(along) + 0.18f, 0.34f, 0.02f},
                glm::angleAxis(angle, Vector3{0, 0, 1}), white);
  }
  ModelPart("ChevronModel", board, {0, 0, 0}, m.Build());
  return board;
}

}  // namespace game::prefabs
