// Fuzz target: the settings file as the store loads it. Whatever loads must save and load back
// to the same table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/services/settings_format.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto parsed = engine::settings_format::Parse(text);
  const auto* values = std::get_if<std::map<std::string, int>>(&parsed);
  if (!values) return 0;
  const auto again = engine::settings_format::Parse(engine::settings_format::Write(*values));
  const auto* reloaded = std::get_if<std::map<std::string, int>>(&again);
  if (!reloaded || *reloaded != *values) std::abort();
  return 0;
}
