#include "engine/core/routine_scheduler.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/time.hpp"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  for (auto& t : tasks_)
    if (t->root) t->root.destroy();
  tasks_.clear();
  polled_.clear();
  fixed_.clear();
  gameTimers_.clear();
  realTimers_.clear();
  byId_.clear();
  byOwner_.clear();
  doomed_.clear();
  freedInList_ = 0;
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine, bool isInvoke) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  auto task = std::make_unique<Task>(Task{nextId_++, h, &owner, owner.life(), isInvoke});
  Task& ref = *task;
  const RoutineId id = ref.id;
  tasks_.push_back(std::move(task));
  byId_.emplace(id, &ref);
  byOwner_[&owner].push_back(&ref);
  Resume(ref);
  if (ref.cancelled || ref.root.done()) {
    Retire(ref);
  } else {
    File(ref);
  }
  Collect();
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  auto it = byId_.find(id);
  if (it != byId_.end() && !it->second->cancelled) {
    it->second->cancelled = true;
    Retire(*it->second);
  }
  Collect();
}

void RoutineScheduler::Cancel(const Component& owner, bool invokes) {
  auto it = byOwner_.find(&owner);
  if (it == byOwner_.end()) return;
  const std::vector<Task*> tasks = it->second;  // Retire edits the index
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
  auto it = byOwner_.find(&owner);
  if (it == byOwner_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [](const Task* t) { return t->isInvoke && !t->cancelled; });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(
      tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->cancelled && t->root && !t->root.done(); }));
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
    case K::Until: return !leaf.predicate || !*leaf.predicate || (*leaf.predicate)();
    case K::FixedStep: return false;
  }
  return false;
}

Routine::promise_type& RoutineScheduler::Leaf(const Task& task) {
  Routine::Handle leaf = task.root;
  while (leaf.promise().child) leaf = leaf.promise().child;
  return leaf.promise();
}

void RoutineScheduler::Resume(Task& task) {
  if (task.cancelled || !task.ownerLife->alive) {
    task.cancelled = true;
    return;
  }
  ResumeLeaf(task, Leaf(task));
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

void RoutineScheduler::File(Task& task) {
  using K = Routine::WaitKind;
  const Routine::Wait& w = Leaf(task).wait;
  auto queue = [&](std::vector<Timer>& heap) {
    heap.push_back({w.until, &task});
    std::push_heap(heap.begin(), heap.end(), Sooner<Timer, Timer>);
  };
  switch (w.kind) {
    case K::GameTime: queue(gameTimers_); break;
    case K::RealTime: queue(realTimers_); break;
    case K::FixedStep: fixed_.push_back(&task); break;
    case K::None:
    case K::NextFrame:
    case K::Until: polled_.push_back(&task); break;
  }
}

void RoutineScheduler::TakeDue(bool fixedPhase) {
  auto byStart = [](const Task* a, const Task* b) { return a->id < b->id; };
  due_.clear();
  std::swap(due_, fixedPhase ? fixed_ : polled_);  // the list goes on in due_'s old storage
  if (!std::is_sorted(due_.begin(), due_.end(), byStart)) std::sort(due_.begin(), due_.end(), byStart);
  if (fixedPhase) return;
  // The same test as Ready's, so that a routine is taken in the frame its wait ends.
  timed_.clear();
  auto take = [&](std::vector<Timer>& heap, auto reached) {
    while (!heap.empty() && reached(heap.front().until)) {
      timed_.push_back(heap.front().task);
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
  for (Task* task : due_) {
    if (task->freed || task->cancelled || task->root.done()) continue;
    if (!task->ownerLife->alive) {
      task->cancelled = true;
      Retire(*task);
      continue;
    }
    Routine::promise_type& leaf = Leaf(*task);
    if (Ready(leaf, fixedPhase)) ResumeLeaf(*task, leaf);
    if (task->cancelled || task->root.done()) {
      Retire(*task);
    } else {
      File(*task);
    }
  }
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
  byId_.erase(task.id);
  auto it = byOwner_.find(task.owner);
  if (it != byOwner_.end()) {
    std::erase(it->second, &task);
    if (it->second.empty()) byOwner_.erase(it);
  }
  ++freedInList_;
  // Last, as the frame's locals may stop or start routines as they go.
  Routine::Handle root = std::exchange(task.root, {});
  if (root) root.destroy();
}

void RoutineScheduler::Collect() {
  if (depth_ > 0) return;
  while (!doomed_.empty()) {
    std::vector<Task*> doomed = std::move(doomed_);
    doomed_.clear();
    for (Task* t : doomed) {
      t->doomed = false;
      Retire(*t);
    }
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  // Freed tasks leave the list once they are as many as the rest, so each start pays for its
  // removal once and the list stays within twice the live routines.
  if (phases_ > 0 || freedInList_ == 0 || 2 * freedInList_ < tasks_.size()) return;
  auto freed = [](const Task* t) { return t->freed; };
  std::erase_if(polled_, freed);
  std::erase_if(fixed_, freed);
  for (std::vector<Timer>* heap : {&gameTimers_, &realTimers_}) {
    std::erase_if(*heap, [&](const Timer& t) { return freed(t.task); });
    std::make_heap(heap->begin(), heap->end(), Sooner<Timer, Timer>);
  }
  std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->freed; });
  freedInList_ = 0;
}

}  // namespace engine
