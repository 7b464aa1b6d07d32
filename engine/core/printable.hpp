#pragma once
// Text from files (scripts, settings, stored keys) may hold terminal escapes or NUL bytes: before
// it reaches a message it is made printable.
#include <string>
#include <string_view>

namespace engine {

// Every control byte (below 0x20, and 0x7f) as \xHH; everything else as it stands. Applying it
// twice changes nothing more.
std::string EscapeControls(std::string_view text);

}  // namespace engine
