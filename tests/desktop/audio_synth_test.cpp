// The synthesised sounds the clips' names pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/desktop/audio_synth.hpp"
#include "engine/backends/desktop/live_sounds.hpp"
#include "engine/backends/desktop/music_synth.hpp"

using namespace engine::desktop;

// The key word may stand anywhere in the name and in either case, as in "CarCrash" and "hit_wall".
// Names that match nothing, here "slide" and the empty one, fall back to Blip.
TEST(AudioSynthTest, ClipNamesPickTheirSound) {
  const struct {
    const char* clip;
    SoundKind kind;
  } cases[] = {
      {"ButtonClick", SoundKind::Click},
      {"TimerTick", SoundKind::Tick},
      {"clock", SoundKind::Tick},
      {"CarCrash", SoundKind::Crash},
      {"hit_wall", SoundKind::Crash},
      {"Explosion", SoundKind::Explosion},
      {"bomb", SoundKind::Explosion},
      {"CoinPickup", SoundKind::Coin},
      {"engine", SoundKind::Engine},
      {"CarEngineLoop", SoundKind::Engine},
      {"propeller", SoundKind::Engine},
      {"music_menu", SoundKind::Music},
      {"skid", SoundKind::Skid},
      {"TyreSqueal", SoundKind::Skid},
      {"rotor", SoundKind::Rotor},
      {"slide", SoundKind::Blip},
      {"", SoundKind::Blip},
  };
  for (const auto& c : cases) EXPECT_EQ(SoundForClip(c.clip), c.kind) << c.clip;
}

TEST(AudioSynthTest, SoundsAreShortOrLongAsTheirKindAndNeverClip) {
  // A sound's length is its sample count divided by the sample rate.
  auto seconds = [](SoundKind k) { return static_cast<double>(RenderSound(k).size()) / kSampleRate; };
  EXPECT_LT(seconds(SoundKind::Click), 0.1);
  EXPECT_LT(seconds(SoundKind::Tick), 0.2);
  EXPECT_GT(seconds(SoundKind::Explosion), seconds(SoundKind::Crash));
  // Engine, Music, Skid and Rotor are not in this list, so the fade-out at the end is asked only
  // of the kinds named here.
  for (SoundKind k :
       {SoundKind::Click, SoundKind::Tick, SoundKind::Crash, SoundKind::Explosion, SoundKind::Coin, SoundKind::Blip}) {
    const auto samples = RenderSound(k);
    ASSERT_FALSE(samples.empty());
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.05f) << "audible";
    EXPECT_LE(peak, 1.0f);
    EXPECT_LT(std::fabs(samples.back()), 0.05f) << "fades out instead of stopping with a click";
  }
  // Rendering must not depend on what was rendered before: two calls give equal samples, one by
  // one.
  EXPECT_EQ(RenderSound(SoundKind::Crash), RenderSound(SoundKind::Crash)) << "the same every time";
}

TEST(AudioSynthTest, TheEngineNoteRisesWithPitchWithinLimits) {
  EXPECT_LT(EngineFrequency(1), EngineFrequency(2));
  // Pitch 100 sounds the same as 4, so the upper limit is reached at 4 or below.
  EXPECT_FLOAT_EQ(EngineFrequency(100), EngineFrequency(4));
  EXPECT_GT(EngineFrequency(-1), 0) << "a negative pitch still sounds";
  // The phase may lie beyond one turn or be negative, and the sample still has to stay within -1
  // to 1.
  for (double phase : {0.0, 0.3, 0.99, 12.5, -3.2}) EXPECT_LE(std::fabs(EngineSample(phase)), 1.0f);
}

TEST(AudioSynthTest, RevsClimbThroughEachGearAndDropAtTheChange) {
  EXPECT_FLOAT_EQ(EngineRevs(0, 0), 1) << "idle";
  EXPECT_GT(EngineRevs(0, 1), EngineRevs(0, 0)) << "the throttle lifts the note";
  EXPECT_GT(EngineRevs(27, 0), EngineRevs(10, 0)) << "climbing through first";
  // The change from first to second gear lies between 27 and 30 km/h, so the revs fall although
  // the car is faster.
  EXPECT_LT(EngineRevs(30, 0), EngineRevs(27, 0)) << "second starts lower";
  EXPECT_FLOAT_EQ(EngineRevs(-20, 0), EngineRevs(20, 0)) << "backing up revs as well";
  for (float kmh : {0.0f, 60.0f, 200.0f, 900.0f}) EXPECT_LE(EngineRevs(kmh, 1), 3.5f);
}

// Slip is in degrees from straight ahead. 178 is only 2 short of rolling straight back and stays
// silent, while -150 is 30 away from that and squeals much like 35. Speed and ground contact are
// needed as well.
TEST(AudioSynthTest, TyresSquealOnlyWhenSlidingFastOnTheGround) {
  const struct {
    float slip, kmh;
    bool grounded;
    bool squeals;
  } cases[] = {
      {0, 80, true, false},
      {5, 80, true, false},
      {35, 80, true, true},
      {-35, 80, true, true},
      {35, 5, true, false},
      {35, 80, false, false},
      {178, 30, true, false} /* reversing */,
      {-150, 80, true, true} /* spun round */,
  };
  for (const auto& c : cases)
    EXPECT_EQ(SkidLevel(c.slip, c.kmh, c.grounded) > 0, c.squeals) << c.slip << " deg at " << c.kmh;
  EXPECT_LE(SkidLevel(90, 300, true), 1.0f);
}

TEST(AudioSynthTest, LiveSoundsAndTunesStayInRangeAndTheTunesLoopWithoutAClick) {
  NoiseSource noise;
  for (int i = 0; i < 4000; ++i) {
    // t runs from 0 to just under 1 in steps of 0.00025.
    const double t = i / 4000.0;
    EXPECT_LE(std::fabs(SkidSample(t, noise)), 1.0f);
    EXPECT_LE(std::fabs(RotorSample(t, noise)), 1.0f);
  }
  for (bool menu : {true, false}) {
    const auto tune = RenderMusic(menu);
    ASSERT_GT(tune.size(), static_cast<std::size_t>(8 * kSampleRate)) << "long enough not to tire";
    float peak = 0;
    for (float s : tune) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 1.0f);
    // With both ends below 0.02 in size, the jump from the last sample back to the first is less
    // than 0.04, too small to be heard as a click.
    EXPECT_LT(std::fabs(tune.front()), 0.02f);
    EXPECT_LT(std::fabs(tune.back()), 0.02f) << "the loop's seam is quiet";
  }
  // Different lengths are enough to show that the flag picks a different tune.
  EXPECT_NE(RenderMusic(true).size(), RenderMusic(false).size()) << "two tunes";
}
