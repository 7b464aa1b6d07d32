/*
 * Folds what the scene is drawn from into one 64-bit number, so that two frames can be compared
 * without drawing either. SceneSignature starts a fresh FrameHash each call and feeds it the
 * quality, cameras, meshes, effects, sky and main light in turn. Each step of the hash builds on
 * the last, so the same values in another order give another number.
 */
#include "engine/backends/desktop/frame_signature.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/media/camera.hpp"
#include "engine/media/light.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/media/particle_system.hpp"
#include "engine/media/sky.hpp"

namespace engine::desktop {

// The length goes in first, then the bytes, four to a word with the last word part filled: "abcde"
// adds 5, "abcd" and "e". Without the length, "a" and a zero byte followed by "a" would pack to
// the same word.
void FrameHash::Add(const std::string& text) {
  Add(static_cast<std::uint32_t>(text.size()));
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    word = (word << 8) | static_cast<unsigned char>(text[i]);
    if (i % 4 == 3 || i + 1 == text.size()) {
      Mix(word);
      word = 0;
    }
  }
}

namespace {

// Where a transform puts things: its own place, turn and size and its parents' (cheaper to hash
// than to multiply out into the world matrix, and it tells the same changes apart).
void AddPlacement(FrameHash& h, const Transform& transform) {
  for (const Transform* t = &transform; t; t = t->parent()) {
    h.AddPointer(t);
    h.Add(t->localPosition());
    h.Add(t->localRotation());
    h.Add(t->localScale());
  }
}

void AddCamera(FrameHash& h, const Camera& c) {
  h.AddPointer(&c);
  AddPlacement(h, c.transform());
  h.Add(c.fieldOfView);
  h.Add(c.nearClipPlane);
  h.Add(c.farClipPlane);
  h.Add(c.depth);
  h.Add(c.cullingMask);
  h.Add(c.rect);
  h.Add(static_cast<int>(c.clearFlags));
  h.Add(c.backgroundColor);
  h.Add(static_cast<int>(c.orthographic));
  h.Add(c.orthographicSize);
}

void AddMesh(FrameHash& h, const MeshRenderer& m) {
  const GameObject& o = m.gameObject();
  h.AddPointer(&m);
  // Widened to int because FrameHash::Add takes only whole 4-byte words.
  h.Add(static_cast<int>(o.activeInHierarchy()));
  h.Add(o.layer);
  AddPlacement(h, m.transform());
  h.Add(static_cast<int>(m.mesh));
  // A custom mesh counts by its address alone; its vertices are not read here.
  h.AddPointer(m.customMesh.get());
  h.Add(m.color);
  h.Add(static_cast<int>(m.castShadows));
  h.Add(m.mainTexture);
  h.Add(m.mainTextureOffset);
  h.Add(m.mainTextureScale);
}

void AddEffect(FrameHash& h, const ParticleSystem& p) {
  // Particles are placed from the effect's clock alone (particle_points.hpp).
  h.AddPointer(&p);
  h.Add(static_cast<int>(p.gameObject().activeInHierarchy()));
  h.Add(p.elapsed());
  AddPlacement(h, p.transform());
}

}  // namespace

std::uint64_t SceneSignature(int quality) {
  FrameHash h;
  h.Add(quality);
  for (const Camera* c : Camera::allCameras()) AddCamera(h, *c);
  for (const MeshRenderer* m : FindObjectsOfType<MeshRenderer>())
    if (m->enabled() && m->color.a > 0) AddMesh(h, *m);
  for (const ParticleSystem* p : FindObjectsOfType<ParticleSystem>())
    if (p->enabled()) AddEffect(h, *p);
  const SkyLook sky = Sky::Current();
  // Hashed as raw bytes, so SkyLook must stay trivially copyable.
  h.Add(sky);
  if (const Light* light = Light::main()) {
    h.Add(light->direction());
    h.Add(light->color);
    h.Add(light->intensity);
    h.Add(light->ambient);
  }
  return h.value();
}

}  // namespace engine::desktop
