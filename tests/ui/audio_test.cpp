/*
 * Checks when an audio source counts as playing, what is recorded for a play and when a listener
 * is active. The tests start sources, step time forward by frames, and then look at isPlaying, the
 * record kept by AudioClips or the warnings in the log. Clips are plain names, and the end of a
 * sound follows from the clip's length and the pitch.
 */
#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/media/audio_clips.hpp"
#include "engine/media/audio_listener.hpp"
#include "engine/media/audio_source.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {
class Audio : public testing_support::FreshRun {
 protected:
  AudioSource* Source(const std::string& clip) {
    // The play record reports this object name, and the one-shot test expects it.
    auto* s = GameObject::Create("TimerTick")->AddComponent<AudioSource>();
    s->clip = clip;
    return s;
  }
};
}  // namespace

TEST_F(Audio, PlayingEndsAfterTheClipLengthInRealTime) {
  AudioClips::Register("crash", 0.5f);
  struct Case {
    const char* clip;
    float pitch;
    bool loop;
    double stillAt, doneAt;  // seconds after Play (doneAt < 0: still playing at 5 s)
  };
  // Where a sound ends, the two times bracket the end by 0.05 s: 0.5 s for crash, 1 s for click,
  // and 1 s / pitch 2 = 0.5 s for the third row.
  const Case cases[] = {
      {"crash", 1, false, 0.45, 0.55},
      {"click", 1, false, 0.95, 1.05},  // unregistered clips last one second
      {"click", 2, false, 0.45, 0.55},
      {"crash", 1, true, 5, -1},
  };
  Time::timeScale = 0;  // sound does not pause with the game
  for (const Case& c : cases) {
    AudioSource* s = Source(c.clip);
    s->pitch = c.pitch;
    s->loop = c.loop;
    s->Play();
    Wait(c.stillAt);
    EXPECT_TRUE(s->isPlaying()) << c.clip << " at " << c.stillAt;
    if (c.doneAt > 0) {
      Wait(c.doneAt - c.stillAt);
      EXPECT_FALSE(s->isPlaying()) << c.clip << " at " << c.doneAt;
    }
    Destroy(&s->gameObject());
    Frames(1);
  }
}

TEST_F(Audio, OneShotsLayerAndEveryPlayIsRecorded) {
  AudioSource* s = Source("tick");
  s->volume = 0.5f;
  s->PlayOneShot("Button_Sound", 0.5f);
  EXPECT_TRUE(s->isPlaying()) << "a one-shot counts as playing";
  s->Play();
  Wait(0.5);
  // The first one-shot and the clip began at 0 and end at 1 s; this one runs from 0.5 to 1.5 s. At
  // 1.1 s it is therefore the only one left, and at 1.6 s nothing sounds.
  s->PlayOneShot("Button_Sound");
  Wait(0.6);
  EXPECT_TRUE(s->isPlaying()) << "the second one-shot still sounds";
  Wait(0.5);
  EXPECT_FALSE(s->isPlaying());

  const auto& plays = AudioClips::Plays();
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(plays[0].clip, "Button_Sound");
  EXPECT_TRUE(plays[0].oneShot);
  // The source's volume and the one-shot's multiply: 0.5 × 0.5 = 0.25.
  EXPECT_FLOAT_EQ(plays[0].volume, 0.25f);
  EXPECT_EQ(plays[1].clip, "tick");
  EXPECT_FALSE(plays[1].oneShot);
  EXPECT_EQ(plays[1].object, "TimerTick");

  s->Play();
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio, SwitchedOffSourcesRefuseAndStop) {
  AudioSource* s = Source("engine");
  s->loop = true;
  s->Play();
  s->gameObject().SetActive(false);
  EXPECT_FALSE(s->isPlaying()) << "switching the object off stops the sound";
  const std::size_t lines = Debug::Lines().size();
  s->Play();
  s->PlayOneShot("crash");
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Debug::Lines().size(), lines + 2) << "each refusal warns";
  // Only the play made before switching off is recorded; the two refused ones leave no entry.
  EXPECT_EQ(AudioClips::Plays().size(), 1u);

  // Set while the object is still off, so it is the activation that starts the sound.
  s->playOnAwake = true;
  s->gameObject().SetActive(true);
  EXPECT_TRUE(s->isPlaying()) << "playOnAwake plays when the object comes on";
}

TEST_F(Audio, ListenerSwitchDecidesWhetherAnythingIsHeard) {
  EXPECT_FALSE(AudioListener::AnyListening());
  GameObject* cam = GameObject::Create("Main Camera");
  auto* ears = cam->AddComponent<AudioListener>();
  EXPECT_TRUE(AudioListener::AnyListening());
  ears->SetEnabled(false);  // the pause panel
  EXPECT_FALSE(AudioListener::AnyListening());
  // Enabled again first, so that only the inactive object can account for the next result.
  ears->SetEnabled(true);
  cam->SetActive(false);
  EXPECT_FALSE(AudioListener::AnyListening());
}

TEST_F(Audio, ACopyOfAPlayingSourceIsSilent) {
  AudioSource* s = Source("engine");
  s->loop = true;
  s->Play();
  // The original loops and so cannot run out during the test. The copy takes over the clip setting
  // but not the playing state.
  GameObject* copy = Instantiate(s->gameObject());
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FALSE(copy->GetComponent<AudioSource>()->isPlaying());
  EXPECT_EQ(copy->GetComponent<AudioSource>()->clip, "engine");
}
