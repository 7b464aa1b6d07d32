#pragma once
// The menu scene's colours and the drawing order of its canvases.
#include "engine/media/color.hpp"

namespace game::menu_style {

inline constexpr engine::Color background{0.06f, 0.08f, 0.14f, 1};
inline constexpr engine::Color accent{0.95f, 0.62f, 0.1f, 1};
inline constexpr engine::Color muted{0.7f, 0.74f, 0.82f, 1};
inline constexpr engine::Color coin{1.0f, 0.84f, 0.2f, 1};
inline constexpr engine::Color starOff{0.42f, 0.45f, 0.55f, 1};

// Canvases draw in this order, lowest first.
inline constexpr int kMenuCanvas = 0;
inline constexpr int kStoreCanvas = 12;
inline constexpr int kRatingCanvas = 15;
inline constexpr int kSplashCanvas = 20;
inline constexpr int kRateUsCanvas = 25;
inline constexpr int kStartFadeCanvas = 30;
inline constexpr int kExitCanvas = 35;
inline constexpr int kConsentCanvas = 40;

}  // namespace game::menu_style
