/*
 * Builds a JSON picture of the current run from the engine's scenes, the static services (settings
 * store, clocks, quit flag) and the Record. DumpState assembles the top level, SceneTree goes
 * through the roots of a scene and ObjectTree recurses into their children. ordered_json keeps
 * keys in insertion order, so the order written here is the order in the output.
 */
#include "engine/script/script_dump.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/script/script_record.hpp"
#include "engine/services/application.hpp"
#include "engine/services/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/panel_tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine::script {
namespace {

using json = nlohmann::ordered_json;

// The finished states are tested first, so the last line deals only with a panel still on its way.
const char* PanelState(const PanelTween& p) {
  if (p.isOpen()) return "open";
  if (p.isClosed()) return "closed";
  return p.isOpening() ? "opening" : "closing";
}

json Vector(const Vector3& v) { return json::array({v.x, v.y, v.z}); }

json ObjectTree(const GameObject& o) {
  json node = {{"name", o.name}, {"active", o.activeInHierarchy()}, {"activeSelf", o.activeSelf()}};
  // Keys are left out where they have nothing to say: no `tag` for an untagged object, no `text`
  // or `panel` without that component, no `children` on a leaf.
  if (o.tag != "Untagged") node["tag"] = o.tag;
  if (!o.GetComponent<RectTransform>()) {
    // World objects: where they are (UI elements are placed by their layout instead).
    node["position"] = Vector(o.transform.position());
    node["rotation"] = Vector(o.transform.eulerAngles());
  }
  if (auto* text = o.GetComponent<Text>()) node["text"] = text->text;
  if (auto* image = o.GetComponent<Image>()) node["fill"] = static_cast<float>(image->fillAmount);
  if (auto* button = o.GetComponent<Button>()) node["interactable"] = button->interactable;
  if (auto* panel = o.GetComponent<PanelTween>()) node["panel"] = PanelState(*panel);
  if (!o.children().empty()) {
    json children = json::array();
    for (const auto& child : o.children()) children.push_back(ObjectTree(*child));
    node["children"] = std::move(children);
  }
  return node;
}

json SceneTree(const Scene& scene) {
  json objects = json::array();
  // A prefab root is skipped together with whatever hangs below it; only roots are tested for
  // this.
  for (const GameObject* root : scene.GetRootGameObjects())
    if (!root->isPrefab()) objects.push_back(ObjectTree(*root));
  return objects;
}

}  // namespace

json DumpState(const Record& record) {
  const Engine& engine = Engine::Current();
  // Starts as an explicit array so that a run without events dumps [] and not null, the value of a
  // default json.
  json events = json::array();
  for (const auto& e : record.Events()) {
    if (e.service == 1)
      events.push_back({{"service", "first"}, {"name", e.name}, {"parameter", e.parameter}, {"value", e.value}});
    else
      events.push_back({{"service", "second"}, {"name", e.name}});
  }
  json shows = json::array();
  for (const auto& s : record.Shows())
    shows.push_back(
        {{"network", ads::NetworkName(s.network)}, {"kind", ads::AdKindName(s.kind)}, {"extras", s.extras}});
  // Needs a current engine with an active scene, as both are used directly.
  return {
      {"scene", engine.activeScene()->name()},
      {"objects", SceneTree(*engine.activeScene())},
      {"persistent", SceneTree(engine.persistentScene())},
      {"store", SettingsStore::Snapshot()},
      {"timeScale", Time::timeScale},
      {"time", Time::time},
      {"realTime", Time::unscaledTime},
      {"frame", Time::frameCount},
      {"log", record.Logs()},
      {"events", events},
      {"ads", shows},
      {"urls", record.Urls()},
      {"quit", Application::quitRequested()},
  };
}

}  // namespace engine::script
