#pragma once
// A behaviour attached to a GameObject. The engine calls, in this order:
//   Awake, OnEnable   when its object first becomes active (at creation or scene load)
//   Start             once, before its first Update
//   FixedUpdate       each fixed step (0.02 s of game time; none while timeScale is 0)
//   Update, LateUpdate each frame while enabled on an active object
//   OnDisable         when it or its object is switched off
//   OnDestroy         when it is removed (only if it was ever awake)
//   OnApplicationQuit at program end
// Physics callbacks come from the physics world; the types are declared there.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/block_pool.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class Component;
class GameObject;
class Transform;
class Collider;
struct Collision;

// What the engine knows of one component class: how to copy one (Instantiate; nullptr when it
// cannot be copied) and, for each of FixedUpdate, Update and LateUpdate, how to run that callback
// on a stretch of a phase list made of components of that class alone. The callback is called
// directly there, not through the virtual table, so a run of one class's components is one loop.
using PhaseRun = void (*)(const std::vector<Component*>& list, std::size_t begin, std::size_t end);
struct ComponentKind {
  std::unique_ptr<Component> (*clone)(const Component&);
  PhaseRun run[3];
};

class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = default;  // Instantiate copies components field by field
  Component& operator=(const Component&) = delete;
  ~Component() override;

  // Components come from the block pool: those made one after another sit side by side, as the
  // frame walks them.
  static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { block_pool::Free(block, size); }
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* block, std::size_t, std::align_val_t align) noexcept {
    ::operator delete(block, align);
  }

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return *transform_; }
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  // Runs the routine at once up to its first wait; refused (with a warning) on an inactive object.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();
  // Calls fn after `delay` seconds of game time (then every `repeatRate` seconds, when given).
  void Invoke(std::function<void()> fn, float delay);
  void InvokeRepeating(std::function<void()> fn, float delay, float repeatRate);
  void CancelInvoke();
  bool IsInvoking() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  // Whether its class has any of the collision / trigger callbacks above (the physics world tells
  // only those).
  bool hearsCollisions() const { return (callbacks_ & 8u) != 0; }
  bool hearsTriggers() const { return (callbacks_ & 16u) != 0; }

  // The engine's: phase P's callback on the live components of list[begin, end), all a T.
  template <class T, int P>
  static void RunPhase(const std::vector<Component*>& list, std::size_t begin, std::size_t end);

 private:
  friend class GameObject;
  friend class Engine;

  // What the frame reads of every component first, together: its object, the object's
  // Transform (kept here so that transform() costs no call) and the lifecycle flags.
  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;
  bool enabled_ = true;
  // Lifecycle bookkeeping, owned by the engine.
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run without a matching OnDisable
  bool destroyPending_ = false;
  // The per-frame callbacks a component's class has (bits of Engine's phase lists), so that each
  // phase calls only the components that do something in it. A copy keeps its original's.
  std::uint8_t callbacks_ = 0xff;
  std::uint32_t phaseIndex_[3] = {0, 0, 0};
  std::uint32_t registryIndex_ = 0;
  std::uint64_t serial_ = 0;     // creation order across the run
  std::uint64_t typeLists_ = 0;  // the engine's lists by class this component is in (one bit each)
};

// Which of FixedUpdate, Update and LateUpdate a component class overrides (bits 0, 1, 2), and
// whether it overrides any collision callback (bit 3) or trigger callback (bit 4). An override
// that cannot be seen from here (a private one) counts as present.
namespace component_callbacks {
template <class T>
concept KeepsFixedUpdate = requires {
  { &T::FixedUpdate } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept KeepsUpdate = requires {
  { &T::Update } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept KeepsLateUpdate = requires {
  { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept KeepsCollisions = requires {
  { &T::OnCollisionEnter } -> std::same_as<void (Component::*)(const Collision&)>;
  { &T::OnCollisionStay } -> std::same_as<void (Component::*)(const Collision&)>;
  { &T::OnCollisionExit } -> std::same_as<void (Component::*)(const Collision&)>;
};
template <class T>
concept KeepsTriggers = requires {
  { &T::OnTriggerEnter } -> std::same_as<void (Component::*)(Collider&)>;
  { &T::OnTriggerStay } -> std::same_as<void (Component::*)(Collider&)>;
  { &T::OnTriggerExit } -> std::same_as<void (Component::*)(Collider&)>;
};
template <class T>
constexpr std::uint8_t Of() {
  return static_cast<std::uint8_t>((KeepsFixedUpdate<T> ? 0 : 1) | (KeepsUpdate<T> ? 0 : 2) |
                                   (KeepsLateUpdate<T> ? 0 : 4) | (KeepsCollisions<T> ? 0 : 8) |
                                   (KeepsTriggers<T> ? 0 : 16));
}
}  // namespace component_callbacks

template <class T, int P>
void Component::RunPhase(const std::vector<Component*>& list, std::size_t begin, std::size_t end) {
  // By index: a callback may add components (the list may move), which wait for the next frame.
  for (std::size_t i = begin; i < end; ++i) {
    Component* c = list[i];
    if (!c || !c->started_ || !c->live_ || c->destroyPending_) continue;
    T& t = static_cast<T&>(*c);  // its class is T exactly: the engine made it as one
    // A callback T keeps out of sight (private or protected) goes through the virtual table.
    if constexpr (P == 0) {
      if constexpr (requires { t.T::FixedUpdate(); }) {
        t.T::FixedUpdate();
      } else {
        c->FixedUpdate();
      }
    } else if constexpr (P == 1) {
      if constexpr (requires { t.T::Update(); }) {
        t.T::Update();
      } else {
        c->Update();
      }
    } else {
      if constexpr (requires { t.T::LateUpdate(); }) {
        t.T::LateUpdate();
      } else {
        c->LateUpdate();
      }
    }
  }
}

template <class T>
std::unique_ptr<Component> CloneComponent(const Component& c) {
  return std::make_unique<T>(static_cast<const T&>(c));
}

template <class T>
constexpr std::unique_ptr<Component> (*ClonerOf())(const Component&) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return &CloneComponent<T>;
  } else {
    return nullptr;
  }
}

template <class T>
inline constexpr ComponentKind kComponentKind{
    ClonerOf<T>(), {&Component::RunPhase<T, 0>, &Component::RunPhase<T, 1>, &Component::RunPhase<T, 2>}};

}  // namespace engine
