// controls.json: the player's keys survive the program; a file that cannot be used gives one
// warning and the default keys, never a half-read choice.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/debug.hpp"
#include "engine/services/key_bindings.hpp"
#include "tests/support/fresh_run.hpp"

namespace {

using engine::DriveControl;
using engine::KeyBindings;
using engine::KeyCode;

class ControlsFile : public testing_support::FreshRun {
 protected:
  void TearDown() override {
    KeyBindings::ResetToDefaults();
    FreshRun::TearDown();
  }
  void Write(const std::string& text) { std::ofstream(dataDir() / KeyBindings::kFileName, std::ios::binary) << text; }
  static int Warnings() {
    int n = 0;
    for (const auto& line : engine::Debug::Lines()) n += line.find("controls.json") != std::string::npos ? 1 : 0;
    return n;
  }
};

TEST_F(ControlsFile, ChosenKeysAreWrittenAndReadBackAndAMissingFileMeansTheDefaults) {
  KeyBindings::Load(dataDir(), true);
  EXPECT_EQ(KeyBindings::Key(DriveControl::Throttle), KeyCode::W);
  EXPECT_EQ(Warnings(), 0) << "no file is no fault";
  ASSERT_TRUE(KeyBindings::Bind(DriveControl::Left, KeyCode::J));
  ASSERT_TRUE(KeyBindings::Save(dataDir()));
  KeyBindings::ResetToDefaults();
  KeyBindings::Load(dataDir(), true);
  EXPECT_EQ(KeyBindings::Key(DriveControl::Left), KeyCode::J);
  EXPECT_EQ(KeyBindings::Key(DriveControl::Right), KeyCode::D);
  // A person's edit that names only some controls: the others keep their defaults.
  Write(R"({"handbrake": "b"})");
  KeyBindings::Load(dataDir(), true);
  EXPECT_EQ(KeyBindings::Key(DriveControl::Handbrake), KeyCode::B);
  EXPECT_EQ(KeyBindings::Key(DriveControl::Left), KeyCode::A);
}

TEST_F(ControlsFile, ABadFileGivesOneWarningAndTheDefaultKeys) {
  const std::string cases[] = {
      "{\"throttle\": ",                                                           // cut short
      "[\"w\"]",                                                                   // not an object
      R"({"throttle": "i", "jump": "j"})",                                         // no such control
      R"({"throttle": "escape"})",                                                 // the back key
      R"({"throttle": "nokey"})",                                                  // no such key
      R"({"throttle": 7})",                                                        // not a key name
      R"({"throttle": "i", "brake": "i"})",                                        // one key, two controls
      "{\"throttle\": \"" + std::string(KeyBindings::kMaxFileBytes, 'i') + "\"}",  // too large
  };
  for (const std::string& text : cases) {
    KeyBindings::Bind(DriveControl::Throttle, KeyCode::K);  // what an earlier file chose
    Write(text);
    engine::Debug::Clear();
    KeyBindings::Load(dataDir(), true);
    EXPECT_EQ(Warnings(), 1) << text.substr(0, 60);
    for (DriveControl c : KeyBindings::kControls)
      EXPECT_EQ(KeyBindings::Key(c), KeyBindings::DefaultKey(c)) << text.substr(0, 60);
  }
}

}  // namespace
