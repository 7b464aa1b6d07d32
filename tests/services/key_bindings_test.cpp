// controls.json: the player's keys and buttons survive the program; a file that cannot be used
// gives one warning and the defaults, never a half-read choice; keys in use together never share.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/debug.hpp"
#include "engine/services/key_bindings.hpp"
#include "tests/support/fresh_run.hpp"

namespace {

using engine::ControlLayout;
using engine::DriveControl;
using engine::GamepadButton;
using engine::KeyAction;
using engine::KeyBindings;
using engine::KeyCode;
using engine::PadAction;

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
  static bool AllDefaults() {
    for (int i = 0; i < engine::kKeyActionCount; ++i)
      if (KeyBindings::Key(KeyAction(i)) != KeyBindings::DefaultKey(KeyAction(i))) return false;
    for (int i = 0; i < engine::kPadActionCount; ++i)
      if (KeyBindings::Button(PadAction(i)) != KeyBindings::DefaultButton(PadAction(i))) return false;
    return true;
  }
};

TEST_F(ControlsFile, ChosenKeysAndButtonsAreWrittenAndReadBackAndAMissingFileMeansTheDefaults) {
  KeyBindings::Load(dataDir(), true);
  EXPECT_TRUE(AllDefaults());
  EXPECT_EQ(Warnings(), 0) << "no file is no fault";
  ASSERT_TRUE(KeyBindings::Bind(KeyAction::Left, KeyCode::J));
  ASSERT_TRUE(KeyBindings::Bind(KeyAction::Pause, KeyCode::O));
  ASSERT_TRUE(KeyBindings::Bind(KeyAction::RollLeft, KeyCode::J));  // the plane's keys are a set of their own
  ASSERT_TRUE(KeyBindings::Bind(PadAction::Pause, GamepadButton::RightShoulder));
  ASSERT_TRUE(KeyBindings::Save(dataDir()));
  KeyBindings::ResetToDefaults();
  KeyBindings::Load(dataDir(), true);
  EXPECT_EQ(KeyBindings::Key(KeyAction::Left), KeyCode::J);
  EXPECT_EQ(KeyBindings::Key(KeyAction::Pause), KeyCode::O);
  EXPECT_EQ(KeyBindings::Key(KeyAction::RollLeft), KeyCode::J);
  EXPECT_EQ(KeyBindings::Button(PadAction::Pause), GamepadButton::RightShoulder);
  EXPECT_EQ(KeyBindings::Key(KeyAction::Right), KeyCode::D);
  EXPECT_EQ(Warnings(), 0);
  // A file of an older game, or a person's edit naming only some controls: the rest are defaults.
  Write(R"({"throttle": "i", "brake": "k", "left": "j", "right": "l", "handbrake": "b"})");
  KeyBindings::Load(dataDir(), true);
  EXPECT_EQ(KeyBindings::Key(KeyAction::Handbrake), KeyCode::B);
  EXPECT_EQ(KeyBindings::Key(KeyAction::Pause), KeyCode::P);
  EXPECT_EQ(KeyBindings::Key(KeyAction::ThrottleUp), KeyCode::W);
  EXPECT_EQ(KeyBindings::Button(PadAction::Throttle), GamepadButton::A);
  Write(R"({"gamepad": {"handbrake": "leftshoulder"}, "plane": {}})");
  KeyBindings::Load(dataDir(), true);
  EXPECT_EQ(KeyBindings::Button(PadAction::Handbrake), GamepadButton::LeftShoulder);
  EXPECT_EQ(KeyBindings::Key(KeyAction::Handbrake), KeyCode::Space);
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(ControlsFile, ABadFileGivesOneWarningAndTheDefaults) {
  const std::string cases[] = {
      "{\"throttle\": ",                                                           // cut short
      "[\"w\"]",                                                                   // not an object
      R"({"throttle": "i", "jump": "j"})",                                         // no such control
      R"({"throttle": "escape"})",                                                 // the back key
      R"({"throttle": "up"})",                                                     // an arrow drives the car anyway
      R"({"throttle": "nokey"})",                                                  // no such key
      R"({"throttle": 7})",                                                        // not a key name
      R"({"throttle": "i", "brake": "i"})",                                        // one key, two controls
      R"({"tiltup": "w"})",                                                        // the tilt is held while driving
      R"({"pause": "a"})",                                                         // pause works in a plane too (yaw)
      R"({"plane": {"throttle": "i"}})",                                           // a car's control among the plane's
      R"({"plane": {"pitchup": "up"}})",                                           // two plane controls on one key
      R"({"plane": ["w"]})",                                                       // not an object
      R"({"gamepad": {"pause": "back"}})",                                         // the gamepad's back button
      R"({"gamepad": {"throttle": "b"}})",                                         // B is the handbrake's
      R"({"gamepad": {"throttle": "a", "reset": "zz"}})",                          // no such button
      "{\"throttle\": \"" + std::string(KeyBindings::kMaxFileBytes, 'i') + "\"}",  // too large
  };
  for (const std::string& text : cases) {
    KeyBindings::Bind(KeyAction::Throttle, KeyCode::K);  // what an earlier file chose
    KeyBindings::Bind(PadAction::Reset, GamepadButton::LeftShoulder);
    Write(text);
    engine::Debug::Clear();
    KeyBindings::Load(dataDir(), true);
    EXPECT_EQ(Warnings(), 1) << text.substr(0, 60);
    EXPECT_TRUE(AllDefaults()) << text.substr(0, 60);
  }
}

// A name in the file reaches the warning made printable: no escape for the terminal, no second line.
TEST_F(ControlsFile, NamesFromTheFileAreEscapedInTheWarning) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {R"({"th\u001b[2Jrottle": "w"})", R"("th\x1b[2Jrottle" is not a control)"},
      {R"({"gamepad": {"h\ndbrake": "b"}})", R"("h\x0adbrake" is not a gamepad control)"},
      {R"({"plane": {"yaw\u0000left": "a"}})", R"("yaw\x00left" is not a plane control)"},
      {R"({"reset\u007f": 7})", R"("reset\x7f" is not a control)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Write(c.text);
    engine::Debug::Clear();
    KeyBindings::Load(dataDir(), true);
    ASSERT_EQ(Warnings(), 1);
    const std::string line = engine::Debug::Lines().back();
    EXPECT_NE(line.find(c.shown), std::string::npos) << line;
    for (char ch : line) EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) << line;
  }
}

TEST(KeyChoices, TakingAKeyInUseSwapsWithinTheSetThatUsesItAndRefusesWhatCannotBePlaced) {
  KeyBindings::ResetToDefaults();
  // The plane's yaw keeps A when the car's brake takes it: they are never used together.
  ASSERT_TRUE(KeyBindings::Bind(KeyAction::Brake, KeyCode::A));
  EXPECT_EQ(KeyBindings::Key(KeyAction::Left), KeyCode::S);
  EXPECT_EQ(KeyBindings::Key(KeyAction::YawLeft), KeyCode::A);
  // Pause works in both: the car's throttle and the plane's both give W up to it and take P.
  ASSERT_TRUE(KeyBindings::Bind(KeyAction::Pause, KeyCode::W));
  EXPECT_EQ(KeyBindings::Key(KeyAction::Throttle), KeyCode::P);
  EXPECT_EQ(KeyBindings::Key(KeyAction::ThrottleUp), KeyCode::P);
  EXPECT_EQ(KeyBindings::ControlFor(KeyCode::P, ControlLayout::Flight), DriveControl::Throttle);
  EXPECT_EQ(KeyBindings::ControlFor(KeyCode::W), std::nullopt);
  KeyBindings::ResetToDefaults();
  // The car's throttle taking P would hand W to pause, which the plane's throttle has.
  EXPECT_FALSE(KeyBindings::Bind(KeyAction::Throttle, KeyCode::P));
  // A plane's arrow cannot go to pause, which the car's arrows would then drive as well.
  EXPECT_FALSE(KeyBindings::Bind(KeyAction::PitchUp, KeyCode::P));
  EXPECT_FALSE(KeyBindings::Bind(KeyAction::Reset, KeyCode::LeftArrow));
  EXPECT_FALSE(KeyBindings::Bind(KeyAction::Reset, KeyCode::Pause));
  EXPECT_FALSE(KeyBindings::Bind(PadAction::Brake, GamepadButton::DpadLeft));
  EXPECT_TRUE(KeyBindings::Bind(KeyAction::PitchUp, KeyCode::UpArrow));
  EXPECT_EQ(KeyBindings::Key(KeyAction::PitchDown), KeyCode::DownArrow) << "the plane's two pitch keys swap";
  ASSERT_TRUE(KeyBindings::Bind(PadAction::Throttle, GamepadButton::B));
  EXPECT_EQ(KeyBindings::Button(PadAction::Handbrake), GamepadButton::A);
  KeyBindings::ResetToDefaults();
}

}  // namespace
