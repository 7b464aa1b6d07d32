#pragma once
// Level files an author writes: the built-in ones as JSON to change, and a fresh run of the whole
// game beside an authoring folder of its own (removed after the test), for `--levels`.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/game_run.hpp"

namespace testing_support {

// The built-in level file `file` ("1.json"), parsed; a failure when there is none.
nlohmann::json BuiltInLevel(const std::string& file);
void WriteFile(const std::filesystem::path& path, const std::string& text);

class AuthoringFolder : public GameRun {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::filesystem::path levels;
};

}  // namespace testing_support
