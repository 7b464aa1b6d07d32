#pragma once
// The game's two tunes, composed and played in code: a calm one for the menu and a driving one
// with drums for the levels. Each is a whole number of bars that loops without a seam.
#include <vector>

namespace engine::desktop {

// Mono samples at kSampleRate (audio_synth.hpp), peaks below 1; the same every time.
std::vector<float> RenderMusic(bool menu);

}  // namespace engine::desktop
