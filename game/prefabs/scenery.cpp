#include "game/prefabs/scenery.hpp"

#include "engine/core/game_object.hpp"
#include "engine/media/primitive_mesh.hpp"
#include "game/prefabs/world.hpp"

namespace game::prefabs {

using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vector3;

GameObject* Tree(const std::string& name, const Vector3& groundPoint, float size) {
  auto* tree = GameObject::Create(name);
  tree->transform.SetPosition(groundPoint);
  Block("Trunk", tree, {0, size * 0.5f, 0}, {0.5f * size * 0.3f, size, 0.5f * size * 0.3f}, PrimitiveMesh::Cylinder,
        {0.45f, 0.3f, 0.15f, 1}, true);
  Block("Crown", tree, {0, size * 1.2f, 0}, {size, size, size}, PrimitiveMesh::Sphere, {0.15f, 0.45f, 0.15f, 1});
  return tree;
}

GameObject* House(const std::string& name, const Vector3& groundPoint, const Vector3& size,
                  const engine::Color& walls) {
  auto* house = Block(name, nullptr, groundPoint + Vector3{0, size.y * 0.5f, 0}, size, PrimitiveMesh::Box, walls, true);
  Block("Roof", house, {0, 0.6f, 0}, {1.05f, 0.2f, 1.05f}, PrimitiveMesh::Box, {0.55f, 0.2f, 0.15f, 1});
  return house;
}

}  // namespace game::prefabs
