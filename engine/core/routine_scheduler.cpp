#include "engine/core/routine_scheduler.hpp"

#include <algorithm>
#include <cassert>

#include "engine/core/component.hpp"
#include "engine/core/time.hpp"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  // By index, and with no sweep meanwhile: a frame's locals may start or stop routines as they go.
  ++phases_;
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    Task& t = *tasks_[i];
    if (t.freed) continue;
    t.freed = true;
    Routine::RootOf(t).destroy();
  }
  --phases_;
  for (Task* t : tasks_) Routine::FreeBlock(*t);
  tasks_.clear();
  polled_.clear();
  fixed_.clear();
  gameTimers_.clear();
  realTimers_.clear();
  due_.clear();
  timed_.clear();
  merged_.clear();
  byId_.clear();
  byOwner_.clear();
  doomed_.clear();
  freedInList_ = 0;
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine, bool isInvoke) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  Task& task = Routine::TaskOf(h);
  task.id = nextId_++;
  task.started = true;
  task.isInvoke = isInvoke;
  const std::shared_ptr<LifeToken>& life = owner.life();
  task.ownerLife = life.get();
  tasks_.push_back(&task);
  byId_.emplace(RoutineId{task.id}, &task);
  Owner& record = byOwner_[life.get()];
  if (!record.life) record.life = life;
  record.tasks.push_back(&task);
  const RoutineId id{task.id};
  Resume(task);
  if (task.cancelled || task.freed || h.done()) {
    Retire(task);
  } else {
    File(task, id);
  }
  Collect();
  return id;
}

// An id that is unknown or already freed is ignored. A routine may stop itself: it is only marked
// here, and runs on to its next suspension before its frame goes.
void RoutineScheduler::Stop(RoutineId id) {
  auto it = byId_.find(id);
  if (it != byId_.end() && !it->second->cancelled) {
    it->second->cancelled = true;
    Retire(*it->second);
  }
  Collect();
}

void RoutineScheduler::Cancel(const Component& owner, bool invokes) {
  auto it = byOwner_.find(owner.life().get());
  if (it == byOwner_.end()) return;
  const std::vector<Task*> tasks = it->second.tasks;  // Retire edits the index
  for (Task* t : tasks)
    if (t->isInvoke == invokes && !t->cancelled) {
      t->cancelled = true;
      Retire(*t);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
  Cancel(owner, false);
  CancelInvokes(owner);
}

void RoutineScheduler::CancelInvokes(const Component& owner) {
  Cancel(owner, true);
  Collect();
}

bool RoutineScheduler::HasInvokes(const Component& owner) const {
  auto it = byOwner_.find(owner.life().get());
  if (it == byOwner_.end()) return false;
  return std::any_of(it->second.tasks.begin(), it->second.tasks.end(),
                     [](const Task* t) { return t->isInvoke && !t->cancelled; });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(
      tasks_.begin(), tasks_.end(), [](Task* t) { return !t->freed && !t->cancelled && !Routine::RootOf(*t).done(); }));
}

bool RoutineScheduler::Ready(const Routine::promise_type& leaf, bool fixedPhase) {
  using K = Routine::WaitKind;
  const Routine::Wait& w = leaf.wait;
  if (w.kind == K::FixedStep) return fixedPhase && g_fixedStepCount > w.fixedStep;
  if (fixedPhase || Time::frameCount <= w.frame) return false;
  switch (w.kind) {
    case K::None:
    case K::NextFrame: return true;
    case K::GameTime: return GameTimeReached(w.until);
    case K::RealTime: return RealTimeReached(w.until);
    case K::Until: return !w.predicate || !*w.predicate || (*w.predicate)();
    case K::FixedStep: return false;
  }
  return false;
}

Routine::promise_type& RoutineScheduler::Leaf(Routine::Handle root) {
  Routine::Handle leaf = root;
  while (leaf.promise().child) leaf = leaf.promise().child;
  return leaf.promise();
}

void RoutineScheduler::Resume(Task& task) {
  Routine::Handle root = Routine::RootOf(task);
  if (task.cancelled || !task.ownerLife->alive) {
    task.cancelled = true;
    return;
  }
  ResumeLeaf(task, Leaf(root));
}

void RoutineScheduler::ResumeLeaf(Task& task, Routine::promise_type& leaf) {
  task.running = true;
  ++depth_;
  Routine::Handle::from_promise(leaf).resume();
  --depth_;
  task.running = false;
}

namespace {
bool Sooner(const auto& a, const auto& b) { return a.until > b.until; }  // for a min-heap
}  // namespace

