#include "engine/services/settings_format.hpp"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine::settings_format {

std::string Write(const std::map<std::string, int>& values) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values) object[key] = value;
  // Keys are the game's own literals; `replace` keeps an odd byte from ever stopping a save.
  return object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::variant<std::map<std::string, int>, std::string> Parse(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::string("not valid JSON (garbage or truncated)");
  if (!json.is_object()) return std::string("not a JSON object");
  std::map<std::string, int> values;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_number_integer()) return "the value of \"" + key + "\" is not an integer";
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                                                 : value.get<std::int64_t>() >= lo && value.get<std::int64_t>() <= hi;
    if (!fits) return "the value of \"" + key + "\" is outside the 32-bit range";
    values[key] = static_cast<int>(value.get<std::int64_t>());
  }
  return values;
}

}  // namespace engine::settings_format
