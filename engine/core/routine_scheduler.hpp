#pragma once
// Holds the routines of the run and resumes each when its wait has ended.
#include <memory>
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
  struct Task {
    RoutineId id;
    Routine::Handle root;
    const Component* owner;
    std::shared_ptr<LifeToken> ownerLife;
    bool isInvoke;
    bool cancelled = false;
    bool running = false;
  };
  void Resume(Task& task);
  void Collect();
  void Resume(bool fixedPhase);
  static bool Ready(const Routine::Wait& wait, bool fixedPhase);

  std::vector<std::unique_ptr<Task>> tasks_;
  RoutineId nextId_ = 1;
  int depth_ = 0;  // > 0 while a routine runs: removal waits until it returns
};

}  // namespace engine
