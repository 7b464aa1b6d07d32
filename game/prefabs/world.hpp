#pragma once
// The pieces a level is dressed with: ground, scenery, trigger zones (checkpoints,
// completion zone, pickups, explosives, coin gifts, gates, moving platforms), loose props, the
// sun and the environment object. Zones stand with their origin a little above the ground, where a
// vehicle's origin rests, so that placing a vehicle at a zone (a revive, a teleport) puts it on
// its wheels.
#include <string>

#include "engine/core/math.hpp"
#include "engine/media/color.hpp"
#include "engine/media/primitive_mesh.hpp"
#include "game/scenes/time_of_day.hpp"

namespace engine {
class GameObject;
}

namespace game {
class Give;
}

namespace game::prefabs {

inline constexpr float kZoneHeight = 0.3f;  // a zone's origin above the ground

// A drawn primitive; `solid` adds a box collider of its size (static unless it gets a body).
engine::GameObject* Block(const std::string& name, engine::GameObject* parent, const engine::Vector3& position,
                          const engine::Vector3& scale, engine::PrimitiveMesh mesh, const engine::Color& color,
                          bool solid = false);

// A wedge of `size` standing on `groundPoint`, rising towards +z, that vehicles can drive up and
// jump off.
engine::GameObject* Ramp(const std::string& name, const engine::Vector3& groundPoint, const engine::Vector3& size,
                         const engine::Color& color);

// The ground: "Terrain" (tagged so), a flat square of `size` with its top at y = 0.
engine::GameObject* Ground(float size, const engine::Color& color = {0.36f, 0.58f, 0.3f, 1});
// The sun (a directional light).
engine::GameObject* Sun(TimeOfDay time = TimeOfDay::Noon);  // the level's Light and Sky
// The run-long environment object.
engine::GameObject* EnvObject();

// A trigger volume of `size` (above the ground) with a translucent marker; tagged `tag`.
engine::GameObject* Zone(const std::string& name, const std::string& tag, const engine::Vector3& groundPoint,
                         const engine::Vector3& size, const engine::Color& color);
engine::GameObject* Checkpoint(const std::string& name, const engine::Vector3& groundPoint, float yawDegrees = 0);
engine::GameObject* CompleteZone(const std::string& name, const engine::Vector3& groundPoint);
engine::GameObject* HealthPickup(const std::string& name, const engine::Vector3& groundPoint);
engine::GameObject* ExplosiveBarrel(const std::string& name, const engine::Vector3& groundPoint);
Give* GiveZone(const std::string& name, const engine::Vector3& groundPoint);
// An entrance zone with its two gates, which swing open while the player is inside.
engine::GameObject* GateZone(const std::string& name, const engine::Vector3& groundPoint);
// A zone that starts a platform "tp" sliding from `platformFrom` to `platformTo` (4 s).
engine::GameObject* TweenZone(const std::string& name, const engine::Vector3& groundPoint,
                              const engine::Vector3& platformFrom, const engine::Vector3& platformTo);
// A loose prop (tag "Props") that vehicles can knock over.
engine::GameObject* Prop(const std::string& name, const engine::Vector3& groundPoint, const engine::Color& color);

// The time-out explosion (inactive until the clock runs out) and the ticking clock sound.
engine::GameObject* Explosion(const engine::Vector3& groundPoint);
engine::GameObject* TimerTick();

}  // namespace game::prefabs
