/*
 * Hands tests the embedded levels as JSON and keeps a levels folder next to the data directory for
 * the length of one test.
 */
#include "tests/support/authoring_folder.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "game/level_file/embedded_levels.hpp"

namespace testing_support {

nlohmann::json BuiltInLevel(const std::string& file) {
  for (const auto& level : game::level_file::EmbeddedLevels())
    if (level.file == file) return nlohmann::json::parse(level.text);
  // ADD_FAILURE does not stop the test: the caller carries on with a null JSON value.
  ADD_FAILURE() << "no built-in " << file;
  return {};
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

void AuthoringFolder::SetUp() {
  GameRun::SetUp();
  // The base set-up runs first because this path is derived from dataDir().
  levels = dataDir().string() + "-levels";
  std::filesystem::create_directories(levels);
}

void AuthoringFolder::TearDown() {
  GameRun::TearDown();
  std::filesystem::remove_all(levels);
}

}  // namespace testing_support
