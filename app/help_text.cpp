/*
 * Builds the version string and the texts that follow the options in the help. KeysHelp goes over
 * the key table twice, first for the widest key name and then to pad each row to it, so a new row
 * lines up by itself.
 */
#include "app/help_text.hpp"

#include <algorithm>
#include <cstddef>
#include <string_view>

#ifndef MD_VERSION
// Stands in when the build defines no MD_VERSION, so that --version and the log's first line still
// have a value to print.
#define MD_VERSION "0.0.0"
#endif

namespace app {
namespace {

struct KeyLine {
  std::string_view keys;  // empty: a heading, given in `does`
  std::string_view does;
};

// Printed in this order. Text that belongs to no key, like the gamepad lines, leaves `keys` empty
// to skip the column, and is wrapped by hand.
constexpr KeyLine kKeys[] = {
    {"", "Driving:"},
    {"W / Up", "throttle"},
    {"S / Down", "brake, reverse"},
    {"A D / Left Right", "steer"},
    {"Space", "handbrake"},
    {"Q / E", "tilt the nose up / down in the air"},
    {"R", "reset the vehicle onto its wheels"},
    {"P / Pause", "pause and resume"},
    {"", "Flying (levels 3 and 4):"},
    {"W / S", "throttle up / down"},
    {"Up / Down", "nose down / up"},
    {"Left Right", "roll"},
    {"A D", "yaw"},
    {"Space", "air brakes"},
    {"", "Menus and the window:"},
    {"Arrows", "move the focus between the controls"},
    {"Return / Space", "press the control in focus"},
    {"Esc", "back (the exit dialog in a level)"},
    {"F11", "full screen on and off"},
    {"", "A gamepad: triggers or A / X throttle and brake, left stick or d-pad steers, B handbrake,"},
    {"", "Start pause, Y reset, Back the back key; in the menus d-pad, A and B move, press and go"},
    {"", "back. Keys and buttons can be changed in Settings, Controls (the defaults are these)."},
};

}  // namespace

const char* Version() { return MD_VERSION; }

std::string KeysHelp() {
  std::size_t width = 0;
  for (const KeyLine& k : kKeys) width = std::max(width, k.keys.size());
  std::string out = "Keys in the game window:\n";
  for (const KeyLine& k : kKeys) {
    if (k.keys.empty()) {
      out.append("  ").append(k.does).append("\n");
      continue;
    }
    // `width` is the largest size, so the subtraction cannot wrap. With the widest name at 16,
    // "Space" gets 16 - 5 + 2 = 13 blanks, and both meanings start after 22 characters.
    out.append("    ").append(k.keys).append(width - k.keys.size() + 2, ' ').append(k.does).append("\n");
  }
  return out;
}

// The names are written out by hand: a change to those in IsGameDataFile or to the path in
// DefaultStateDir needs one here too.
std::string FilesHelp() {
  return "Files:\n"
         "  The data directory (--data-dir) holds the saves (settings.json), the controls\n"
         "  (controls.json) and the analytics log (analytics.jsonl).\n"
         "  The game window writes its log to $XDG_STATE_HOME/missiondrive/missiondrive.log\n"
         "  (else ~/.local/state/missiondrive/missiondrive.log); the run before is missiondrive.log.1.\n";
}

}  // namespace app
