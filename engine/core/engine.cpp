/*
 * Runs the game: it owns the active and the persistent scene, lists components by registration,
 * phase and class, and takes them through their lifecycle. Step advances time and runs Starts,
 * fixed steps, Update, coroutines and LateUpdate; EndFrame then carries out what was put off,
 * namely destroys, a scene change and closing the gaps in the lists. Callbacks may add or remove
 * things at any point, so removed components leave null slots, loops go by index, and handles are
 * tested before use.
 */
#include "engine/core/engine.hpp"

#include <algorithm>

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/routine_scheduler.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {
Engine* g_current = nullptr;
std::uint64_t g_runs = 0;
}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      active_(std::make_unique<Scene>("", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      routines_(std::make_unique<RoutineScheduler>()),
      runId_(++g_runs) {
  // The newest engine becomes the current one and resets the process-wide clock, random seed and
  // log.
  g_current = this;
  Time::Reset();
  g_fixedStepCount = 0;
  Random::Seed(options_.seed);
  Debug::Clear();
  Debug::SetVerbose(options_.verbose);
  active_->activated_ = true;
  persistent_->activated_ = true;
}

Engine::~Engine() {
  // Shutdown needs the systems and scenes still in place. The scenes then go before routines_ and
  // g_current, because component destructors unregister with the current engine, which stops their
  // routines.
  Shutdown();
  systems_.clear();
  ++systemsVersion_;
  active_.reset();
  persistent_.reset();
  routines_->Clear();
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

// --- scenes ---------------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, SceneBuilder builder, int buildIndex) {
  // A negative index means one past the highest: with 0 and 4 registered, the scene gets 5.
  if (buildIndex < 0) {
    buildIndex = 0;
    for (const auto& e : sceneEntries_) buildIndex = std::max(buildIndex, e.buildIndex + 1);
  }
  // A scene registered again, or another scene at the same build index, replaces the earlier entry.
  std::erase_if(sceneEntries_, [&](const SceneEntry& e) { return e.name == name || e.buildIndex == buildIndex; });
  sceneEntries_.push_back({name, buildIndex, std::move(builder)});
}

const Engine::SceneEntry* Engine::FindScene(const std::string& name) const {
  for (const auto& e : sceneEntries_)
    if (e.name == name) return &e;
  return nullptr;
}

bool Engine::HasScene(const std::string& name) const { return FindScene(name) != nullptr; }

std::string Engine::SceneNameAt(int buildIndex) const {
  for (const auto& e : sceneEntries_)
    if (e.buildIndex == buildIndex) return e.name;
  return "";
}

void Engine::RequestSceneLoad(const std::string& name) {
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not a scene of the game");
    return;
  }
  // The load waits for EndFrame, since it destroys the objects whose callbacks may be asking for
  // it. The last request in a frame wins.
  pendingScene_ = name;
  hasPendingScene_ = true;
}

bool Engine::LoadSceneNow(const std::string& name) {
  const SceneEntry* entry = FindScene(name);
  if (!entry) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not a scene of the game");
    return false;
  }
  // Copied, because callbacks during unloading or building may register scenes and so move the
  // entry.
  const SceneBuilder builder = entry->builder;
  const std::string sceneName = entry->name;
  const int index = entry->buildIndex;
  UnloadActiveScene();
  active_ = std::make_unique<Scene>(sceneName, index);
  building_ = active_.get();
  // The scene is not activated yet, so its objects count as inactive and no Awake runs until the
  // builder has finished.
  builder(*active_);
  building_ = nullptr;
  ActivateScene(*active_);
  EachSystem([&](EngineSystem& s) { s.SceneLoaded(*active_); });
  return true;
}

void Engine::UnloadActiveScene() {
  if (!active_) return;
  EachSystem([&](EngineSystem& s) { s.SceneUnloading(*active_); });
  DestroyAll(*active_);
}

