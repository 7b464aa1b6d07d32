/*
 * Builds, moves, searches and copies the tree of game objects. An object is owned by its parent's
 * child list or by its scene's root or prefab list, and remembers its slot there, so moves hand a
 * unique_ptr from one list to another. Whatever can change whether an object is active ends in
 * Engine::RefreshActivation. Copying relies on this: CloneTree builds the tree under an inactive
 * root, and Instantiate then sets the real flag and refreshes once.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/debug.hpp"
#include "engine/core/time.hpp"

namespace engine {

GameObject::GameObject() : transform(*new Transform(*this)) {}

GameObject::~GameObject() {
  // Children and components go first, while this object is still whole.
  children_.clear();
  components_.clear();
  // Goes last because each attached component holds a pointer to this Transform. The member is a
  // reference, so nothing else here would free it.
  delete &transform;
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
    parent->AddChild(std::move(object));
  } else {
    scene.AddRoot(std::move(object));
  }
  return raw;
}

GameObject* GameObject::CreatePrefab(const std::string& name) {
  GameObject* raw = Create(name);
  Scene& scene = *raw->scene_;
  scene.AddPrefab(scene.TakeRoot(*raw));
  // Only the root carries the flag; isPrefab and activeInHierarchy climb the parents to see it, so
  // children added later count as part of the prefab too.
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
  // Returning early keeps a repeated call from refreshing the whole subtree again.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Engine::Current().RefreshActivation(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const ComponentKind& kind) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->transform_ = &transform;
  components_.push_back(std::move(component));
  // Must grow in step with components_: CloneTree looks up the kind of component i at kinds_[i].
  kinds_.push_back(&kind);
  Engine::Current().Register(*raw, kind);
  // Awake and OnEnable now if the object is already live (not while its scene is being built).
  Engine::Current().RefreshActivation(*this);
  return raw;
}

void GameObject::Reparent(GameObject* newParent) {
  if (newParent == parent_) return;
  // With A above B above C, moving A under C climbs C, B, A and stops here. Without this the tree
  // would become a cycle that owns itself.
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // refusing to make an object its own ancestor
  std::unique_ptr<GameObject> self;
  if (parent_) {
    self = parent_->TakeChild(*this);
    // Nothing has been changed yet, so a failed take leaves the object where it was.
    if (!self) return;
  } else {
    if (prefab_) return;  // a prefab stays a prefab
    self = scene_->TakeRoot(*this);
    if (!self) return;
  }
  parent_ = newParent;
  Scene* target = newParent ? newParent->scene_ : scene_;
  if (newParent) {
    newParent->AddChild(std::move(self));
  } else {
    target->AddRoot(std::move(self));
  }
  // The whole subtree may have changed scene, and each object keeps its own scene_, so all of them
  // are updated before activation is refreshed.
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->scene_ = target;
    for (auto& c : o->children()) stack.push_back(c.get());
  }
  Engine::Current().RefreshActivation(*this);
}

void GameObject::AddChild(std::unique_ptr<GameObject> child) {
  child->slot_ = children_.size();
  children_.push_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::TakeChild(GameObject& child) {
  // An object already taken out leaves an empty slot, so a second take yields nullptr instead of
  // another child.
  if (child.slot_ >= children_.size() || children_[child.slot_].get() != &child) return nullptr;
  ++emptyChildSlots_;
  return std::move(children_[child.slot_]);
}

// Closes the gaps and renumbers: after B is taken from A, B, C the list is A, empty, C, and C
// moves from slot 2 to slot 1. Reads children_ directly, since children() would call back here.
void GameObject::CompactChildren() const {
  emptyChildSlots_ = 0;
  std::erase(children_, nullptr);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->slot_ = i;
}

namespace {

// The active objects of the loaded scenes in the order of Scene::ForEachObject, until `match`
// says yes. An inactive object's subtree is skipped whole: nothing in it is active.
template <class Match>
GameObject* FirstActiveIn(const GameObject& o, const Match& match) {
  if (!o.activeSelf()) return nullptr;
  if (match(o)) return const_cast<GameObject*>(&o);
  for (const auto& child : o.children())
    if (GameObject* found = FirstActiveIn(*child, match)) return found;
  return nullptr;
}

}  // namespace

template <class Match>
GameObject* GameObject::FirstActive(const Match& match) {
  const Engine& engine = Engine::Current();
  const Scene* scenes[] = {engine.activeScene(), &engine.persistentScene()};
  for (const Scene* scene : scenes) {
    if (!scene) continue;
    // Slots of roots that were taken out can be empty, hence the null check. Prefabs are kept in
    // another list, so the walk doesn't meet them.
    for (std::size_t i = 0; i < scene->roots_.size(); ++i)
      if (const GameObject* root = scene->roots_[i].get())
        if (GameObject* found = FirstActiveIn(*root, match)) return found;
  }
  return nullptr;
}

GameObject* GameObject::Find(const std::string& name) {
  return FirstActive([&](const GameObject& o) { return o.name == name; });
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  return FirstActive([&](const GameObject& o) { return o.tag == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  FirstActive([&](const GameObject& o) {
    if (o.tag == tag) out.push_back(const_cast<GameObject*>(&o));
    // Never accepting a match makes the search visit every active object.
    return false;
  });
  return out;
}

// --- Instantiate / Destroy ------------------------------------------------------------------

GameObject* GameObject::CloneTree(const GameObject& src, GameObject* parent) {
  GameObject* copy = Create(src.name, parent);
  // Written directly rather than through SetActive, since the Attach calls below refresh
  // activation themselves and must find the copy inactive.
  copy->activeSelf_ = false;  // nothing in the copy wakes up before the whole tree exists
  copy->tag = src.tag;
  copy->layer = src.layer;
  copy->transform.SetLocalPosition(src.transform.localPosition());
  copy->transform.SetLocalRotation(src.transform.localRotation());
  copy->transform.SetLocalScale(src.transform.localScale());
  for (std::size_t i = 0; i < src.components_.size(); ++i) {
    if (src.components_[i]->destroyPending_) continue;
    if (!src.kinds_[i]->clone) {
      Debug::LogWarning("Instantiate: a component of '" + src.name + "' cannot be copied and was left out");
      continue;
    }
    std::unique_ptr<Component> c = src.kinds_[i]->clone(*src.components_[i]);
    // The copy starts its own life cycle, whatever state the original had reached.
    c->awoken_ = c->started_ = c->live_ = c->destroyPending_ = false;
    copy->Attach(std::move(c), *src.kinds_[i]);
  }
  for (const auto& child : src.children()) {
    GameObject* childCopy = CloneTree(*child, copy);
    // Safe to restore here because the root of the copy is still inactive, which keeps its
    // descendants inactive as well.
    childCopy->activeSelf_ = child->activeSelf_;
  }
  return copy;
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
  GameObject* copy = GameObject::CloneTree(original, parent);
  copy->name = original.name + "(Clone)";
  // prefab_ is not copied, so an instance of a prefab can become active although the prefab itself
  // can't.
  copy->activeSelf_ = original.activeSelf_;
  Engine::Current().RefreshActivation(*copy);
  return copy;
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        GameObject* parent) {
  GameObject* copy = GameObject::CloneTree(original, parent);
  copy->name = original.name + "(Clone)";
  // The pose is set before the refresh, so callbacks run by the activation already see the final
  // position and rotation.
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
