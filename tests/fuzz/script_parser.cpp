// Fuzz target: a scenario script read into commands, as the harness does before anything runs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/script/script_command.hpp"
#include "engine/script/script_parser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const engine::script::ParsedScript parsed = engine::script::ParseScript(text);
  for (const engine::script::Line& line : parsed.lines) {
    std::string error;
    const auto command = engine::script::ParseCommand(line, error);
    if (!command) continue;
    // A duration the harness accepts must be one its clock can count.
    if (!(command->seconds >= 0 && command->seconds <= engine::script::kMaxSeconds)) std::abort();
  }
  return 0;
}
