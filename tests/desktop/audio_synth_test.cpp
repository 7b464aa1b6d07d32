// The synthesised sounds the clips' names pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/desktop/audio_synth.hpp"

using namespace engine::desktop;

TEST(AudioSynthTest, ClipNamesPickTheirSound) {
  const struct {
    const char* clip;
    SoundKind kind;
  } cases[] = {
      {"ButtonClick", SoundKind::Click}, {"TimerTick", SoundKind::Tick},     {"clock", SoundKind::Tick},
      {"CarCrash", SoundKind::Crash},    {"hit_wall", SoundKind::Crash},     {"Explosion", SoundKind::Explosion},
      {"bomb", SoundKind::Explosion},    {"CoinPickup", SoundKind::Coin},    {"engine", SoundKind::Engine},
      {"CarEngineLoop", SoundKind::Engine}, {"music", SoundKind::Blip},     {"", SoundKind::Blip},
  };
  for (const auto& c : cases) EXPECT_EQ(SoundForClip(c.clip), c.kind) << c.clip;
}

TEST(AudioSynthTest, SoundsAreShortOrLongAsTheirKindAndNeverClip) {
  auto seconds = [](SoundKind k) { return static_cast<double>(RenderSound(k).size()) / kSampleRate; };
  EXPECT_LT(seconds(SoundKind::Click), 0.1);
  EXPECT_LT(seconds(SoundKind::Tick), 0.2);
  EXPECT_GT(seconds(SoundKind::Explosion), seconds(SoundKind::Crash));
  for (SoundKind k : {SoundKind::Click, SoundKind::Tick, SoundKind::Crash, SoundKind::Explosion, SoundKind::Coin,
                      SoundKind::Blip}) {
    const auto samples = RenderSound(k);
    ASSERT_FALSE(samples.empty());
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.05f) << "audible";
    EXPECT_LE(peak, 1.0f);
    EXPECT_LT(std::fabs(samples.back()), 0.05f) << "fades out instead of stopping with a click";
  }
  EXPECT_EQ(RenderSound(SoundKind::Crash), RenderSound(SoundKind::Crash)) << "the same every time";
}

TEST(AudioSynthTest, TheEngineNoteRisesWithPitchWithinLimits) {
  EXPECT_LT(EngineFrequency(1), EngineFrequency(2));
  EXPECT_FLOAT_EQ(EngineFrequency(100), EngineFrequency(4));
  EXPECT_GT(EngineFrequency(-1), 0) << "a negative pitch still sounds";
  for (double phase : {0.0, 0.3, 0.99, 12.5, -3.2}) EXPECT_LE(std::fabs(EngineSample(phase)), 1.0f);
}
