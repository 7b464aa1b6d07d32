#include "game/level/surface_textures.hpp"

#include "engine/core/game_object.hpp"
#include "engine/media/mesh_renderer.hpp"

namespace game {

void SurfaceTextures::Start() {
  for (engine::MeshRenderer* renderer : engine::FindObjectsOfType<engine::MeshRenderer>()) {
    if (!renderer->mainTexture.empty() || !renderer->customMesh) continue;
    engine::GameObject& object = renderer->gameObject();
    // Meshes made in code are laid out in metres, so one picture every tile.
    if (object.tag == "Terrain") {
      renderer->mainTexture = "grass";
      renderer->mainTextureScale = {1 / grassTile, 1 / grassTile};
    } else if (object.transform.Find("CentreLine")) {
      renderer->mainTexture = "asphalt";
      renderer->mainTextureScale = {1 / asphaltTile, 1 / asphaltTile};
    }
  }
}

}  // namespace game
