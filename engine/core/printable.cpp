/*
 * Rewrites control bytes as four visible characters, so byte 27 becomes \x1b, and passes UTF-8
 * through.
 */
#include "engine/core/printable.hpp"

#include <cstdio>

namespace engine {

std::string EscapeControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up would otherwise compare as negative.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u != 0x7f) {
      out += c;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", u);
    out += escaped;
  }
  return out;
}

}  // namespace engine
