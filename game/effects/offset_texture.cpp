/*
 * Sets the texture offset afresh each frame from the total game time, and does nothing on an
 * object without a mesh renderer.
 */
#include "game/effects/offset_texture.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/media/mesh_renderer.hpp"

namespace game {

void OffsetTexture::Update() {
  auto* renderer = GetComponent<engine::MeshRenderer>();
  if (!renderer) return;
  const auto t = static_cast<float>(engine::Time::time);
  // With offsetX 0.5, the offset is -2 after 4 seconds.
  renderer->mainTextureOffset = {offsetX * -t, offsetY * -t};
}

}  // namespace game