void Engine::DestroyAll(Scene& scene) {
  // Front to back, as objects made meanwhile join the end; removed ones leave empty slots.
  for (std::size_t i = 0; i < scene.roots_.size(); ++i)
    if (GameObject* o = scene.roots_[i].get()) DestroyNow(*o);
  for (std::size_t i = 0; i < scene.prefabs_.size(); ++i)
    if (GameObject* o = scene.prefabs_[i].get()) DestroyNow(*o);
  scene.Compact();
}

void Engine::ActivateScene(Scene& scene) {
  scene.activated_ = true;
  std::vector<GameObject*> objects;
  scene.ForEachObject([&](GameObject& o) { objects.push_back(&o); });
  // Objects wake in order of their serial, not of the tree. Handles then replace the pointers, as
  // an Awake may destroy objects later in the list.
  std::sort(objects.begin(), objects.end(), [](auto* a, auto* b) { return a->serial() < b->serial(); });
  std::vector<Handle<GameObject>> handles(objects.begin(), objects.end());
  for (auto& h : handles)
    if (h) Refresh(*h, h->parent() ? h->parent()->activeInHierarchy() : true);
}

Scene& Engine::SceneForNewObjects() const { return building_ ? *building_ : *active_; }

// --- components -----------------------------------------------------------------------------

void Engine::Register(Component& c, const ComponentKind& kind) {
  c.serial_ = nextSerial_++;
  c.registryIndex_ = static_cast<std::uint32_t>(registry_.size());
  registry_.push_back(&c);
  c.typeLists_ = 0;  // a copy starts in no list
  for (TypeList* list : typeListOrder_)
    if (void* object = list->stale ? nullptr : list->as(c)) {
      list->members.push_back({&c, object});
      c.typeLists_ |= list->bit;
    }
  for (int p = 0; p < 3; ++p)
    if (c.callbacks_ & (1u << p)) {
      const std::size_t index = phases_[p].size();
      c.phaseIndex_[p] = static_cast<std::uint32_t>(index);
      phases_[p].push_back(&c);
      // Neighbours with the same run function share a stretch: Car, Car, Lamp, Car give [0,2),
      // [2,3) and [3,4).
      std::vector<PhaseStretch>& stretches = stretches_[p];
      if (!stretches.empty() && stretches.back().run == kind.run[p] && stretches.back().end == index) {
        ++stretches.back().end;
      } else {
        stretches.push_back({kind.run[p], index, index + 1});
      }
    }
}

void Engine::Unregister(Component& c) {
  // The slot is emptied rather than erased, as a phase loop may be walking the list;
  // CompactComponentLists closes the gap later. Comparing the pointer keeps a wrong index from
  // clearing another component's slot.
  auto clear = [&](std::vector<Component*>& list, std::size_t index) {
    if (index < list.size() && list[index] == &c) {
      list[index] = nullptr;
      ++removedComponents_;
    }
  };
  clear(registry_, c.registryIndex_);
  for (int p = 0; p < 3; ++p)
    if (c.callbacks_ & (1u << p)) clear(phases_[p], c.phaseIndex_[p]);
  // Its class is no longer known here (this runs in its destructor): its marks tell its lists.
  for (TypeList* list : typeListOrder_)
    if (list->bit == 0 || (c.typeLists_ & list->bit) != 0) list->stale = true;
  routines_->StopAll(c);
}

Engine::TypeList& Engine::TypeListFor(std::type_index type, void* (*as)(Component&)) {
  auto [it, inserted] = typeLists_.try_emplace(type);
  if (inserted) {
    it->second = std::make_unique<TypeList>();
    it->second->as = as;
    const std::size_t index = typeListOrder_.size();
    // The 64th list gets bit 63 and the 65th gets 0. Without a bit, Unregister cannot tell whether
    // a component was in the list, so every removal makes it stale.
    it->second->bit = index < 64 ? std::uint64_t{1} << index : 0;
    typeListOrder_.push_back(it->second.get());
  }
  return *it->second;
}

void Engine::Rebuild(TypeList& list) {
  list.members.clear();
  for (Component* c : registry_)
    if (void* object = c ? list.as(*c) : nullptr) {
      list.members.push_back({c, object});
      c->typeLists_ |= list.bit;
    }
  list.stale = false;
}

