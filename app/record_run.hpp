#pragma once
// `missiondrive --record FILE`: the session is written as a scenario script that replays it
// headless (engine/script/session_recording.hpp). The recorded runs step a fixed 1/fps a frame,
// as the replay's clock does.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/run_setup.hpp"
#include "engine/script/script_runner.hpp"

namespace engine::script {
class SessionRecording;
}

namespace app {

// Whether a recording can be written to `file` at the end (its temporary file can be made beside
// it, and it is no directory); the reason in a few words when not.
std::optional<std::string> CheckRecordFile(const std::filesystem::path& file);

// The command line that replays the recording: the options that shape a run, as given.
std::string ReplayCommand(const RunConfig& config, const std::filesystem::path& file);

// Starts program runs as StartRun does; with a recording, each run is recorded into it (the
// engine's session recorder, then the game's outcome checks).
// A scenario's own levels folder (`levels DIR`) goes over `--levels`.
engine::script::StartRun RunStarter(const RunConfig& config, engine::script::SessionRecording* recording);

}  // namespace app
