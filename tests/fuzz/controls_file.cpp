// Fuzz target: controls.json as the game reads it. A file that is taken must write and read back
// to the same controls, each one a key or button that can be chosen; a file that is refused says
// why in one printable line and leaves the controls as they were.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/services/key_bindings.hpp"

namespace {

using engine::KeyAction;
using engine::KeyBindings;
using engine::PadAction;

struct Chosen {
  std::array<engine::KeyCode, engine::kKeyActionCount> keys;
  std::array<engine::GamepadButton, engine::kPadActionCount> buttons;
  bool operator==(const Chosen&) const = default;
};

Chosen Now() {
  Chosen c{};
  for (int i = 0; i < engine::kKeyActionCount; ++i) c.keys[i] = KeyBindings::Key(static_cast<KeyAction>(i));
  for (int i = 0; i < engine::kPadActionCount; ++i) c.buttons[i] = KeyBindings::Button(static_cast<PadAction>(i));
  return c;
}

bool Printable(const std::string& line) {
  for (char ch : line)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) return false;
  return !line.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > KeyBindings::kMaxFileBytes) return 0;  // the game refuses it unread
  const std::string text(reinterpret_cast<const char*>(data), size);
  KeyBindings::ResetToDefaults();
  KeyBindings::Bind(KeyAction::Throttle, engine::KeyCode::K);  // what an earlier file chose
  const Chosen before = Now();
  std::string error;
  if (!KeyBindings::FromJson(text, error)) {
    if (!Printable(error) || !(Now() == before)) std::abort();
    return 0;
  }
  const Chosen taken = Now();
  for (int i = 0; i < engine::kKeyActionCount; ++i)
    if (!KeyBindings::Choosable(static_cast<KeyAction>(i), taken.keys[i])) std::abort();
  for (int i = 0; i < engine::kPadActionCount; ++i)
    if (!KeyBindings::Choosable(taken.buttons[i])) std::abort();
  const std::string written = KeyBindings::ToJson();
  KeyBindings::ResetToDefaults();
  if (!KeyBindings::FromJson(written, error) || !(Now() == taken)) std::abort();
  return 0;
}