bool Engine::Findable(const Component& c) const { return !c.destroyPending_ && !c.gameObject().isPrefab(); }

void Engine::CompactComponentLists() {
  // Must not run inside a phase loop, as members change places. The stored indices are rewritten
  // too, or Unregister would miss their slots.
  if (removedComponents_ == 0) return;
  removedComponents_ = 0;
  std::erase(registry_, nullptr);
  for (std::size_t i = 0; i < registry_.size(); ++i) registry_[i]->registryIndex_ = static_cast<std::uint32_t>(i);
  for (int p = 0; p < 3; ++p) {
    // The stretches shrink by their removed members; emptied ones go, and neighbours of one
    // class join.
    compacted_.clear();
    std::size_t at = 0;
    // Take stretches [0,3), [3,4) and [4,6) of Car, Lamp and Car with slots 1 and 3 empty. They
    // keep 2, 0 and 2 members, so Lamp's goes and the Car ones join as [0,4). The counting reads
    // old positions and must come before the nulls are erased.
    for (const PhaseStretch& s : stretches_[p]) {
      const auto first = phases_[p].begin() + static_cast<std::ptrdiff_t>(s.begin);
      const auto kept = static_cast<std::size_t>(
          std::count_if(first, first + static_cast<std::ptrdiff_t>(s.end - s.begin), [](Component* c) { return c; }));
      if (kept == 0) continue;
      if (!compacted_.empty() && compacted_.back().run == s.run) {
        compacted_.back().end += kept;
      } else {
        compacted_.push_back({s.run, at, at + kept});
      }
      at += kept;
    }
    std::swap(stretches_[p], compacted_);
    std::erase(phases_[p], nullptr);
    for (std::size_t i = 0; i < phases_[p].size(); ++i) phases_[p][i]->phaseIndex_[p] = static_cast<std::uint32_t>(i);
  }
}

void Engine::QueueStart(Component& c) { startQueue_.emplace_back(&c); }

void Engine::StopRoutinesOf(const Component& c) { routines_->StopAll(c); }

void Engine::RefreshActivation(GameObject& root) {
  // Refresh the whole subtree: children follow their parent's state.
  Refresh(root, root.parent() ? root.parent()->activeInHierarchy() : true);
  // By index, skipping emptied slots: a callback may add or move children meanwhile.
  for (std::size_t i = 0; i < root.children_.size(); ++i)
    if (GameObject* child = root.children_[i].get()) RefreshActivation(*child);
}

void Engine::Refresh(GameObject& o, bool parentActive) {
  // Asked anew before each decision, because a callback may have switched the object off or
  // destroyed it in the meantime.
  auto isActive = [&] {
    return parentActive && o.activeSelf_ && !o.isPrefab() && !o.destroyPending_ && o.scene_ && o.scene_->activated_;
  };
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.destroyPending_) continue;
    if (isActive() && !c.awoken_) {
      // This flag and live_ are set before their callbacks, so that a nested refresh, such as
      // SetEnabled inside Awake, does not repeat the call.
      c.awoken_ = true;
      c.Awake();
    }
    const bool want = isActive() && c.enabled_;
    if (want && !c.live_) {
      c.live_ = true;
      c.OnEnable();
      if (!c.started_) QueueStart(c);
    } else if (!want && c.live_) {
      c.live_ = false;
      c.OnDisable();
    }
    // Disabling just the component leaves its routines running; an inactive object stops them.
    if (!isActive()) StopRoutinesOf(c);
  }
}

void Engine::ForEachComponent(const std::function<void(Component&)>& fn) const {
  // Components that fn adds lie past count and are not visited.
  const std::size_t count = registry_.size();
  for (std::size_t i = 0; i < count && i < registry_.size(); ++i) {
    Component* c = registry_[i];
    if (c && !c->destroyPending_ && !c->gameObject().isPrefab()) fn(*c);
  }
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& fn) const {
  if (active_) active_->ForEachObject(fn);
  persistent_->ForEachObject(fn);
}

// --- destruction ----------------------------------------------------------------------------

