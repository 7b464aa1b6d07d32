// The scenery a level file can hold: solid blocks and ramps, trees, houses and cones, and rows of
// trees and houses along a road.
#include "engine/core/game_object.hpp"
#include "game/level_file/kind_readers.hpp"
#include "game/level_file/level_context.hpp"
#include "game/prefabs/scenery.hpp"
#include "game/prefabs/world.hpp"

namespace game::level_file {

using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vector3;

namespace {

// Supplies only the label of the created object: "" with "Cone" gives "Cone". Callers still pass
// the name from the file to level.Name, so a fallback is not registered as a level name.
std::string NameOr(const std::string& name, const char* fallback) { return name.empty() ? fallback : name; }

// Shared by the pieces with three sizes. The fallback passes through the same test as a size from
// the file, so it must be above 0 on each axis too.
Vector3 Size(CheckedObject& entry, const Vector3& fallback) {
  const Vector3 size = entry.Point("size", fallback, 2000);
  for (int i = 0; i < 3; ++i)
    if (size[i] <= 0) throw LevelFileError(entry.PathOf("size"), "must be three sizes above 0");
  return size;
}

// A yaw of 0 leaves the rotation that the prefab chose. Any other value sets all three angles,
// with x and z at 0, so it turns the object about the vertical axis only.
void Turn(GameObject* object, float yaw) {
  if (yaw != 0) object->transform.SetEulerAngles({0, yaw, 0});
}

// A piece that a prefab builds from its place, size and colour (a ramp, a house), turned by `yaw`.
template <GameObject* (*Prefab)(const std::string&, const Vector3&, const Vector3&, const engine::Color&)>
Builder SizedPiece(CheckedObject& entry, const std::string& name, const char* fallbackName, const Vector3& fallbackSize,
                   const engine::Color& fallbackColor) {
  // The keys are the same for each piece built this way; the caller supplies the prefab and the
  // defaults that suit it.
  const auto at = entry.RequiredGroundPoint("at");
  const Vector3 size = Size(entry, fallbackSize);
  const float yaw = entry.Number("yaw", 0, -360, 360);
  const auto color = entry.ColorOf("color", fallbackColor);
  const std::string objectName = NameOr(name, fallbackName);
  return [=](LevelContext& level) {
    // The ground point is passed without the half-height lift that ReadBlock adds, so the prefab
    // itself must build upwards from its foot.
    auto* piece = Prefab(objectName, level.OnGround(at), size, color);
    Turn(piece, yaw);
    level.Name(name, piece);
  };
}

}  // namespace

// Blocks do not go through SizedPiece because they also choose a shape and whether they are solid,
// and because they are placed by their centre.
Builder ReadBlock(CheckedObject& entry, const std::string& name, ReadContext&) {
  const auto at = entry.RequiredGroundPoint("at");
  const Vector3 size = Size(entry, {1, 1, 1});
  const float yaw = entry.Number("yaw", 0, -360, 360);
  const std::string shape = entry.Choice("shape", "box", {"box", "cylinder", "sphere"});
  const auto color = entry.ColorOf("color", {0.6f, 0.6f, 0.62f, 1});
  const bool solid = entry.Bool("solid", true);
  // Choice admits just the three listed words, so the last branch can only mean "sphere". A new
  // shape needs both a word in that list and a branch here.
  const PrimitiveMesh mesh = shape == "box"        ? PrimitiveMesh::Box
                             : shape == "cylinder" ? PrimitiveMesh::Cylinder
                                                   : PrimitiveMesh::Sphere;
  return [=](LevelContext& level) {
    // Half the height is added so that the block rests on the ground point: a block 3 high has its
    // centre 1.5 above it.
    auto* block = prefabs::Block(NameOr(name, "Block"), nullptr, level.OnGround(at) + Vector3{0, size.y * 0.5f, 0},
                                 size, mesh, color, solid);
    Turn(block, yaw);
    level.Name(name, block);
  };
}

Builder ReadRamp(CheckedObject& entry, const std::string& name, ReadContext&) {
  return SizedPiece<prefabs::Ramp>(entry, name, "Ramp", {10, 2, 14}, {0.85f, 0.6f, 0.3f, 1});
}

// A tree is scaled by one number instead of three sizes, and it has no yaw key.
Builder ReadTree(CheckedObject& entry, const std::string& name, ReadContext&) {
  const auto at = entry.RequiredGroundPoint("at");
  const float size = entry.Number("size", 4, 0.5f, 30);
  return [=](LevelContext& level) { level.Name(name, prefabs::Tree(NameOr(name, "Tree"), level.OnGround(at), size)); };
}

Builder ReadHouse(CheckedObject& entry, const std::string& name, ReadContext&) {
  return SizedPiece<prefabs::House>(entry, name, "House", {10, 6, 8}, {0.9f, 0.85f, 0.7f, 1});
}

// A cone has fixed measurements, so its place is the only key read here. Its height of 1.2 and the
// lift of 0.6 belong together: changing one alone would sink it or leave it floating.
Builder ReadCone(CheckedObject& entry, const std::string& name, ReadContext&) {
  const auto at = entry.RequiredGroundPoint("at");
  return [=](LevelContext& level) {
    level.Name(name, prefabs::Block(NameOr(name, "Cone"), nullptr, level.OnGround(at) + Vector3{0, 0.6f, 0},
                                    {0.8f, 1.2f, 0.8f}, PrimitiveMesh::Cylinder, {1, 0.45f, 0.1f, 1}));
  };
}

}  // namespace game::level_file
