#pragma once
// One program run: clocks, scenes, the component registry, routines and the plugged-in systems.
// Static facades (Time, SceneManager, GameObject::Find, SettingsStore, ...) reach Engine::Current().
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"

namespace engine {

class Component;
struct ComponentKind;
using PhaseRun = void (*)(const std::vector<Component*>& list, std::size_t begin, std::size_t end);
class GameObject;
class RoutineScheduler;

struct EngineOptions {
  std::filesystem::path dataDir;  // where the settings store and the analytics log live
  std::uint64_t seed = 1;
  bool verbose = false;
};

class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();  // ends the run (Shutdown) if nobody did
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();
  const EngineOptions& options() const { return options_; }

  // Scenes known to the run; without a build index a scene takes the next free one after the highest.
  void RegisterScene(const std::string& name, SceneBuilder builder, int buildIndex = -1);
  bool HasScene(const std::string& name) const;
  std::string SceneNameAt(int buildIndex) const;  // "" when there is none
  // Loads a scene at once, outside a frame (start of a run, the harness's `scene` command).
  bool LoadSceneNow(const std::string& name);
  void RequestSceneLoad(const std::string& name);
  Scene* activeScene() const { return active_.get(); }
  Scene& persistentScene() const { return *persistent_; }

  // One frame of `realSeconds` of real time.
  void Step(double realSeconds);
  // While in the background (an ad covers the game), frames pass only real time to the systems.
  void SetBackground(bool background) { background_ = background; }
  bool inBackground() const { return background_; }

  // Ends the run: OnApplicationQuit, systems' Quit, then every object is destroyed. Idempotent.
  void Shutdown();
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  template <class T, class... Args>
  T* AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = system.get();
    systems_.push_back(std::move(system));
    ++systemsVersion_;
    return raw;
  }
  // The first system of type T, or nullptr. Each type remembers its answer for this run until a
  // system is added, so services reached every step cost no search.
  template <class T>
  T* GetSystem() const {
    static SystemCache cache;
    if (cache.run == runId_ && cache.version == systemsVersion_) return static_cast<T*>(cache.system);
    T* found = nullptr;
    for (const auto& s : systems_)
      if ((found = dynamic_cast<T*>(s.get()))) break;
    cache = {runId_, systemsVersion_, found};
    return found;
  }

  // Every live component not on a prefab, in creation order.
  void ForEachComponent(const std::function<void(Component&)>& fn) const;
  // The same for the components that are a T (its class or one derived from it, or a component
  // class that also implements the interface T) alone, as fn(component, t); `fn` returns true to
  // stop. Each class gets its list at its first lookup: a new component joins the lists it
  // belongs to, a removed one has its lists rebuilt at their next lookup, so finding the few
  // cars of a level every frame costs no walk over every component.
  template <class T, class Fn>
  void ForEachComponentOfType(Fn&& fn) {
    const std::vector<TypeMember>& list = ListOfType<T>().members;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i)
      if (Findable(*list[i].component) && fn(*list[i].component, *static_cast<T*>(list[i].object))) return;
  }
  // Every object of the loaded scenes (active scene, then the run-long one), prefabs excluded.
  void ForEachObject(const std::function<void(GameObject&)>& fn) const;
  RoutineScheduler& routines() const { return *routines_; }

  // --- used by GameObject and Component -------------------------------------------------------
  Scene& SceneForNewObjects() const;
  void Register(Component& component, const ComponentKind& kind);
  void Unregister(Component& component);
  void RefreshActivation(GameObject& root);
  void ScheduleDestroy(GameObject& object, float delay);
  void ScheduleDestroy(Component& component);
  void MoveToPersistent(GameObject& root);
  void StopRoutinesOf(const Component& component);
  void QueueStart(Component& component);
  std::uint64_t NextObjectSerial() { return nextSerial_++; }

 private:
  struct SceneEntry {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
  };
  struct DelayedDestroy {
    double at;
    Handle<GameObject> object;
  };
  struct SystemCache {
    std::uint64_t run = 0, version = 0;
    EngineSystem* system = nullptr;
  };
  struct TypeMember {
    Component* component;
    void* object;  // the component as a T
  };
  struct TypeList {
    void* (*as)(Component&) = nullptr;  // the component as a T, or nullptr
    std::vector<TypeMember> members;    // in creation order, removed ones gone once it is rebuilt
    std::uint64_t bit = 0;              // its mark on its members; 0 for lists past the 64th
    bool stale = true;                  // rebuilt from the registry at the next lookup
  };
  struct TypeListCache {
    std::uint64_t run = 0;
    TypeList* list = nullptr;
  };

  template <class T>
  TypeList& ListOfType() {
    static TypeListCache cache;
    if (cache.run != runId_)
      cache = {runId_, &TypeListFor(typeid(T), [](Component& c) -> void* { return dynamic_cast<T*>(&c); })};
    if (cache.list->stale) Rebuild(*cache.list);
    return *cache.list;
  }
  TypeList& TypeListFor(std::type_index type, void* (*as)(Component&));
  void Rebuild(TypeList& list);
  bool Findable(const Component& c) const;
  enum Phase { kFixedUpdate, kUpdate, kLateUpdate };

  // By index: a system may install another one (a facade's first use) while the systems run.
  template <class Fn>
  void EachSystem(Fn fn) {
    for (std::size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i]);
  }
  void RunStarts();
  void FixedSteps(float gameDelta);
  template <Phase P>
  void EachLive();
  void CompactComponentLists();
  void EndFrame();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void UnloadActiveScene();
  void DestroyAll(Scene& scene);
  void ActivateScene(Scene& scene);
  void Refresh(GameObject& object, bool parentActive);
  const SceneEntry* FindScene(const std::string& name) const;

  EngineOptions options_;
  std::vector<SceneEntry> sceneEntries_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  Scene* building_ = nullptr;
  std::string pendingScene_;
  bool hasPendingScene_ = false;

  std::vector<Component*> registry_;   // creation order; nullptr where a component was removed
  std::vector<Component*> phases_[3];  // the components with that callback, in creation order
  // Each phase list cut into stretches of one class, run each by its class's own loop.
  struct PhaseStretch {
    PhaseRun run;
    std::size_t begin, end;
  };
  std::vector<PhaseStretch> stretches_[3];
  std::vector<PhaseStretch> compacted_;  // kept for its storage
  std::size_t removedComponents_ = 0;    // nullptr slots in the lists above
  std::map<std::type_index, std::unique_ptr<TypeList>> typeLists_;
  std::vector<TypeList*> typeListOrder_;
  std::vector<Handle<Component>> startQueue_;
  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Handle<Component>> componentDestroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::uint64_t runId_;
  std::uint64_t systemsVersion_ = 0;
  std::uint64_t nextSerial_ = 1;
  double fixedAccumulator_ = 0;
  bool background_ = false;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

}  // namespace engine
