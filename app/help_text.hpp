#pragma once
// What `missiondrive --help` prints after the options: the keys of the window, in columns,
// and where the game's files are.
#include <string>

namespace app {

// The program's version, as `--version` prints it.
const char* Version();

// The keys of the game window, one per line, their meanings lined up in one column.
std::string KeysHelp();

// Where the game keeps its files: saves, controls, analytics and the window's log.
std::string FilesHelp();

}  // namespace app
