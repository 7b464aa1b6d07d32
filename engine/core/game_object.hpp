#pragma once
// A scene object: name, tag, layer, active flag, a Transform, components and child objects.
// Objects are owned by their scene (roots) or their parent; code holds Handle<GameObject>.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  // Creates an active object in the scene being built, else in the active scene.
  static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  // A template for Instantiate: never active, never found by Find, kept by its scene.
  static GameObject* CreatePrefab(const std::string& name);

  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  // From the block pool, so that objects made one after another sit side by side.
  static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { block_pool::Free(block, size); }
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  // Kept apart from the object, in the block pool beside the Transforms made before and after it:
  // a frame's updates read the Transforms, not the rest of the object.
  Transform& transform;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool CompareTag(const std::string& t) const { return tag == t; }
  bool isPrefab() const;

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const {
    if (emptyChildSlots_ > 0) CompactChildren();
    return children_;
  }
  Scene* scene() const { return scene_; }
  std::uint64_t serial() const { return serial_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The first active object with that name / tag in the loaded scenes; nullptr when none.
  static GameObject* Find(const std::string& name);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

 private:
  friend class Engine;
  friend class Transform;
  friend class Scene;
  GameObject();

  Component* Attach(std::unique_ptr<Component> component, const ComponentKind& kind);
  static GameObject* CloneTree(const GameObject& src, GameObject* parent);
  friend GameObject* Instantiate(const GameObject&, GameObject*);
  friend GameObject* Instantiate(const GameObject&, const Vector3&, const Quaternion&, GameObject*);
  void Reparent(GameObject* newParent);
  // The first active object of the loaded scenes, in tree order, that `match` takes.
  template <class Match>
  static GameObject* FirstActive(const Match& match);
  // Children know their slot too, so that one leaves its parent in constant time: its slot is
  // emptied, and the empty slots go at the next look at the children (in their order).
  void AddChild(std::unique_ptr<GameObject> child);
  std::unique_ptr<GameObject> TakeChild(GameObject& child);
  void CompactChildren() const;

  bool activeSelf_ = true;
  bool prefab_ = false;
  bool destroyPending_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::uint64_t serial_ = 0;
  std::size_t slot_ = 0;  // in its parent's children, else its scene's roots or prefabs (see Scene::TakeRoot)
  mutable std::vector<std::unique_ptr<GameObject>> children_;  // nullptr in emptied slots
  mutable std::size_t emptyChildSlots_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<const ComponentKind*> kinds_;  // parallel to components_
};

// Copies an object tree (fields, components, children) into the scene of `parent`, or the active
// scene. Handles inside the copy still point where the original's did.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        GameObject* parent = nullptr);
// Removes the object (with its children) or the component at the end of the frame, or after
// `delay` seconds of game time.
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component);
// Moves the object's root into the run-long scene that survives scene loads.
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine

#include "engine/core/game_object_inl.hpp"
