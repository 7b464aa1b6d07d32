/*
 * Advances each layer's state clock once per LateUpdate and runs the events that the clock passed.
 * A layer refers to its states by index: current is the one playing, and next, when not -1, the
 * one fading in. Play switches at once through Enter, while CrossFade sets next and leaves it to
 * AdvanceLayer to make it current when the blend time is used up.
 */
#include "engine/media/animator.hpp"

#include <cmath>

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace engine {

// Layers in between are created too, without states and with current -1: asking for layer 2 first
// makes 0, 1 and 2. Growth moves the layers, so a reference returned here lasts only until the
// next one.
Animator::Layer& Animator::EnsureLayer(int layer) {
  if (layer >= static_cast<int>(layers_.size())) layers_.resize(static_cast<std::size_t>(layer) + 1);
  return layers_[static_cast<std::size_t>(layer)];
}

int Animator::StateIndex(const Layer& l, const std::string& state) const {
  for (std::size_t i = 0; i < l.states.size(); ++i)
    if (l.states[i].name == state) return static_cast<int>(i);
  return -1;
}

// A given layer is the only one searched; a negative one means the first layer that has the state.
// The result is -1 when nothing matches.
int Animator::FindLayerWith(const std::string& state, int layer) const {
  if (layer >= 0)
    return layer < layerCount() && StateIndex(layers_[static_cast<std::size_t>(layer)], state) >= 0 ? layer : -1;
  for (int i = 0; i < layerCount(); ++i)
    if (StateIndex(layers_[static_cast<std::size_t>(i)], state) >= 0) return i;
  return -1;
}

void Animator::AddState(const std::string& name, float lengthSeconds, int layer, bool loop) {
  if (layer < 0) layer = 0;
  Layer& l = EnsureLayer(layer);
  const int existing = StateIndex(l, name);
  const State s{name, lengthSeconds > 0 ? lengthSeconds : 0.0f, loop};
  // Replaced in place, so the indexes in current and next still point to the same states.
  if (existing >= 0)
    l.states[static_cast<std::size_t>(existing)] = s;
  else
    l.states.push_back(s);
  if (l.current < 0) l.current = 0;  // the first state is where the layer starts
}

bool Animator::HasState(const std::string& name, int layer) const { return FindLayerWith(name, layer) >= 0; }

float Animator::StateLength(const std::string& name, int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0;
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  const int i = StateIndex(l, name);
  return i >= 0 ? l.states[static_cast<std::size_t>(i)].length : 0.0f;
}

// Both indexes must be valid. Any running fade is dropped. No event fires here: one at the
// starting time comes with the next advance, whose range includes its start.
void Animator::Enter(int layer, int state, float normalizedTime) {
  Layer& l = layers_[static_cast<std::size_t>(layer)];
  l.current = state;
  l.time = normalizedTime;
  l.next = -1;
  l.blendElapsed = l.blendDuration = 0;
  history_.push_back(std::to_string(layer) + ":" + l.states[static_cast<std::size_t>(state)].name);
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  const int li = FindLayerWith(state, layer);
  if (li < 0) {
    Debug::LogWarning("Animator on '" + name() + "' has no state '" + state + "'" +
                      (layer >= 0 ? " on layer " + std::to_string(layer) : ""));
    return;
  }
  Enter(li, StateIndex(layers_[static_cast<std::size_t>(li)], state), normalizedTime);
}

void Animator::CrossFade(const std::string& state, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
  const int li = FindLayerWith(state, layer);
  if (li < 0) {
    Debug::LogWarning("Animator on '" + name() + "' has no state '" + state + "'" +
                      (layer >= 0 ? " on layer " + std::to_string(layer) : ""));
    return;
  }
  Layer& l = layers_[static_cast<std::size_t>(li)];
  const int target = StateIndex(l, state);
  if (l.next == target) return;  // already fading into it
  // The duration is a share of the target's length: 0.25 into a 2 s state blends for 0.5 s. A
  // target of length 0 gives 0 and is entered directly.
  const float seconds = normalizedTransitionDuration * l.states[static_cast<std::size_t>(target)].length;
  if (seconds <= 0 || l.current < 0) {
    Enter(li, target, normalizedTimeOffset);
    return;
  }
  if (l.next >= 0) {
    // A new fade from the middle of another: the one fading in counts as current from here.
    l.current = l.next;
    l.time = l.nextTime;
  }
  l.next = target;
  // The outgoing state's time is left alone, as it plays on during the blend.
  l.nextTime = normalizedTimeOffset;
  l.blendElapsed = 0;
  l.blendDuration = seconds;
  history_.push_back(std::to_string(li) + ":" + state);
}

std::string Animator::GetCurrentStateName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return "";
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  return l.current >= 0 ? l.states[static_cast<std::size_t>(l.current)].name : "";
}

