/*
 * Checks when the engine calls a component's hooks, when destruction and scene changes take
 * effect, and what ends a coroutine. Recorder components append each hook call to one global list,
 * which the tests compare as a whole, so a missing, extra or misplaced call fails. Ticker
 * components show how far a coroutine has got. Much of what is tested waits for the end of a
 * frame, so the checks just before and just after a stepped frame matter as much as their order.
 */
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {
std::vector<std::string> g_calls;

struct Recorder : Component {
  // Read at each call, so a name set before Awake runs appears in every entry of that recorder.
  std::string id = "r";
  void Awake() override { g_calls.push_back(id + ".Awake"); }
  void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
  void Start() override { g_calls.push_back(id + ".Start"); }
  void Update() override { g_calls.push_back(id + ".Update"); }
  void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

class Lifecycle : public testing_support::FreshRun {
 protected:
  void SetUp() override {
    // The list is global and outlives a test, so entries left by an earlier one have to go first.
    g_calls.clear();
    FreshRun::SetUp();
  }
};
}  // namespace

TEST_F(Lifecycle, CallsHooksInOrderAndDestroysAtEndOfFrame) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Recorder>();
  Frames(1);
  Destroy(go);
  EXPECT_TRUE(GameObject::Find("A")) << "Destroy waits for the end of the frame";
  Frames(1);
  EXPECT_FALSE(GameObject::Find("A"));
  // The second Update belongs to the frame after the Destroy call: a doomed object still gets its
  // full last frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update",
                                               "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(Lifecycle, SceneObjectsWakeInCreationOrderAfterTheWholeSceneIsBuilt) {
  engine().RegisterScene("S", [](Scene&) {
    GameObject* a = GameObject::Create("A");
    // Whole strings moved in: GCC 12 at -O3 sees a false overlap (-Wrestrict) in `= "a"` here.
    a->AddComponent<Recorder>()->id = std::string("a");
    EXPECT_TRUE(g_calls.empty()) << "no Awake while the scene is being built";
    GameObject* b = GameObject::Create("B", a);
    b->AddComponent<Recorder>()->id = std::string("b");
  });
  ASSERT_TRUE(engine().LoadSceneNow("S"));
  // Each object gets Awake and OnEnable together before the next one wakes. Start is absent
  // because no frame has been stepped yet.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
  GameObject* go = GameObject::Create("A");
  // Switched off before the component is added, so the recorder has never been live and even its
  // Awake is held back.
  go->SetActive(false);
  go->AddComponent<Recorder>();
  Frames(1);
  EXPECT_TRUE(g_calls.empty());
  go->SetActive(true);
  Frames(1);
  go->SetActive(false);
  // OnDisable is recorded without another frame, so deactivation acts at once, unlike Destroy.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.OnDisable"}));
}

TEST_F(Lifecycle, HandleTestsFalseAfterDestruction) {
  GameObject* go = GameObject::Create("A");
  Handle<GameObject> h(go);
  // Only the object is destroyed below. The component's handle must turn false as well, because
  // the component goes with its owner.
  Handle<Recorder> c(go->AddComponent<Recorder>());
  EXPECT_TRUE(h);
  Destroy(go);
  Frames(1);
  EXPECT_FALSE(h);
  EXPECT_FALSE(c);
  EXPECT_EQ(h.get(), nullptr);
}

namespace {
// Marks its progress: steps is 1 before the timed wait and 2 after it, and finished is set one
// frame later still.
struct Ticker : Component {
  int steps = 0;
  bool finished = false;
  Routine Run(bool realtime) {
    steps = 1;
    if (realtime) {
      co_await WaitForSecondsRealtime(1);
    } else {
      co_await WaitForSeconds(1);
    }
    steps = 2;
    co_await NextFrame();
    finished = true;
  }
};
}  // namespace

TEST_F(Lifecycle, RoutineInGameTimeWaitsWhileTimeScaleIsZeroRealTimeDoesNot) {
  GameObject* go = GameObject::Create("A");
  auto* game = go->AddComponent<Ticker>();
  auto* real = go->AddComponent<Ticker>();
  Time::timeScale = 0;
  game->StartCoroutine(game->Run(false));
  real->StartCoroutine(real->Run(true));
  EXPECT_EQ(game->steps, 1) << "runs synchronously up to its first wait";
  Wait(2);
  EXPECT_EQ(game->steps, 1);
  EXPECT_TRUE(real->finished);
  Time::timeScale = 1;
  // One second of game time for the wait, and a little more for the extra frame before finished is
  // set.
  Wait(1.1);
  EXPECT_TRUE(game->finished);
}

TEST_F(Lifecycle, DeactivationEndsRoutinesDisablingDoesNot) {
  GameObject* go = GameObject::Create("A");
  auto* t = go->AddComponent<Ticker>();
  t->StartCoroutine(t->Run(false));
  // Disabled straight after the start, so the whole wait passes while the component is off.
  t->SetEnabled(false);
  Wait(1.5);
  EXPECT_TRUE(t->finished);
  t->SetEnabled(true);
  t->StartCoroutine(t->Run(false));
  // Off and on again within one frame: the routine is ended for good and reactivation does not
  // resume it.
  go->SetActive(false);
  go->SetActive(true);
  Wait(1.5);
  // The new run set steps back to 1, and it never reached 2. The finished flag cannot tell, since
  // it is still true from the first run.
  EXPECT_EQ(t->steps, 1);
}

TEST_F(Lifecycle, SceneLoadKeepsSurvivorsAndDropsTheRest) {
  engine().RegisterScene("One", [](Scene&) {
    GameObject::Create("Local");
    DontDestroyOnLoad(GameObject::Create("Keeper"));
  });
  engine().RegisterScene("Two", [](Scene&) { GameObject::Create("Other"); });
  // LoadSceneNow switches at once, whereas LoadScene below only asks for the change, so "One" is
  // still active right after it.
  engine().LoadSceneNow("One");
  SceneManager::LoadScene("Two");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "One") << "applied at the end of the frame";
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Two");
  EXPECT_TRUE(GameObject::Find("Keeper"));
  EXPECT_TRUE(GameObject::Find("Other"));
  EXPECT_FALSE(GameObject::Find("Local"));
}
