#pragma once
// `--window WxH`: the size the game window opens at, in pixels ("1600x600"). No smaller than the
// window's smallest size, so what the game lays out always fits.
#include <optional>
#include <string>

namespace app {

struct WindowSize {
  int width = 0, height = 0;
};

inline constexpr WindowSize kSmallestWindow{800, 450};

// The size `text` names, or nothing with `error` saying why in a few words.
std::optional<WindowSize> ParseWindowSize(const std::string& text, std::string& error);

}  // namespace app
