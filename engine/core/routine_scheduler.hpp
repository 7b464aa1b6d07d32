#pragma once
// Holds the routines of the run and resumes each when its wait has ended. Starting, stopping
// and finishing a routine cost the same however many others run: routines are found by id and
// by owner through indexes, and finished ones leave the list in one sweep per phase. A phase
// looks only at the routines that may go on in it: those waiting in game or real time sit in a
// queue by wake time until it comes, those waiting for a fixed step in the fixed phase's list,
// the rest (next frame, a condition) in the frame's; what is due is resumed in starting order.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class Component;

extern std::uint64_t g_fixedStepCount;

class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineId Start(Component& owner, Routine routine, bool isInvoke = false);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  void CancelInvokes(const Component& owner);
  bool HasInvokes(const Component& owner) const;
  // Resumes the routines whose wait ended: after a fixed step, or in the frame's routine phase.
  void ResumeFixed();
  void ResumeFrame();
  std::size_t Count() const;
  void Clear();

 private:
  using Task = Routine::Task;
  struct Entry {  // a filed routine, with its place in the starting order
    RoutineId id;
    Task* task;
  };
  struct Timer {  // a routine waiting until `until` on one of the clocks
    double until;
    Entry entry;
  };
  struct Owner {  // one per component with routines: its life token, kept for them
    std::shared_ptr<LifeToken> life;
    std::vector<Task*> tasks;
  };
  void Resume(Task& task);
  void ResumeLeaf(Task& task, Routine::promise_type& leaf);
  void Resume(bool fixedPhase);
  void Cancel(const Component& owner, bool invokes);
  // A cancelled or finished task: freed at once, or once no routine runs.
  void Retire(Task& task);
  void Free(Task& task);
  void Collect();
  void Sweep();
  static bool Ready(const Routine::promise_type& leaf, bool fixedPhase);
  static Routine::promise_type& Leaf(Routine::Handle root);
  // Into the list or queue of the wait it now has. The id comes from the caller: read from the
  // task it would wait for the flags just written beside it.
  void File(Task& task, RoutineId id);
  // The routines that may go on in this phase, in starting order, into due_; they leave their
  // lists.
  void TakeDue(bool fixedPhase);

  std::vector<Task*> tasks_;  // in order of starting; freed ones until the sweep frees their blocks
  std::unordered_map<RoutineId, Task*> byId_;
  std::unordered_map<const LifeToken*, Owner> byOwner_;
  std::vector<Task*> doomed_;
  std::vector<Entry> polled_;                   // next frame, a condition: looked at in every frame phase
  std::vector<Entry> fixed_;                    // waiting for a fixed step
  std::vector<Timer> gameTimers_, realTimers_;  // heaps, soonest first
  std::vector<Entry> due_, timed_, merged_;     // a phase's, kept for their storage
  std::size_t freedInList_ = 0;
  RoutineId nextId_ = 1;
  int depth_ = 0;   // > 0 while a routine runs: freeing waits until it returns
  int phases_ = 0;  // > 0 while a phase walks its due routines: no sweep
};

}  // namespace engine
