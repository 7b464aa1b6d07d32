/*
 * Carries out what a script asks of the running game: working UI controls, moving or damaging
 * objects, driving the simulated ad networks and loading scenes. Each function looks up its target
 * or service and returns at the first check that fails; a default Outcome means success. A Fail
 * pairs what was expected with what was found, while a ScriptError marks a request this run cannot
 * serve, such as an unknown scene.
 */
#include "engine/script/script_actions.hpp"

#include "engine/ads_sdk/simulated_networks.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/script/script_args.hpp"
#include "engine/script/script_hooks.hpp"
#include "engine/script/script_lookup.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/hold_button.hpp"
#include "engine/ui/scrollbar.hpp"

namespace engine::script {
namespace {

const std::string kPlayerWanted = "the player vehicle (an active object tagged \"Player\")";

}  // namespace

Outcome Click(const std::string& name) {
  const std::string expected = "an active button " + Quote(name);
  GameObject* o = FindNamed(name);
  if (!o) return Outcome::Fail(expected, "no object named " + Quote(name));
  if (!o->activeInHierarchy()) return Outcome::Fail(expected, "it inactive");
  Button* button = o->GetComponent<Button>();
  if (!button) return Outcome::Fail(expected, Quote(name) + " without a Button");
  if (!button->interactable) return Outcome::Fail(expected, "it not interactable");
  // Inactive and non-interactable are ruled out above, so a false result is reported as a disabled
  // component.
  if (!button->Click()) return Outcome::Fail(expected, "its Button disabled");
  return {};
}

Outcome PressHold(const std::string& name, bool pressed) {
  const std::string expected = "an active hold control " + Quote(name);
  GameObject* o = FindNamed(name);
  if (!o) return Outcome::Fail(expected, "no object named " + Quote(name));
  HoldButton* hold = o->GetComponent<HoldButton>();
  if (!hold) return Outcome::Fail(expected, Quote(name) + " without a HoldButton");
  // Only a press needs an active object: a control hidden while held down would otherwise stay
  // held.
  if (pressed && !o->activeInHierarchy()) return Outcome::Fail(expected, "it inactive");
  hold->SetPressed(pressed);  // a release always goes through, as the pointer's does
  return {};
}

Outcome Scroll(const std::string& name, float value) {
  const std::string expected = "an active scroll bar " + Quote(name);
  GameObject* o = FindNamed(name);
  if (!o) return Outcome::Fail(expected, "no object named " + Quote(name));
  if (!o->activeInHierarchy()) return Outcome::Fail(expected, "it inactive");
  Scrollbar* bar = o->GetComponent<Scrollbar>();
  if (!bar) return Outcome::Fail(expected, Quote(name) + " without a Scrollbar");
  bar->SetValue(value);
  return {};
}

// A named target wins over p.point and also lends its rotation; without one the player keeps its
// own. The offset is added in world axes, not turned with the target: a target at (10, 0, 5) with
// offset (0, 2, 0) gives (10, 2, 5).
Outcome Teleport(const Placement& p) {
  GameObject* player = FindPlayer();
  if (!player) return Outcome::Fail(kPlayerWanted, "none");
  Vector3 position = p.point;
  Quaternion rotation = player->transform.rotation();
  if (!p.name.empty()) {
    GameObject* target = FindNamed(p.name);
    if (!target) return Outcome::Fail("an object named " + Quote(p.name), "none");
    position = target->transform.position() + p.offset;
    rotation = target->transform.rotation();
  }
  // Replaces the whole rotation, not just the yaw, so any pitch or roll taken from the player or
  // the target is dropped.
  if (p.heading) rotation = EulerToQuaternion({0, *p.heading, 0});
  // Multiplied on the right, so the half turn is about the object's own z axis and the heading
  // chosen above is kept.
  if (p.upsideDown) rotation = rotation * EulerToQuaternion({0, 0, 180});
  player->transform.SetPositionAndRotation(position, rotation);
  // A body moved through its Transform keeps its velocity, so without this the player would arrive
  // still moving and spinning.
  if (auto* body = player->GetComponent<Rigidbody>()) {
    body->SetVelocity(Vector3{0, 0, 0});
    body->SetAngularVelocity(Vector3{0, 0, 0});
  }
  return {};
}

Outcome SetVelocity(const std::string& name, const Vector3& velocity) {
  // "player" is a reserved word here and in Damage: it goes to FindPlayer, never to an object of
  // that name.
  GameObject* target = name == "player" ? FindPlayer() : FindNamed(name);
  if (!target) return Outcome::Fail(name == "player" ? kPlayerWanted : "an object named " + Quote(name), "none");
  // Searches upward too, so naming a child part moves the body that carries it.
  auto* body = target->GetComponentInParent<Rigidbody>();
  if (!body) return Outcome::Fail("a rigid body on " + Quote(target->name), "none");
  body->SetVelocity(velocity);
  return {};
}

Outcome Damage(const std::string& name, float amount) {
  // Checked before the target, so a build without the hook gives a script error even when the name
  // is wrong as well.
  const ScriptHooks::DamageHook* damage = ScriptHooks::Damage();
  if (!damage) return Outcome::ScriptError("damage needs the game's vehicle health, which this build does not have");
  GameObject* target = name == "player" ? FindPlayer() : FindNamed(name);
  if (!target) return Outcome::Fail(name == "player" ? kPlayerWanted : "an object named " + Quote(name), "none");
  // The hook's false is taken to mean that the target has no health component.
  if (!(*damage)(*target, amount)) return Outcome::Fail("a health component on " + Quote(target->name), "none");
  return {};
}

Outcome SetAdFill(ads::Network network, bool fill) {
  ads::SimulatedNetworks* networks = ads::SimulatedNetworks::Get();
  if (!networks) return Outcome::ScriptError("ads needs the simulated ad networks, which this run does not have");
  networks->SetFill(network, fill);
  return {};
}

Outcome CloseAd() {
  ads::SimulatedNetworks* networks = ads::SimulatedNetworks::Get();
  if (!networks) return Outcome::ScriptError("ads close needs the simulated ad networks, which this run does not have");
  if (!networks->CloseCurrent()) return Outcome::Fail("a full-screen ad on screen", "none");
  return {};
}

Outcome LoadScene(const std::string& name) {
  Engine& engine = Engine::Current();
  // Asked first, so that a misspelt name leaves the running scene alone.
  if (!engine.HasScene(name)) return Outcome::ScriptError("unknown scene " + Quote(name));
  engine.LoadSceneNow(name);
  return {};
}

}  // namespace engine::script
