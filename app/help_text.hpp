#pragma once
// What `missiondrive --help` prints after the options: the keys of the window, in columns.
#include <string>

namespace app {

// The program's version, as `--version` prints it.
const char* Version();

// The keys of the game window, one per line, their meanings lined up in one column.
std::string KeysHelp();

}  // namespace app
