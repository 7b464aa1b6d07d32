#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/debug.hpp"
#include "engine/core/time.hpp"

namespace engine {

GameObject::~GameObject() {
  // Children and components go first, while this object is still whole.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
  Scene& scene = parent ? *parent->scene_ : Engine::Current().SceneForNewObjects();
  auto object = std::unique_ptr<GameObject>(new GameObject());
  GameObject* raw = object.get();
  raw->name = name;
  raw->scene_ = &scene;
  raw->serial_ = Engine::Current().NextObjectSerial();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    scene.AddRoot(std::move(object));
  }
  return raw;
}

GameObject* GameObject::CreatePrefab(const std::string& name) {
  GameObject* raw = Create(name);
  Scene& scene = *raw->scene_;
  scene.AddPrefab(scene.TakeRoot(*raw));
  raw->prefab_ = true;
  return raw;
}

bool GameObject::isPrefab() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->prefab_;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_ || o->prefab_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Engine::Current().RefreshActivation(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, Cloner cloner) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  cloners_.push_back(cloner);
  Engine::Current().Register(*raw);
  // Awake and OnEnable now if the object is already live (not while its scene is being built).
  Engine::Current().RefreshActivation(*this);
  return raw;
}

void GameObject::Reparent(GameObject* newParent) {
  if (newParent == parent_) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // refusing to make an object its own ancestor
  std::unique_ptr<GameObject> self;
  if (parent_) {
    auto& from = parent_->children_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    self = std::move(*it);
    from.erase(it);
  } else {
    if (prefab_) return;  // a prefab stays a prefab
    self = scene_->TakeRoot(*this);
    if (!self) return;
  }
  parent_ = newParent;
  Scene* target = newParent ? newParent->scene_ : scene_;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
  } else {
    target->AddRoot(std::move(self));
  }
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->scene_ = target;
    for (auto& c : o->children_) stack.push_back(c.get());
  }
  Engine::Current().RefreshActivation(*this);
}

GameObject* GameObject::Find(const std::string& name) {
  GameObject* found = nullptr;
  Engine::Current().ForEachObject([&](GameObject& o) {
    if (!found && o.name == name && o.activeInHierarchy()) found = &o;
  });
  return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  GameObject* found = nullptr;
  Engine::Current().ForEachObject([&](GameObject& o) {
    if (!found && o.tag == tag && o.activeInHierarchy()) found = &o;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  Engine::Current().ForEachObject([&](GameObject& o) {
    if (o.tag == tag && o.activeInHierarchy()) out.push_back(&o);
  });
  return out;
}

// --- Instantiate / Destroy ------------------------------------------------------------------

GameObject* GameObject::CloneTree(const GameObject& src, GameObject* parent) {
  GameObject* copy = Create(src.name, parent);
  copy->activeSelf_ = false;  // nothing in the copy wakes up before the whole tree exists
  copy->tag = src.tag;
  copy->layer = src.layer;
  copy->transform.SetLocalPosition(src.transform.localPosition());
  copy->transform.SetLocalRotation(src.transform.localRotation());
  copy->transform.SetLocalScale(src.transform.localScale());
  for (std::size_t i = 0; i < src.components_.size(); ++i) {
    if (src.components_[i]->destroyPending_) continue;
    if (!src.cloners_[i]) {
      Debug::LogWarning("Instantiate: a component of '" + src.name + "' cannot be copied and was left out");
      continue;
    }
    std::unique_ptr<Component> c = src.cloners_[i](*src.components_[i]);
    c->awoken_ = c->started_ = c->live_ = c->destroyPending_ = false;
    copy->Attach(std::move(c), src.cloners_[i]);
  }
  for (const auto& child : src.children_) {
    GameObject* childCopy = CloneTree(*child, copy);
    childCopy->activeSelf_ = child->activeSelf_;
  }
  return copy;
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
  GameObject* copy = GameObject::CloneTree(original, parent);
  copy->name = original.name + "(Clone)";
  copy->activeSelf_ = original.activeSelf_;
  Engine::Current().RefreshActivation(*copy);
  return copy;
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        GameObject* parent) {
  GameObject* copy = GameObject::CloneTree(original, parent);
  copy->name = original.name + "(Clone)";
  copy->transform.SetPosition(position);
  copy->transform.SetRotation(rotation);
  copy->activeSelf_ = original.activeSelf_;
  Engine::Current().RefreshActivation(*copy);
  return copy;
}

void Destroy(GameObject* object, float delay) {
  if (object) Engine::Current().ScheduleDestroy(*object, delay);
}

void Destroy(Component* component) {
  if (component) Engine::Current().ScheduleDestroy(*component);
}

void DontDestroyOnLoad(GameObject* object) {
  if (object) Engine::Current().MoveToPersistent(*object);
}

}  // namespace engine
