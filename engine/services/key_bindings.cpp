#include "engine/services/key_bindings.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/core/debug.hpp"
#include "engine/services/text_file.hpp"

namespace engine {
namespace {

constexpr std::array kDefaults{KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D, KeyCode::Space};

std::array<KeyCode, KeyBindings::kControls.size()>& Chosen() {
  static std::array<KeyCode, KeyBindings::kControls.size()> keys = kDefaults;
  return keys;
}

std::optional<std::size_t> IndexOf(DriveControl control) {
  const auto& all = KeyBindings::kControls;
  const auto it = std::find(all.begin(), all.end(), control);
  if (it == all.end()) return std::nullopt;
  return static_cast<std::size_t>(it - all.begin());
}

const char* NameOf(DriveControl control) {
  switch (control) {
    case DriveControl::Throttle: return "throttle";
    case DriveControl::Brake: return "brake";
    case DriveControl::Left: return "left";
    case DriveControl::Right: return "right";
    default: return "handbrake";
  }
}

void Complain(const std::string& line, bool verbose) {
  Debug::LogWarning(line);
  if (!verbose) std::fprintf(stderr, "Warning: %s\n", line.c_str());
}

}  // namespace

std::optional<KeyCode> KeyBindings::Key(DriveControl control) {
  if (const auto i = IndexOf(control)) return Chosen()[*i];
  return std::nullopt;
}

KeyCode KeyBindings::DefaultKey(DriveControl control) { return kDefaults[IndexOf(control).value_or(0)]; }

std::optional<DriveControl> KeyBindings::ControlFor(KeyCode key) {
  for (std::size_t i = 0; i < kControls.size(); ++i)
    if (Chosen()[i] == key) return kControls[i];
  return std::nullopt;
}

bool KeyBindings::Reserved(KeyCode key) {
  switch (key) {
    case KeyCode::Escape:
    case KeyCode::Return:
    case KeyCode::UpArrow:
    case KeyCode::DownArrow:
    case KeyCode::LeftArrow:
    case KeyCode::RightArrow:
    case KeyCode::F11:
    case KeyCode::P:
    case KeyCode::Pause:
    case KeyCode::R:
    case KeyCode::Q:
    case KeyCode::E: return true;
    default: return false;
  }
}

bool KeyBindings::Bind(DriveControl control, KeyCode key) {
  const auto i = IndexOf(control);
  if (!i || Reserved(key)) return false;
  auto& keys = Chosen();
  // Two controls never share a key: the other one takes over the key this one gives up.
  for (KeyCode& other : keys)
    if (other == key) other = keys[*i];
  keys[*i] = key;
  return true;
}

void KeyBindings::ResetToDefaults() { Chosen() = kDefaults; }

std::string KeyBindings::ToJson() {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < kControls.size(); ++i) j[NameOf(kControls[i])] = KeyCodeName(Chosen()[i]);
  return j.dump(2) + "\n";
}

bool KeyBindings::FromJson(const std::string& text, std::string& error) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = j.is_discarded() ? "it is not JSON" : "it is not a JSON object";
    return false;
  }
  auto keys = kDefaults;  // a control the file leaves out keeps its default
  for (const auto& [name, value] : j.items()) {
    const auto control = DriveControlFromName(name);
    const auto index = control ? IndexOf(*control) : std::nullopt;
    if (!index) {
      error = "\"" + name.substr(0, 40) + "\" is not a control that can be chosen";
      return false;
    }
    const auto key = value.is_string() ? KeyCodeFromName(value.get<std::string>()) : std::nullopt;
    if (!key || Reserved(*key)) {
      error = "the key of \"" + name + "\" is not a key that can be chosen";
      return false;
    }
    keys[*index] = *key;
  }
  for (std::size_t i = 0; i < keys.size(); ++i)
    for (std::size_t k = i + 1; k < keys.size(); ++k)
      if (keys[i] == keys[k]) {
        error = "\"" + std::string(NameOf(kControls[i])) + "\" and \"" + NameOf(kControls[k]) + "\" share a key";
        return false;
      }
  Chosen() = keys;
  return true;
}

void KeyBindings::Load(const std::filesystem::path& dir, bool verbose) {
  ResetToDefaults();
  const std::filesystem::path path = dir / kFileName;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  std::string error;
  const auto text = files::ReadAll(path, kMaxFileBytes, error);
  if (text && FromJson(*text, error)) return;
  Complain(path.string() + ": " + error + "; the default keys are used", verbose);
}

bool KeyBindings::Save(const std::filesystem::path& dir) {
  const std::filesystem::path path = dir / kFileName;
  const std::filesystem::path temporary = dir / (std::string(kFileName) + ".new");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << ToJson();
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);  // a crash mid-write leaves the old file whole
  return !ec;
}

}  // namespace engine
