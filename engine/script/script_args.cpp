#include "engine/script/script_args.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/printable.hpp"

namespace engine::script {

std::optional<double> ParseNumber(const std::string& text) {
  double value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars does not take a leading plus, so it is skipped: "+5" reads as 5. A lone "+" and
  // "+-5" keep theirs and are refused.
  if (begin != end && *begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // The end test refuses "5x"; the finite test refuses "inf" and "nan", which from_chars accepts.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // A value too large for int sets ec, so "3000000000" is refused and not cut short.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";  // as a script writes it: a message stays one line
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  // Scripts are files: a control byte in them must not reach the terminal as it is.
  return EscapeControls(out) + "\"";
}

std::string FormatNumber(double value) {
  if (value == 0) value = 0;  // "-0" says nothing more
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6g", value);
  return buffer;
}

}  // namespace engine::script
