/*
 * Owns root objects and prefabs in two lists where each object stores its own index as slot_.
 * TakeRoot empties a slot without shifting the others, and Compact later closes the gaps and
 * renumbers, so readers in between must skip null entries.
 */
#include "engine/core/scene.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // Explicit, as members are destroyed in reverse order and the prefabs would otherwise go before
  // the roots.
  roots_.clear();
  prefabs_.clear();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (const auto& r : roots_)
    if (r) out.push_back(r.get());
  return out;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
  object->slot_ = roots_.size();
  roots_.push_back(std::move(object));
}

void Scene::AddPrefab(std::unique_ptr<GameObject> object) {
  object->slot_ = prefabs_.size();
  prefabs_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& object) {
  for (auto* list : {&roots_, &prefabs_}) {
    // slot_ does not tell which list it refers to, so the pointer must match as well.
    if (object.slot_ < list->size() && (*list)[object.slot_].get() == &object) {
      ++emptySlots_;
      return std::move((*list)[object.slot_]);
    }
  }
  return nullptr;
}

void Scene::Compact() {
  if (emptySlots_ == 0) return;
  emptySlots_ = 0;
  for (auto* list : {&roots_, &prefabs_}) {
    std::erase(*list, nullptr);
    for (std::size_t i = 0; i < list->size(); ++i) (*list)[i]->slot_ = i;
  }
}

namespace {
void Walk(GameObject& o, const std::function<void(GameObject&)>& fn) {
  fn(o);
  for (std::size_t i = 0; i < o.children().size(); ++i) Walk(*o.children()[i], fn);
}
}  // namespace

void Scene::ForEachObject(const std::function<void(GameObject&)>& fn) const {
  // Indexed with the size read anew, so fn may add roots; those are visited too.
  for (std::size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i]) Walk(*roots_[i], fn);
}

}  // namespace engine
