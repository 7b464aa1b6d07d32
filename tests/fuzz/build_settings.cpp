// Fuzz target: the game's build settings file (--build-settings).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/ads/build_settings.hpp"

// The parsed result is dropped. A run fails on a crash or on a control byte in a message, so a
// line break inside one message also counts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  game::ParseBuildSettings(text, "build_settings.json", problems);
  for (const std::string& line : problems)
    for (char c : line)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) std::abort();
  return 0;
}
