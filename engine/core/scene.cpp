#include "engine/core/scene.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  roots_.clear();
  prefabs_.clear();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

namespace {
void Walk(GameObject& o, const std::function<void(GameObject&)>& fn) {
  fn(o);
  for (std::size_t i = 0; i < o.children().size(); ++i) Walk(*o.children()[i], fn);
}
}  // namespace

void Scene::ForEachObject(const std::function<void(GameObject&)>& fn) const {
  for (std::size_t i = 0; i < roots_.size(); ++i) Walk(*roots_[i], fn);
}

}  // namespace engine