void RoutineScheduler::File(Task& task, RoutineId id) {
  using K = Routine::WaitKind;
  const Routine::Wait& w = Leaf(Routine::RootOf(task)).wait;
  const Entry entry{id, &task};
  auto queue = [&](std::vector<Timer>& heap) {
    heap.push_back({w.until, entry});
    std::push_heap(heap.begin(), heap.end(), Sooner<Timer, Timer>);
  };
  switch (w.kind) {
    case K::GameTime: queue(gameTimers_); break;
    case K::RealTime: queue(realTimers_); break;
    case K::FixedStep: fixed_.push_back(entry); break;
    case K::None:
    case K::NextFrame:
    case K::Until: polled_.push_back(entry); break;
  }
}

void RoutineScheduler::TakeDue(bool fixedPhase) {
  auto byStart = [](const Entry& a, const Entry& b) { return a.id < b.id; };
  due_.clear();
  std::swap(due_, fixedPhase ? fixed_ : polled_);  // the list goes on in due_'s old storage
  if (!std::is_sorted(due_.begin(), due_.end(), byStart)) std::sort(due_.begin(), due_.end(), byStart);
  if (fixedPhase) return;
  // The same test as Ready's, so that a routine is taken in the frame its wait ends.
  timed_.clear();
  auto take = [&](std::vector<Timer>& heap, auto reached) {
    while (!heap.empty() && reached(heap.front().until)) {
      timed_.push_back(heap.front().entry);
      std::pop_heap(heap.begin(), heap.end(), Sooner<Timer, Timer>);
      heap.pop_back();
    }
  };
  take(gameTimers_, GameTimeReached);
  take(realTimers_, RealTimeReached);
  if (timed_.empty()) return;
  std::sort(timed_.begin(), timed_.end(), byStart);
  merged_.clear();
  std::merge(due_.begin(), due_.end(), timed_.begin(), timed_.end(), std::back_inserter(merged_), byStart);
  std::swap(due_, merged_);
}

void RoutineScheduler::Resume(bool fixedPhase) {
  // Routines started while this runs are filed for the next phase, not taken in this one.
  ++phases_;
  TakeDue(fixedPhase);
  for (const Entry& entry : due_) {
    Task& task = *entry.task;
    if (task.freed || task.cancelled) continue;
    const Routine::Handle root = Routine::RootOf(task);
    if (root.done()) continue;
    // A component's end stops its routines (Engine::Unregister), so its token is not read here:
    // that would be a cache line more for every routine in every frame.
    assert(task.ownerLife->alive);
    Routine::promise_type& leaf = Leaf(root);
    if (Ready(leaf, fixedPhase)) ResumeLeaf(task, leaf);
    if (task.cancelled || task.freed || root.done()) {
      Retire(task);
    } else {
      File(task, entry.id);
    }
  }
  due_.clear();
  --phases_;
  Collect();
}

void RoutineScheduler::ResumeFixed() { Resume(true); }
void RoutineScheduler::ResumeFrame() { Resume(false); }

void RoutineScheduler::Retire(Task& task) {
  if (task.freed || task.doomed) return;
  if (depth_ == 0 && !task.running) {
    Free(task);
    return;
  }
  task.doomed = true;  // a routine is running; its frame must not be destroyed under it
  doomed_.push_back(&task);
}

void RoutineScheduler::Free(Task& task) {
  task.freed = true;
  task.doomed = false;
  byId_.erase(RoutineId{task.id});
  Routine::Handle root = Routine::RootOf(task);  // not const: the page's header has no const destroy()
  auto it = byOwner_.find(task.ownerLife);
  if (it != byOwner_.end()) {
    std::erase(it->second.tasks, &task);
    if (it->second.tasks.empty()) byOwner_.erase(it);
  }
  ++freedInList_;
  // Last, as the frame's locals may stop or start routines as they go. The block stays until
  // the sweep, for the lists that still hold it.
  root.destroy();
}

void RoutineScheduler::Collect() {
  if (depth_ > 0) return;
  while (!doomed_.empty()) {
    // Taken as a batch, since freeing a frame can doom further tasks; the outer loop picks those
    // up.
    std::vector<Task*> doomed = std::move(doomed_);
    doomed_.clear();
    for (Task* t : doomed) {
      // Retire ignores doomed tasks, so the mark has to go first.
      t->doomed = false;
      Retire(*t);
    }
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  // Freed tasks leave the lists once they are as many as the rest, so each start pays for its
  // removal once and the lists stay within twice the live routines.
  if (phases_ > 0 || freedInList_ == 0 || 2 * freedInList_ < tasks_.size()) return;
  auto freed = [](const Entry& e) { return e.task->freed; };
  std::erase_if(polled_, freed);
  std::erase_if(fixed_, freed);
  for (std::vector<Timer>* heap : {&gameTimers_, &realTimers_}) {
    std::erase_if(*heap, [&](const Timer& t) { return freed(t.entry); });
    std::make_heap(heap->begin(), heap->end(), Sooner<Timer, Timer>);
  }
  std::erase_if(tasks_, [](Task* t) {
    if (!t->freed) return false;
    Routine::FreeBlock(*t);
    return true;
  });
  freedInList_ = 0;
}

}  // namespace engine
