#include "engine/services/settings_format.hpp"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/printable.hpp"
#include "engine/services/text_file.hpp"

namespace engine::settings_format {

std::string Write(const std::map<std::string, int>& values) {
  if (values.empty()) return "{}\n";
  // Written out by hand: the map is already in key order, and building an ordered JSON object
  // first would scan the object for every key inserted.
  std::string text = "{";
  const char* separator = "\n  ";
  for (const auto& [key, value] : values) {
    text += separator;
    // Keys are the game's own literals; `replace` keeps an odd byte from ever stopping a save.
    text += nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += ": ";
    text += std::to_string(value);
    separator = ",\n  ";
  }
  return text + "\n}\n";
}

std::variant<std::map<std::string, int>, std::string> Parse(const std::string& text) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    return "not valid JSON at line " + std::to_string(files::LineAt(text, e.byte == 0 ? 0 : e.byte - 1));
  } catch (const nlohmann::json::exception&) {
    return std::string("a number too large for JSON");  // 1e400 and the like
  }
  if (!json.is_object()) return std::string("not a JSON object");
  std::map<std::string, int> values;
  for (const auto& [key, value] : json.items()) {
    // Appended rather than "\"" + ...: GCC 12 at -O3 sees a false overlap (-Wrestrict) in that form.
    const std::string name = std::string("\"").append(EscapeControls(key)).append("\"");
    if (!value.is_number_integer()) return "the value of " + name + " is not an integer";
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                                                 : value.get<std::int64_t>() >= lo && value.get<std::int64_t>() <= hi;
    if (!fits) return "the value of " + name + " is outside the 32-bit range";
    values[key] = static_cast<int>(value.get<std::int64_t>());
  }
  return values;
}

}  // namespace engine::settings_format
