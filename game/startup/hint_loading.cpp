#include "game/startup/hint_loading.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"

namespace game {

engine::Routine hintLoading::ShowHints() {
  const int count = static_cast<int>(hints.size());
  // The choice is kept only once the hint is on screen: an overlay that closes during the wait
  // ends the pass, and its next showing must show this hint rather than skip it.
  const int chosen = isLinear ? hintsIndex + 1 : engine::Random::Range(0, count);
  if (engine::Time::timeScale == 0.0f)
    co_await engine::WaitForSecondsRealtime(3);
  else
    co_await engine::WaitForSeconds(3);
  hintsIndex = chosen;
  if (hintsIndex >= 0 && hintsIndex < count) {
    if (hint_text)
      if (auto* text = hint_text->GetComponent<engine::Text>()) text->text = hints[hintsIndex];
  } else {
    hintsIndex = -1;
  }
}

}  // namespace game
