/*
 * Cross-fades each animator layer into the state listed at that layer's index, either from
 * `stateNames` on enable or from a list the caller passes. Without an animator it does nothing.
 */
#include "game/effects/play_animation_script.hpp"

#include "engine/core/game_object.hpp"
#include "engine/media/animator.hpp"

namespace game {

namespace {
// A short blend: a tenth of the target state's length.
constexpr float kTransition = 0.1f;
}  // namespace

void PlayAnimationScript::OnEnable() {
  if (auto* own = GetComponent<engine::Animator>()) animator = own;
  if (animator) PlayAnims();
}

void PlayAnimationScript::PlayAnims() { PlayAnims(stateNames); }

void PlayAnimationScript::PlayAnims(const std::vector<std::string>& stateAnims) {
  if (!animator) return;
  // Layers beyond the end of the list get no call and are left as they are.
  for (std::size_t layer = 0; layer < stateAnims.size(); ++layer) {
    // The conditional yields a temporary string, which this reference keeps alive through the
    // CrossFade call.
    const std::string& state = stateAnims[layer].empty() ? std::string("Null") : stateAnims[layer];
    animator->CrossFade(state, kTransition, static_cast<int>(layer));
  }
}

}  // namespace game