std::string Animator::GetNextStateName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return "";
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  return l.next >= 0 ? l.states[static_cast<std::size_t>(l.next)].name : "";
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].next >= 0;
}

float Animator::GetNormalizedTime(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0;
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  return l.next >= 0 ? l.nextTime : l.time;
}

float Animator::GetTransitionProgress(int layer) const {
  if (!IsInTransition(layer)) return 0;
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  return l.blendDuration > 0 ? l.blendElapsed / l.blendDuration : 1.0f;
}

// The state need not exist yet, since events are matched by name when they fire.
void Animator::AddEvent(const std::string& state, float at, std::function<void()> handler, int layer) {
  if (layer < 0) layer = 0;
  EnsureLayer(layer).events.push_back({state, at, std::move(handler)});
}

// States, events and history are kept; only the playback position is reset.
void Animator::OnDisable() {
  for (Layer& l : layers_) {
    l.current = l.states.empty() ? -1 : 0;
    l.time = 0;
    l.next = -1;
    l.blendElapsed = l.blendDuration = 0;
  }
}

void Animator::LateUpdate() {
  const float dt = (updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime) * speed;
  // A paused clock, zero speed or negative speed moves nothing, so states do not play backwards.
  if (dt <= 0) return;
  for (int i = 0; i < layerCount(); ++i) AdvanceLayer(i, dt);
}

void Animator::AdvanceLayer(int layer, float seconds) {
  auto& l = layers_[static_cast<std::size_t>(layer)];
  if (l.current < 0) return;
  // The state shown is the one fading in while a fade runs; its events are the ones that fire.
  const bool fading = l.next >= 0;
  const int state = fading ? l.next : l.current;
  float& time = fading ? l.nextTime : l.time;
  const float length = l.states[static_cast<std::size_t>(state)].length;
  const float from = time;
  // Half a second of a 2 s state adds 0.25. A state without length advances by a whole cycle per
  // update instead of dividing by zero.
  time += length > 0 ? seconds / length : 1.0f;
  const float to = time;
  if (fading) {
    l.time += seconds / std::max(1e-6f, l.states[static_cast<std::size_t>(l.current)].length);
    l.blendElapsed += seconds;
    if (l.blendElapsed >= l.blendDuration) {
      // The new current state takes over the time it gathered while fading in, so it does not
      // start again.
      l.current = l.next;
      l.time = l.nextTime;
      l.next = -1;
      l.blendElapsed = l.blendDuration = 0;
    }
  }
  // Called last, because a handler may call Play or add layers and so change or move what l and
  // time refer to. The state and range were saved before the fade ended.
  FireEvents(layer, state, from, to);
}

void Animator::FireEvents(int layer, int state, float from, float to) {
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  const State& s = l.states[static_cast<std::size_t>(state)];
  // Handlers are copied out before the first one runs, since it may add events or layers and
  // invalidate e, l and s.
  std::vector<std::function<void()>> due;
  for (const Event& e : l.events) {
    if (e.state != s.name) continue;
    if (!s.loop) {
      // The range includes its start but not its end, so an event on the border of two updates
      // fires once: at 0.5 it is skipped for 0.25 to 0.5 and fires for 0.5 to 0.75.
      if (from <= e.at && e.at < to) due.push_back(e.handler);
      continue;
    }
    // Once per cycle whose copy of the event time falls in [from, to).
    // (Capped, so a state of almost no length cannot flood one frame.)
    int fired = 0;
    // k is the first cycle whose copy is not before from. For an event at 0.2 and a range of 0.9
    // to 2.3, k starts at 1, so 1.2 and 2.2 fire and 3.2 does not.
    for (float k = std::ceil(from - e.at); e.at + k < to && fired < 16; k += 1, ++fired) due.push_back(e.handler);
  }
  Handle<Component> self(this);
  for (auto& fn : due) {
    // Checked before each handler, as the one before may have destroyed or disabled the animator.
    // self comes first, so a destroyed one is not asked for its state.
    if (!self || !isActiveAndEnabled()) return;  // a handler switched the animator off
    fn();
  }
}

}  // namespace engine
