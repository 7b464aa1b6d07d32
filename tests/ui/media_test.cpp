/*
 * Exercises the media components through their results: which camera counts as the main one, where
 * its matrices put known points, when particle systems run, whether the built-in meshes fill their
 * bounds, and what each ear hears. Tests on the Media fixture build game objects, pose them and
 * read the answers back; the particle test also lets game time run with Wait. The mesh and
 * screen-rectangle tests are plain TESTs, because they only hand values to functions and need no
 * scene.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/media/audio_listener.hpp"
#include "engine/media/camera.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/media/particle_system.hpp"
#include "engine/media/primitive_mesh.hpp"
#include "engine/media/stereo_placement.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {
class Media : public testing_support::FreshRun {};
}  // namespace

TEST_F(Media, MainCameraIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject* radar = GameObject::Create("RadarCamera");
  auto* radarCam = radar->AddComponent<Camera>();
  // Created first but expected last: depth 5 puts it behind the main camera in allCameras(), so
  // the list can't pass by being in creation order. Without the tag it must not become main()
  // either.
  radarCam->depth = 5;
  GameObject* off = GameObject::Create("ShowCam");
  off->tag = "MainCamera";
  off->AddComponent<Camera>();
  off->SetActive(false);
  GameObject* disabled = GameObject::Create("BackCamera");
  disabled->tag = "MainCamera";
  disabled->AddComponent<Camera>()->SetEnabled(false);
  GameObject* main = GameObject::Create("Main Camera");
  main->tag = "MainCamera";
  auto* mainCam = main->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), mainCam);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{mainCam, radarCam})) << "by depth";

  off->SetActive(true);
  EXPECT_EQ(Camera::main(), off->GetComponent<Camera>()) << "created first";

  radarCam->cullingMask = 1u << 8;
  EXPECT_TRUE(radarCam->ShowsLayer(8));
  EXPECT_FALSE(radarCam->ShowsLayer(0));
  // Layer 40 lies beyond a 32-bit mask. Shifting a 32-bit value by 40 is undefined in C++, and on
  // x86 it can act as a shift by 8 and hit the very bit set above.
  EXPECT_FALSE(radarCam->ShowsLayer(40));
}

TEST_F(Media, CameraLooksAlongItsForwardAxis) {
  GameObject* go = GameObject::Create("Main Camera");
  auto* cam = go->AddComponent<Camera>();
  go->transform.SetPosition({0, 2, -10});
  go->transform.SetEulerAngles({0, 90, 0});  // now facing +x
  const glm::mat4 vp = cam->projectionMatrix(16.0f / 9.0f) * cam->viewMatrix();
  auto clip = [&](Vector3 p) {
    const glm::vec4 c = vp * glm::vec4(p, 1);
    return Vector3{c} / c.w;
  };
  const Vector3 ahead = clip({10, 2, -10});
  EXPECT_NEAR(ahead.x, 0, 1e-4f);
  EXPECT_NEAR(ahead.y, 0, 1e-4f);
  EXPECT_GT(ahead.z, -1);
  EXPECT_LT(ahead.z, 1);
  EXPECT_GT(clip({10, 2, -11}).x, 0) << "the camera's right (-z after the turn) is on the right of the picture";
  EXPECT_GT(clip({10, 3, -10}).y, 0);
}

TEST_F(Media, ParticlesPlayForTheirDurationInGameTimeWithTheirChildren) {
  GameObject* root = GameObject::Create("ExpParticle");
  root->SetActive(false);  // set up before it wakes, as a scene builder does
  auto* effect = root->AddComponent<ParticleSystem>();
  effect->playOnAwake = false;
  effect->loop = false;
  effect->duration = 1;
  // Sparks keeps its default looping and does not start itself, so its start must come from the
  // parent's Play, and it can outlast the parent's one second.
  auto* sparks = GameObject::Create("Sparks", root)->AddComponent<ParticleSystem>();
  sparks->playOnAwake = false;
  root->SetActive(true);
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_FALSE(sparks->isPlaying());

  effect->Play();
  EXPECT_TRUE(sparks->isPlaying()) << "children play with their parent";
  Time::timeScale = 0;
  // Twice the effect's duration: a system that counted unscaled time would be over by now.
  Wait(2);
  EXPECT_TRUE(effect->isPlaying()) << "game time stands still";
  Time::timeScale = 1;
  Wait(1.05);
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_TRUE(sparks->isPlaying()) << "a looping child goes on";
  effect->Stop();
  EXPECT_FALSE(sparks->isPlaying());

  auto* smoke = GameObject::Create("SmokeParticle")->AddComponent<ParticleSystem>();
  EXPECT_TRUE(smoke->isPlaying()) << "plays on awake by default";
  smoke->gameObject().SetActive(false);
  smoke->gameObject().SetActive(true);
  EXPECT_EQ(smoke->playCount(), 2);
}

// Every detail: the window drops faces that wind the other way.
TEST(PrimitiveMeshes, FitTheirBoundsAndFaceOutwards) {
  for (MeshDetail detail : {MeshDetail::Near, MeshDetail::Far, MeshDetail::Tiny})
    for (PrimitiveMesh kind : {PrimitiveMesh::Box, PrimitiveMesh::Cylinder, PrimitiveMesh::Sphere, PrimitiveMesh::Plane,
                               PrimitiveMesh::Ramp, PrimitiveMesh::Capsule}) {
      const MeshData& m = PrimitiveMeshData(kind, detail);
      const Bounds b = LocalBounds(kind);
      const std::string name =
          PrimitiveMeshName(kind) + std::string(" of detail ") + std::to_string(static_cast<int>(detail));
      // Asserts, because the loops below rely on them: an empty mesh would pass untested, a
      // leftover index would make i + 2 run past the end, and one index serves both vertices and
      // normals.
      ASSERT_FALSE(m.indices.empty()) << name;
      ASSERT_EQ(m.indices.size() % 3, 0u) << name;
      ASSERT_EQ(m.vertices.size(), m.normals.size()) << name;
      Vector3 lo{1e9f}, hi{-1e9f};
      for (const Vector3& v : m.vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
      }
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(lo[axis], b.min()[axis], 1e-4f) << name << " axis " << axis;
        EXPECT_NEAR(hi[axis], b.max()[axis], 1e-4f) << name << " axis " << axis;
      }
      for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const Vector3 a = m.vertices[m.indices[i]], p = m.vertices[m.indices[i + 1]], c = m.vertices[m.indices[i + 2]];
        // Points to the side from which the corners run counter-clockwise, with a length of twice
        // the triangle's area; a triangle squeezed flat gives nearly zero and has no side to test.
        const Vector3 face = glm::cross(p - a, c - a);
        if (glm::length(face) < 1e-7f) continue;  // the point of a pole
        const Vector3 n = m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
        EXPECT_GT(glm::dot(face, n), 0) << name << " triangle " << i / 3 << " winds against its normals";
      }
    }
}

TEST_F(Media, WorldBoundsFollowTheTransform) {
  GameObject* go = GameObject::Create("Ramp");
  auto* r = go->AddComponent<MeshRenderer>();
  r->mesh = PrimitiveMesh::Ramp;
  go->transform.SetPosition({10, 0, 0});
  go->transform.SetLocalScale({4, 2, 8});
  const Bounds b = r->worldBounds();
  EXPECT_NEAR(b.center.x, 10, 1e-4f);
  EXPECT_NEAR(b.size.x, 4, 1e-4f);
  EXPECT_NEAR(b.size.y, 2, 1e-4f);
  EXPECT_NEAR(b.size.z, 8, 1e-4f);
}

// A corner view (the radar's) keeps its shape and its gaps to the nearest edges on a screen of
// another shape; a middle one stays in the middle; the whole screen stays whole.
TEST(CameraRects, KeepTheirShapeAndTheirEdgesOnAScreenOfAnotherShape) {
  using engine::FitToScreen;
  using engine::ViewportRect;
  // In the 1280 by 720 layout this is 186.9 by 187.2 pixels, so "square" holds to within the one
  // pixel allowed below.
  const ViewportRect radar{0.755f, 0.59f, 0.146f, 0.26f};  // a square at 16:9, right, top
  const ViewportRect mirror{0.36f, 0.69f, 0.28f, 0.15f};   // top middle
  const struct { float width, height; } screens[] = {{800, 600}, {1600, 600}, {1280, 720}};
  for (const auto& s : screens) {
    const float aspect = s.width / s.height;
    const ViewportRect r = FitToScreen(radar, aspect);
    EXPECT_NEAR(r.width * s.width, r.height * s.height, 1.0f) << s.width << "x" << s.height << ": square";
    // The smaller ratio, so that the whole layout fits. On 800x600 it is min(0.625, 0.833) =
    // 0.625, and the right-hand gap of 0.099 * 1280 = 126.7 units becomes 79.2 pixels.
    const float scale = std::min(s.width / 1280, s.height / 720);  // window pixels per layout unit
    EXPECT_NEAR((1 - r.x - r.width) * s.width, (1 - 0.755f - 0.146f) * 1280 * scale, 1.0f) << "gap on the right";
    EXPECT_NEAR((1 - r.y - r.height) * s.height, (1 - 0.59f - 0.26f) * 720 * scale, 1.0f) << "gap at the top";
    const ViewportRect m = FitToScreen(mirror, aspect);
    EXPECT_NEAR(m.x + m.width / 2, 0.5f, 1e-5f);
    EXPECT_NEAR(m.width * s.width / (m.height * s.height), (0.28f * 16) / (0.15f * 9), 1e-3f);
    // The default rectangle must still cover the screen; scaled like the two above, it would leave
    // bars at 4:3.
    const ViewportRect whole = FitToScreen({}, aspect);
    EXPECT_EQ(whole.x, 0);
    EXPECT_EQ(whole.width, 1);
    EXPECT_EQ(whole.height, 1);
  }
}

TEST_F(Media, SoundsArePannedByTheirSideOfTheListenerAndFadedByDistance) {
  // A listener facing +x: its right ear is towards -z. A switched-off one is not heard through.
  auto* off = GameObject::Create("OldCamera")->AddComponent<AudioListener>();
  // Made before the real one, so a search that ignored the enabled flag could find it first and
  // put the ears in the wrong place.
  off->SetEnabled(false);
  auto* ears = GameObject::Create("MainCamera");
  ears->transform.SetPosition({10, 2, 0});
  ears->transform.SetEulerAngles({0, 90, 0});
  ears->AddComponent<AudioListener>();
  const Ears heard = Ears::OfListener();
  EXPECT_NEAR(glm::distance(heard.position, Vector3(10, 2, 0)), 0, 1e-4f);

  struct Case {
    const char* where;
    Vector3 offset;  // from the ears
    int louder;      // -1 left, 0 even, 1 right
    float near;      // the louder ear's gain, within 0.02
  };
  // (-12, 0, -16) is 20 m long like the case straight ahead, so both must give 0.5 in the louder
  // ear: distance sets that gain, not the side. The zero offset has no direction, and a NaN from
  // normalising it would fail the checks below.
  const Case cases[] = {
      {"at the ears", {0, 0, 0}, 0, 1},
      {"ahead, near", {4, 0, 0}, 0, 1},
      {"behind, near", {-4, 0, 0}, 0, 1},
      {"ahead, 20 m", {20, 0, 0}, 0, 0.5f},
      {"ahead, 50 m", {50, 0, 0}, 0, 0.25f},
      {"to the right, near", {0, 0, -3}, 1, 1},
      {"to the left, near", {0, 0, 3}, -1, 1},
      {"right and behind, 20 m", {-12, 0, -16}, 1, 0.5f},
      {"above, a little to the left", {0, 4, 0.5f}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const StereoGain g = HeardAt(heard, heard.position + c.offset);
    if (c.louder == 0) {
      EXPECT_NEAR(g.left, g.right, 0.15f * c.near);
    } else {
      const float loud = c.louder > 0 ? g.right : g.left, quiet = c.louder > 0 ? g.left : g.right;
      EXPECT_LT(quiet, 0.5f * loud) << "clearly from one side";
      EXPECT_GT(quiet, 0.05f * loud) << "never wholly in one ear";
    }
    EXPECT_NEAR(std::max(g.left, g.right), c.near, 0.02f);
  }
  // A car passing from left to right across the view moves smoothly from ear to ear.
  float lastBalance = 0;
  // Starts at the sweep's first point, so the first comparison sees no change.
  StereoGain last = HeardAt(heard, heard.position + Vector3(6, 0, 10));
  for (float z = 10; z >= -10; z -= 0.5f) {
    const StereoGain g = HeardAt(heard, heard.position + Vector3(6, 0, z));
    // 0 is all left, 1 all right. Taking a share of the sum leaves out the fading with distance,
    // which also changes as the car passes.
    const float balance = g.right / (g.left + g.right);
    EXPECT_GE(balance, lastBalance) << z;
    EXPECT_LT(std::abs(g.right - last.right) + std::abs(g.left - last.left), 0.1f) << z;
    lastBalance = balance;
    last = g;
  }
}
