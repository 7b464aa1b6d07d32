// Fuzz target: the simulated ad networks' settings file (--ads).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/ads_sdk/network_settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto settings = engine::ads::ParseNetworkSettings(text, error);
  // The report goes to a terminal: never a raw control byte in it.
  for (char c : error)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) std::abort();
  if (settings)
    for (const auto& s : *settings)
      if (!(s.loadDelay >= 0 && s.showDuration >= 0 && s.rewardAmount >= 0)) std::abort();
  return 0;
}
