/*
 * Starts coroutines and timed calls on components, lets a chosen number of frames or seconds pass,
 * and checks what ran. The coroutines mostly append to a log in their component, so one string
 * shows both what went on and in which order. A started routine runs inside StartCoroutine up to
 * its first wait; after that it moves only as the fixture's Frames and Wait advance the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {
using Routines = testing_support::FreshRun;

// Marks in the log the moment its coroutine's frame is destroyed. It points into the component, so
// the log must outlive the frame.
struct Guard {
  std::string* log;
  ~Guard() { *log += "~"; }
};

struct Owner : Component {
  std::string log;
  int fixedSeen = 0;
  Routine Inner() {
    log += "i1";
    co_await WaitForSeconds(0.5f);
    log += "i2";
  }
  // Logs "o1i1" when started and "i2o2" once Inner's half second is over. The 10 s wait then keeps
  // it suspended for longer than the tests run, so its guard goes only when the routine is stopped
  // or destroyed.
  Routine Outer() {
    Guard g{&log};
    log += "o1";
    co_await Inner();
    log += "o2";
    co_await WaitForSeconds(10);
    log += "never";
  }
  Routine FixedWaiter() {
    co_await WaitForFixedUpdate();
    fixedSeen = 1;
  }
  Routine Immediate() {
    log += "a";
    co_await NextFrame();
    log += "b";
  }
};
}  // namespace

TEST_F(Routines, NestedRoutineRunsToItsEndThenTheOuterGoesOn) {
  auto* o = GameObject::Create("A")->AddComponent<Owner>();
  o->StartCoroutine(o->Outer());
  EXPECT_EQ(o->log, "o1i1");
  Wait(0.6);
  EXPECT_EQ(o->log, "o1i1i2o2");
  Destroy(&o->gameObject());
  Frames(1);  // destroying the owner destroys the routine frame: its locals' destructors run
}

TEST_F(Routines, StoppedRoutineRunsItsDestructors) {
  auto* o = GameObject::Create("A")->AddComponent<Owner>();
  const RoutineId id = o->StartCoroutine(o->Outer());
  o->StopCoroutine(id);
  // Outer is suspended inside Inner here, and its guard has already run when StopCoroutine
  // returns, with no frame in between.
  EXPECT_EQ(o->log, "o1i1~");
  // Longer than Inner's 0.5 s, so a routine still alive would add "i2".
  Wait(1);
  EXPECT_EQ(o->log, "o1i1~");
}

TEST_F(Routines, NextFrameNeverEndsInTheFrameItBegan) {
  auto* o = GameObject::Create("A")->AddComponent<Owner>();
  o->StartCoroutine(o->Immediate());
  EXPECT_EQ(o->log, "a");
  Frames(1);
  EXPECT_EQ(o->log, "ab");
}

TEST_F(Routines, WaitForFixedUpdateNeedsAFixedStep) {
  auto* o = GameObject::Create("A")->AddComponent<Owner>();
  Time::timeScale = 0;
  o->StartCoroutine(o->FixedWaiter());
  Frames(10);
  EXPECT_EQ(o->fixedSeen, 0) << "no fixed step while the time scale is 0";
  Time::timeScale = 1;
  Frames(2);
  EXPECT_EQ(o->fixedSeen, 1);
}

TEST_F(Routines, InvokeRunsOnceInGameTimeAndCancelStopsIt) {
  auto* o = GameObject::Create("A")->AddComponent<Owner>();
  int calls = 0;
  o->Invoke([&] { ++calls; }, 1.0f);
  EXPECT_TRUE(o->IsInvoking());
  Wait(1.1);
  EXPECT_EQ(calls, 1);
  o->InvokeRepeating([&] { ++calls; }, 0.5f, 0.5f);
  Wait(1.1);
  // The repeats fall at 0.5 s and 1.0 s of the 1.1 s waited: 1 + 2 = 3.
  EXPECT_EQ(calls, 3);
  o->CancelInvoke();
  Wait(2);
  EXPECT_EQ(calls, 3);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
  GameObject* go = GameObject::Create("A");
  auto* o = go->AddComponent<Owner>();
  go->SetActive(false);
  EXPECT_EQ(o->StartCoroutine(o->Immediate()), 0u);
  // Calling Immediate() only makes the routine; a refused start leaves even its first "a"
  // unlogged.
  EXPECT_EQ(o->log, "");
}

namespace {
struct Racer : Component {
  std::string log;
  Routine GameTime(char name, float seconds) {
    co_await WaitForSeconds(seconds);
    log += name;
  }
  Routine RealTime(char name, float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    log += name;
  }
  Routine Until(char name, double time) {
    co_await WaitUntil([time] { return Time::time >= time; });
    log += name;
  }
};
}  // namespace

TEST_F(Routines, RoutinesDueInOneFrameGoOnInTheOrderTheyStartedWhateverTheirWait) {
  // All end between 0.5 s and the next frame, the latest started first.
  auto* r = GameObject::Create("A")->AddComponent<Racer>();
  r->StartCoroutine(r->GameTime('1', 0.512f));
  r->StartCoroutine(r->RealTime('2', 0.508f));
  r->StartCoroutine(r->Until('3', 0.504));
  r->StartCoroutine(r->GameTime('4', 0.502f));
  Wait(0.5);
  EXPECT_EQ(r->log, "");
  Frames(1);
  // Ordered by due time this would read "4321"; grouped by kind of wait, 1 and 4 would stand
  // together.
  EXPECT_EQ(r->log, "1234");
}

namespace {
struct Chorus : Component {
  std::string log;
  int ended = 0;
  RoutineId victim = 0;  // stopped by 'c' when it next goes on
  Routine Sing(char name) {
    // The loop has no end, so this counts only routines whose frame was destroyed from outside.
    Counted guard{&ended};
    for (;;) {
      log += name;
      // The exchange clears victim first, so the stop happens once and later rounds skip it.
      if (name == 'c' && victim) StopCoroutine(std::exchange(victim, 0));
      co_await NextFrame();
    }
  }
  struct Counted {
    int* ended;
    ~Counted() { ++*ended; }
  };
};
}  // namespace

TEST_F(Routines, StoppedRoutinesNeverGoOnAgainAndTheRestKeepTheirOrder) {
  // Stopped between frames and by another routine in the middle of the phase, then enough of
  // them for the scheduler to drop the stopped ones from its lists, then new ones started after.
  auto* c = GameObject::Create("A")->AddComponent<Chorus>();
  RoutineId ids[6];
  for (int i = 0; i < 6; ++i) ids[i] = c->StartCoroutine(c->Sing(static_cast<char>('a' + i)));
  EXPECT_EQ(c->log, "abcdef");
  c->StopCoroutine(ids[1]);
  // This is 'e', whose turn comes after 'c': it is stopped in the coming frame before it can log,
  // which leaves "acdf".
  c->victim = ids[4];
  c->log.clear();
  Frames(1);
  EXPECT_EQ(c->log, "acdf");
  EXPECT_EQ(c->ended, 2);
  c->StopCoroutine(ids[3]);
  c->StartCoroutine(c->Sing('g'));
  // Starting 'g' has already logged a "g", so the log is cleared after the start, not before.
  c->log.clear();
  Frames(2);
  EXPECT_EQ(c->log, "acfgacfg");
  EXPECT_EQ(c->ended, 3);
  c->StopAllCoroutines();
  // The three stopped earlier, b, e and d, plus a, c, f and g.
  EXPECT_EQ(c->ended, 7);
}
