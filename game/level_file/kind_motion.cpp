// Scenery that moves: textured surfaces whose picture scrolls (water, a conveyor belt, clouds)
// and signs that spin on their posts.
#include "engine/core/game_object.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "game/effects/offset_texture.hpp"
#include "game/effects/planet_rotate.hpp"
#include "game/level_file/kind_readers.hpp"
#include "game/level_file/level_context.hpp"
#include "game/prefabs/world.hpp"

namespace game::level_file {

using engine::PrimitiveMesh;
using engine::Vector3;

// Every key is read and checked here, while the file is being read. The returned lambda captures
// the values by copy, so it can build the surface later, when this entry no longer exists.
Builder ReadSurface(CheckedObject& entry, const std::string& name, ReadContext&) {
  const auto at = entry.RequiredGroundPoint("at");
  const Vector3 size = entry.Point("size", {10, 0.1f, 10}, 2000);
  // A size of 0 or below on any axis is refused with the path of the key: {10, 0, 10} fails at the
  // second number, before any object is made.
  for (int i = 0; i < 3; ++i)
    if (size[i] <= 0) throw LevelFileError(entry.PathOf("size"), "must be three sizes above 0");
  const float yaw = entry.Number("yaw", 0, -360, 360);
  const std::string texture = entry.Choice("texture", "water", {"water", "conveyor", "clouds", "stripes"});
  const auto color = entry.ColorOf("color", {1, 1, 1, 1});
  const Vector3 tiles = entry.Point("tiles", {1, 1, 1}, 1000);
  const float offsetX = entry.Number("offsetX", 0, -100, 100);
  const float offsetY = entry.Number("offsetY", 0, -100, 100);
  const bool solid = entry.Bool("solid", false);
  return [=](LevelContext& level) {
    // Block takes the centre of the box, so it is raised by half its height: the default 0.1
    // thickness lifts it 0.05 and the underside rests on the ground point.
    auto* surface =
        prefabs::Block(name.empty() ? "Surface" : name, nullptr, level.OnGround(at) + Vector3{0, size.y * 0.5f, 0},
                       size, PrimitiveMesh::Box, color, solid);
    if (yaw != 0) surface->transform.SetEulerAngles({0, yaw, 0});
    // Block has to supply the MeshRenderer, because the lines below write through this pointer
    // directly.
    auto* renderer = surface->GetComponent<engine::MeshRenderer>();
    renderer->mainTexture = texture;
    // The picture lies on the flat top, so the x and z of "tiles" become the two texture scales:
    // {4, 1, 8} gives {4, 8}.
    renderer->mainTextureScale = {tiles.x, tiles.z};
    renderer->castShadows = false;
    auto* scroll = surface->AddComponent<OffsetTexture>();
    scroll->offsetX = offsetX;
    scroll->offsetY = offsetY;
    level.Name(name, surface);
  };
}

// A sign is a small tree of objects: the root stands at the foot, the post hangs directly under
// it, and the face and stripe hang under a separate "Board" child. Only that child gets the
// rotation component, which is why the post keeps still while the board turns.
Builder ReadSign(CheckedObject& entry, const std::string& name, ReadContext&) {
  const auto at = entry.RequiredGroundPoint("at");
  const float height = entry.Number("height", 6, 1, 100);
  const Vector3 board = entry.Point("size", {5, 2.5f, 0.3f}, 200);
  for (int i = 0; i < 3; ++i)
    if (board[i] <= 0) throw LevelFileError(entry.PathOf("size"), "must be three sizes above 0");
  const auto color = entry.ColorOf("color", {0.95f, 0.8f, 0.15f, 1});
  const float factorX = entry.Number("rotateFactorX", 0, -10000, 10000);
  const float factorY = entry.Number("rotateFactorY", 300, -10000, 10000);
  const int factorZ = entry.Integer("rotateFactorZ", 0, -10000, 10000);
  const float speed = entry.Number("speed", 0.1f, -100, 100);
  return [=](LevelContext& level) {
    const Vector3 foot = level.OnGround(at);
    auto* sign = engine::GameObject::Create(name.empty() ? "Sign" : name);
    sign->transform.SetPosition(foot);
    // From here on positions are relative to the parent. A post of height 6 is centred at 3 and so
    // runs from the foot up to 6.
    prefabs::Block("Post", sign, {0, height * 0.5f, 0}, {0.35f, height, 0.35f}, PrimitiveMesh::Cylinder,
                   {0.45f, 0.45f, 0.5f, 1}, true);
    auto* spinning = engine::GameObject::Create("Board", sign);
    // The pivot is the middle of the board, with its lower edge on top of the post: height 6 and a
    // board 2.5 high put it at 7.25.
    spinning->transform.SetLocalPosition({0, height + board.y * 0.5f, 0});
    prefabs::Block("Face", spinning, {0, 0, 0}, board, PrimitiveMesh::Box, color);
    // The stripe shares the face's centre and must be a little larger to show. With a board 0.3
    // thick it is 0.36 thick, standing out 0.03 in front and behind; at equal thickness the two
    // surfaces would coincide.
    prefabs::Block("Stripe", spinning, {0, 0, 0}, {board.x * 1.02f, board.y * 0.25f, board.z * 1.2f},
                   PrimitiveMesh::Box, {0.15f, 0.15f, 0.2f, 1});
    auto* spin = spinning->AddComponent<planetRotate>();
    spin->rotateFactorX = factorX;
    spin->rotateFactorY = factorY;
    spin->rotateFactorZ = factorZ;
    spin->speed = speed;
    level.Name(name, sign);
  };
}

}  // namespace game::level_file