void Engine::ScheduleDestroy(GameObject& object, float delay) {
  // The delay runs in game time, so it stands still while timeScale is 0. Both ways only queue the
  // object; EndFrame destroys it.
  if (delay > 0) {
    delayedDestroys_.push_back({Time::time + delay, Handle<GameObject>(&object)});
  } else {
    destroyQueue_.emplace_back(&object);
  }
}

void Engine::ScheduleDestroy(Component& component) { componentDestroyQueue_.emplace_back(&component); }

void Engine::MoveToPersistent(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  Scene* from = root->scene_;
  if (from == persistent_.get() || !from || root->prefab_) return;
  std::unique_ptr<GameObject> owned = from->TakeRoot(*root);
  if (!owned) return;
  persistent_->AddRoot(std::move(owned));
  std::function<void(GameObject&)> setScene = [&](GameObject& o) {
    o.scene_ = persistent_.get();
    for (auto& c : o.children()) setScene(*c);
  };
  setScene(*root);
}

void Engine::DestroyComponentNow(Component& c) {
  if (c.destroyPending_) return;
  c.destroyPending_ = true;
  if (c.live_) {
    c.live_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  GameObject& o = c.gameObject();
  // Searched for after the callbacks, which may have shifted the slots. kinds_ runs parallel to
  // components_ and must lose the same index.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    if (o.components_[i].get() != &c) continue;
    auto owned = std::move(o.components_[i]);
    o.components_.erase(o.components_.begin() + static_cast<std::ptrdiff_t>(i));
    o.kinds_.erase(o.kinds_.begin() + static_cast<std::ptrdiff_t>(i));
    break;  // `owned` goes out of scope here and the component is freed
  }
}

void Engine::DestroyNow(GameObject& object) {
  if (object.destroyPending_) return;
  // Tells after the callbacks whether one of them has already freed the object.
  Handle<GameObject> guard(&object);
  // Switch the tree off first (OnDisable), then OnDestroy, then free it.
  std::vector<Handle<Component>> comps;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    o.destroyPending_ = true;
    for (auto& c : o.components_) comps.emplace_back(c.get());
    for (auto& ch : o.children()) collect(*ch);
  };
  // The whole tree is marked before the first callback, so a nested DestroyNow on any part of it
  // returns at once.
  collect(object);
  for (auto& c : comps)
    if (c && c->live_) {
      c->live_ = false;
      c->OnDisable();
    }
  // A component already marked is being removed by DestroyComponentNow, which makes the OnDestroy
  // call itself.
  for (auto& c : comps)
    if (c && c->awoken_ && !c->destroyPending_) {
      c->destroyPending_ = true;
      c->OnDestroy();
    }
  if (!guard) return;
  if (object.parent_) {
    object.parent_->TakeChild(object).reset();  // frees the tree
    return;
  }
  if (object.scene_) object.scene_->TakeRoot(object).reset();  // frees the tree
}

// --- the frame ------------------------------------------------------------------------------

void Engine::Step(double realSeconds) {
  if (background_) {
    EachSystem([&](EngineSystem& s) { s.BackgroundTick(realSeconds); });
    return;
  }
  ++Time::frameCount;
  Time::unscaledDeltaTime = static_cast<float>(realSeconds);
  Time::unscaledTime += realSeconds;
  // With a maximum of 0.1 and a timeScale of 0.5, a frame of 0.3 s adds 0.05 s of game time but
  // 0.3 s of unscaled time. A negative scale counts as 0.
  const float clamped = std::min(static_cast<float>(realSeconds), Time::maximumDeltaTime);
  const float gameDelta = clamped * std::max(0.0f, Time::timeScale);
  Time::deltaTime = gameDelta;
  Time::time += gameDelta;

  // Starts come first because the phase loops skip components that have not started.
  RunStarts();
  FixedSteps(gameDelta);
  EachSystem([&](EngineSystem& s) { s.BeforeUpdate(); });
  EachLive<kUpdate>();
  routines_->ResumeFrame();
  EachLive<kLateUpdate>();
  EachSystem([&](EngineSystem& s) { s.AfterLateUpdate(); });
  EndFrame();
}

