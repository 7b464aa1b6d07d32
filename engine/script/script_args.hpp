#pragma once
// Reading and writing the values of script arguments.
#include <optional>
#include <string>

namespace engine::script {

// The whole argument as a finite number / a 32-bit integer; nullopt otherwise.
std::optional<double> ParseNumber(const std::string& text);
std::optional<int> ParseInt(const std::string& text);

// A value in messages: quoted as a script would write it, control bytes as \\xHH.
std::string Quote(const std::string& text);
// A number in messages, without needless digits ("0.5", "30", "0.333").
std::string FormatNumber(double value);

}  // namespace engine::script
