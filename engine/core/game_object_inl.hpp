/*
 * Adds components to an object and finds them again by type: on the object, down its subtree, up
 * its parents or across the engine. Matching is by dynamic_cast, so asking for a base class also
 * finds derived components, and the lookups on an object pass over a component whose destruction
 * is pending. The subtree and parent searches are built on GetComponent and GetComponents, and the
 * Component versions forward to the object that holds them.
 */
#pragma once
// Template bodies of GameObject and Component.
#include "engine/core/engine.hpp"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  // Set before Attach receives the component, so that whatever Attach does can already use the
  // callbacks.
  component->callbacks_ = component_callbacks::Of<T>();
  return static_cast<T*>(Attach(std::move(component), kComponentKind<T>));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (!c->destroyPending_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->destroyPending_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  // An inactive object ends the search for its whole branch, children included; otherwise its own
  // components come first, then each child's subtree in order.
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children())
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (const auto& child : children())
    for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  // Begins with this object itself and, unlike the searches through children, does not test
  // whether an object is active.
  for (const GameObject* o = this; o; o = o->parent_)
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  Engine::Current().ForEachComponentOfType<T>([&](Component& c, T& t) {
    if (includeInactive || c.gameObject().activeInHierarchy()) out.push_back(&t);
    return false;
  });
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  Engine::Current().ForEachComponentOfType<T>([&](Component& c, T& t) {
    if (includeInactive || c.gameObject().activeInHierarchy()) found = &t;
    // True once a match is stored, which ends the walk.
    return found != nullptr;
  });
  return found;
}

}  // namespace engine