void Engine::RunStarts() {
  // Start may create components whose Start must also run before their first update.
  for (int round = 0; round < 64 && !startQueue_.empty(); ++round) {
    // Start calls append to the emptied queue, which the next round takes. After 64 rounds the
    // rest waits for the next frame.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& h : queue) {
      // A component switched off before its Start is dropped here; Refresh queues it again when it
      // is next enabled.
      if (!h || h->started_ || !h->live_ || h->destroyPending_) continue;
      h->started_ = true;
      h->Start();
    }
  }
}

void Engine::FixedSteps(float gameDelta) {
  if (gameDelta <= 0) return;
  fixedAccumulator_ += gameDelta;
  const float step = Time::fixedDeltaTime;
  // With a step of 0.02, 0.05 s gives two steps and leaves 0.01 for later frames. The tolerance
  // lets a sum that rounding left just below a step still count as one.
  while (fixedAccumulator_ >= step - 1e-6) {
    fixedAccumulator_ -= step;
    Time::fixedTime += step;
    Time::inFixedTimeStep = true;
    // Fixed callbacks read the step as their deltaTime; the frame's value returns after each step.
    Time::deltaTime = step;
    EachLive<kFixedUpdate>();
    EachSystem([&](EngineSystem& s) { s.FixedStep(step); });
    ++g_fixedStepCount;
    routines_->ResumeFixed();
    Time::inFixedTimeStep = false;
    Time::deltaTime = gameDelta;
  }
}

template <Engine::Phase P>
void Engine::EachLive() {
  // By index: a callback may add components, which wait for the next frame (their stretches
  // begin past `count`, or a stretch grows past it).
  const std::size_t count = phases_[P].size();
  const std::size_t stretches = stretches_[P].size();
  for (std::size_t i = 0; i < stretches; ++i) {
    // Copied, since a callback that adds components may move the vector. If count is 10 and the
    // last stretch grows from [8,10) to [8,11), the run still stops at 10.
    const PhaseStretch s = stretches_[P][i];
    s.run(phases_[P], s.begin, std::min(s.end, count));
  }
}

void Engine::EndFrame() {
  for (auto& d : delayedDestroys_)
    if (d.object && Time::time >= d.at - 1e-9) {
      destroyQueue_.push_back(d.object);
      d.object = nullptr;
    }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
  // Destroy callbacks may schedule more, so this repeats until both queues are empty. Each queue
  // is moved out first, so that new entries do not disturb the loop over it.
  while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& c : comps)
      if (c) DestroyComponentNow(*c);
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& o : objects)
      if (o) DestroyNow(*o);
  }
  // Loading before the compaction closes the old scene's gaps in the same frame. The flag is
  // cleared first, so a request made during the load is kept for the next EndFrame.
  if (hasPendingScene_) {
    hasPendingScene_ = false;
    LoadSceneNow(pendingScene_);
  }
  CompactComponentLists();
  if (active_) active_->Compact();
  persistent_->Compact();
  EachSystem([&](EngineSystem& s) { s.EndOfFrame(); });
}

void Engine::Shutdown() {
  if (shutDown_) return;
  // Set first, so that the destructor's call after an explicit one does nothing.
  shutDown_ = true;
  ForEachComponent([](Component& c) {
    if (c.awoken_) c.OnApplicationQuit();
  });
  UnloadActiveScene();
  DestroyAll(*persistent_);
  routines_->Clear();
  // Systems quit last, when the objects of both scenes have been destroyed.
  EachSystem([&](EngineSystem& s) { s.Quit(); });
}

// --- SceneManager facade --------------------------------------------------------------------

void SceneManager::LoadScene(const std::string& name) { Engine::Current().RequestSceneLoad(name); }

void SceneManager::LoadScene(int buildIndex) {
  const std::string name = Engine::Current().SceneNameAt(buildIndex);
  // SceneNameAt answers an unknown index with an empty name.
  if (name.empty()) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return;
  }
  Engine::Current().RequestSceneLoad(name);
}

Scene& SceneManager::GetActiveScene() { return *Engine::Current().activeScene(); }

}  // namespace engine
