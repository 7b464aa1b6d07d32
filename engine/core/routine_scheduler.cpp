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
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine, bool isInvoke) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  auto task = std::make_unique<Task>(Task{nextId_++, h, &owner, owner.life(), isInvoke});
  Task& ref = *task;
  const RoutineId id = ref.id;
  tasks_.push_back(std::move(task));
  Resume(ref);
  Collect();
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& t : tasks_)
    if (t->id == id) t->cancelled = true;
  Collect();
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& t : tasks_)
    if (t->owner == &owner && !t->isInvoke) t->cancelled = true;
  CancelInvokes(owner);
}

void RoutineScheduler::CancelInvokes(const Component& owner) {
  for (auto& t : tasks_)
    if (t->owner == &owner && t->isInvoke) t->cancelled = true;
  Collect();
}

bool RoutineScheduler::HasInvokes(const Component& owner) const {
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [&](const auto& t) { return t->owner == &owner && t->isInvoke && !t->cancelled; });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) {
    return !t->cancelled && t->root && !t->root.done();
  }));
}

bool RoutineScheduler::Ready(const Routine::Wait& w, bool fixedPhase) {
  using K = Routine::WaitKind;
  if (w.kind == K::FixedStep) return fixedPhase && g_fixedStepCount > w.fixedStep;
  if (fixedPhase || Time::frameCount <= w.frame) return false;
  switch (w.kind) {
    case K::None:
    case K::NextFrame: return true;
    case K::GameTime: return Time::time >= w.until - 1e-9;
    case K::RealTime: return Time::unscaledTime >= w.until - 1e-9;
    case K::Until: return !w.predicate || w.predicate();
    case K::FixedStep: return false;
  }
  return false;
}

void RoutineScheduler::Resume(Task& task) {
  if (task.cancelled || !task.ownerLife->alive) {
    task.cancelled = true;
    return;
  }
  Routine::Handle leaf = task.root;
  while (leaf.promise().child) leaf = leaf.promise().child;
  task.running = true;
  ++depth_;
  leaf.resume();
  --depth_;
  task.running = false;
}

void RoutineScheduler::Resume(bool fixedPhase) {
  // Routines started while this runs are not looked at until the next phase.
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
    Task& task = *tasks_[i];
    if (task.cancelled || task.root.done()) continue;
    if (!task.ownerLife->alive) {
      task.cancelled = true;
      continue;
    }
    Routine::Handle leaf = task.root;
    while (leaf.promise().child) leaf = leaf.promise().child;
    if (Ready(leaf.promise().wait, fixedPhase)) Resume(task);
  }
  Collect();
}

void RoutineScheduler::ResumeFixed() { Resume(true); }
void RoutineScheduler::ResumeFrame() { Resume(false); }

void RoutineScheduler::Collect() {
  if (depth_ > 0) return;  // a routine is running; its frame must not be destroyed under it
  std::erase_if(tasks_, [](std::unique_ptr<Task>& t) {
    if (t->running) return false;
    if (!t->cancelled && !t->root.done()) return false;
    t->root.destroy();
    return true;
  });
}

}  // namespace engine
