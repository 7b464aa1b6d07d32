#include "engine/ui/ui_screen.hpp"

#include "engine/core/engine.hpp"
#include "engine/services/service_access.hpp"

namespace engine {

UiScreen& UiScreen::Install(Engine& engine) {
  if (auto* existing = engine.GetSystem<UiScreen>()) return *existing;
  return *engine.AddSystem<UiScreen>();
}

void UiScreen::SetPixels(Vector2 pixels) { detail::CurrentSystem<UiScreen>().pixels_ = pixels; }

// Read without installing: the layout asks from anywhere in the frame, systems' steps included.
Vector2 UiScreen::pixels() {
  if (!Engine::HasCurrent()) return {0, 0};
  const auto* screen = Engine::Current().GetSystem<UiScreen>();
  return screen ? screen->pixels_ : Vector2{0, 0};
}

}  // namespace engine
