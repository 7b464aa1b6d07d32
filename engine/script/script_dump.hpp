#pragma once
// The whole state of the run as JSON, for `dump`: the scene trees (names, active flags, texts,
// fills, interactable flags, panel states), the store, the clocks, and the log lines, events, ads
// and URLs the checks would see.
#include <nlohmann/json.hpp>

namespace engine::script {

class Record;

nlohmann::ordered_json DumpState(const Record& record);

}  // namespace engine::script
