#pragma once
// The text form of the settings store: one JSON object of key → 32-bit integer.
#include <map>
#include <string>
#include <variant>

namespace engine::settings_format {

std::string Write(const std::map<std::string, int>& values);

// The values, or the reason the text is not a settings file.
std::variant<std::map<std::string, int>, std::string> Parse(const std::string& text);

}  // namespace engine::settings_format
