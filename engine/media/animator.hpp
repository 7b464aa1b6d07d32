#pragma once
// Plays named states on numbered layers. Each state has a length in seconds; a layer's normalized
// time counts how many lengths of its current state have passed (it keeps counting past 1; a
// looping state's events fire again every cycle). Time advances after LateUpdate, in game time
// (or real time with UpdateMode::UnscaledTime), times `speed`, only while the animator is enabled
// on an active object. Switching it off returns every layer to its first state.
//
// The first state added to a layer is the one the layer starts in. An unknown state name logs a
// warning and changes nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

class Animator : public Component {
 public:
  enum class UpdateMode { Normal, UnscaledTime };

  float speed = 1.0f;
  UpdateMode updateMode = UpdateMode::Normal;

  // Adds a state (or replaces the length and looping of one with that name on that layer).
  void AddState(const std::string& name, float lengthSeconds, int layer = 0, bool loop = false);
  bool HasState(const std::string& name, int layer = -1) const;
  float StateLength(const std::string& name, int layer = 0) const;  // 0 when unknown
  int layerCount() const { return static_cast<int>(layers_.size()); }

  // Jumps to a state at a normalized time. Layer -1: the first layer that has the state.
  void Play(const std::string& state, int layer = -1, float normalizedTime = 0.0f);
  // Blends into a state over normalizedTransitionDuration × the target state's length. The
  // target becomes the current state when the blend ends; until then it is the next state.
  void CrossFade(const std::string& state, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = 0.0f);

  std::string GetCurrentStateName(int layer = 0) const;  // "" for a layer without states
  std::string GetNextStateName(int layer = 0) const;     // the cross-fade target, else ""
  bool IsInTransition(int layer = 0) const;
  // Normalized time of the current state (of the next one while a cross-fade runs).
  float GetNormalizedTime(int layer = 0) const;
  // How far the running cross-fade is (0..1); 0 when none runs.
  float GetTransitionProgress(int layer = 0) const;

  // An animation event: `handler` runs each time the state's normalized time passes `at`
  // (0 fires as the state starts). The game's animation-event handlers are bound this way.
  void AddEvent(const std::string& state, float at, std::function<void()> handler, int layer = 0);

  // Every state that Play or CrossFade entered, in order, as "layer:state" (for checks).
  const std::vector<std::string>& playHistory() const { return history_; }

  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct State {
    std::string name;
    float length = 1;
    bool loop = false;
  };
  struct Event {
    std::string state;
    float at;
    std::function<void()> handler;
  };
  struct Layer {
    std::vector<State> states;
    std::vector<Event> events;
    int current = -1;
    float time = 0;  // normalized, of `current`
    int next = -1;   // cross-fade target
    float nextTime = 0;
    float blendElapsed = 0;
    float blendDuration = 0;
  };

  int FindLayerWith(const std::string& state, int layer) const;
  int StateIndex(const Layer& l, const std::string& state) const;
  Layer& EnsureLayer(int layer);
  void Enter(int layer, int state, float normalizedTime);
  void AdvanceLayer(int layer, float seconds);
  void FireEvents(int layer, int state, float from, float to);

  std::vector<Layer> layers_;
  std::vector<std::string> history_;
};

}  // namespace engine
