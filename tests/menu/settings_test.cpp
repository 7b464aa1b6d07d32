// The settings panel: every choice is stored, applied at once, and applied again at the next
// start; the quality in use is marked; the developer's "DebugText" shows only in a verbose run.
#include "engine/media/audio_listener.hpp"
#include "engine/services/display_settings.hpp"
#include "engine/ui/text.hpp"
#include "game/menu/mm_controller.hpp"
#include "tests/menu/menu_run.hpp"

namespace {

using engine::AudioListener;
using engine::DisplaySettings;

class Settings : public menu_test::MenuRun {
 protected:
  void OpenSettings() {
    DisplaySettings::Report(false, true);  // a window as it opens
    game::MMController::DirectLS = false;
    Store("ClaimReward", 1);
    OpenMenu();
    Frames(330);  // the splash, then the main menu
    ASSERT_TRUE(Click("SettingsOpen"));
    Frames(40);
  }
  static std::string Caption(const std::string& name) {
    engine::GameObject* o = Named(name);
    auto* text = o ? o->GetComponentInChildren<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
  }
  void Press(const std::string& name, int times = 1) {
    for (int i = 0; i < times; ++i) {
      ASSERT_TRUE(Click(name)) << name;
      Frames(1);
    }
  }
};

TEST_F(Settings, VolumesAreStoredAppliedAtOnceHeldToTheirRangeAndAppliedAtTheNextStart) {
  OpenSettings();
  EXPECT_EQ(Caption("MasterValue"), "100%");
  Press("MasterDown");
  Press("MusicDown", 3);
  Press("EffectsDown", 12);  // held at silence
  EXPECT_EQ(Stored("MasterVolume"), 9);
  EXPECT_EQ(Stored("EffectsVolume"), 0);
  EXPECT_EQ(Caption("MusicValue"), "70%");
  EXPECT_FLOAT_EQ(AudioListener::musicVolume, 0.9f * 0.7f) << "the master volume scales the music";
  EXPECT_FLOAT_EQ(AudioListener::effectsVolume, 0.0f);
  Press("MasterUp", 3);  // held at full
  EXPECT_EQ(Stored("MasterVolume"), 10);

  AudioListener::musicVolume = 1;
  Restart();  // applied before any scene opens
  EXPECT_FLOAT_EQ(AudioListener::musicVolume, 0.7f);
  EXPECT_FLOAT_EQ(AudioListener::effectsVolume, 0.0f);
  OpenSettings();
  EXPECT_EQ(Caption("EffectsValue"), "0%");
}

TEST_F(Settings, TheWindowSwitchesAreStoredAskedOfTheWindowAndAskedAgainAtTheNextStart) {
  OpenSettings();
  EXPECT_EQ(Caption("FullScreenToggle"), "OFF");
  EXPECT_EQ(Caption("VSyncToggle"), "ON");
  const int before = DisplaySettings::revision();
  Press("FullScreenToggle");
  Press("VSyncToggle");
  EXPECT_GT(DisplaySettings::revision(), before) << "the window applies what changed";
  EXPECT_TRUE(DisplaySettings::fullscreen());
  EXPECT_FALSE(DisplaySettings::vsync());
  EXPECT_EQ(Stored("FullScreen"), 1);
  EXPECT_EQ(Stored("VSync"), 0);
  EXPECT_EQ(Caption("FullScreenToggle"), "ON");
  // F11 switches the window outside the panel: the caption follows what the window does.
  DisplaySettings::Report(false, false);
  Frames(1);
  EXPECT_EQ(Caption("FullScreenToggle"), "OFF");

  DisplaySettings::Report(false, true);
  Restart();
  EXPECT_TRUE(DisplaySettings::fullscreen());
  EXPECT_FALSE(DisplaySettings::vsync());
}

TEST_F(Settings, TheQualityInUseIsMarked) {
  OpenSettings();
  EXPECT_TRUE(Active("highQMark"));
  EXPECT_FALSE(Active("lowQMark"));
  Press("lowQ");
  EXPECT_TRUE(Active("lowQMark"));
  EXPECT_FALSE(Active("highQMark"));
}

TEST_F(Settings, TheDebugTextShowsOnlyInAVerboseRun) {
  for (const bool verbose : {false, true}) {
    config.verbose = verbose;
    Restart();
    OpenMenu();
    engine::GameObject* label = Named("DebugText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponentInChildren<engine::Text>()->enabled(), verbose) << verbose;
  }
  config.verbose = false;
}

}  // namespace
