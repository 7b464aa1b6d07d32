/*
 * Exercises object lookup, prefab copying, delayed destruction, listener lists, random ranges and
 * the debug log. The object tests share one fixture, and its Wait and Frames calls move the game
 * on, so destruction is checked only after such a step. Counter carries a value and a count of its
 * wake-ups, which lets a test tell a copied field from a fresh start. The random test needs no
 * engine and so runs without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/debug.hpp"
#include "engine/core/event_list.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {
using Objects = testing_support::FreshRun;

struct Counter : Component {
  int value = 0;
  int awakes = 0;
  void Awake() override { ++awakes; }
};
struct Marker : Component {};
}  // namespace

TEST_F(Objects, FindSeesOnlyActiveObjectsFindObjectOfTypeLikewise) {
  GameObject* a = GameObject::Create("A");
  a->tag = "Enemy";
  a->AddComponent<Counter>();
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("A"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
  EXPECT_EQ(FindObjectOfType<Counter>(), nullptr);
  EXPECT_NE(FindObjectOfType<Counter>(true), nullptr);
  a->SetActive(true);
  EXPECT_EQ(GameObject::Find("A"), a);
  EXPECT_EQ(GameObject::FindWithTag("Enemy"), a);
}

TEST_F(Objects, InstantiateCopiesFieldsChildrenAndWakesTheCopy) {
  GameObject* prefab = GameObject::CreatePrefab("Bullet");
  prefab->tag = "Bullet";
  auto* c = prefab->AddComponent<Counter>();
  c->value = 7;
  GameObject::Create("Tip", prefab)->AddComponent<Marker>();
  EXPECT_EQ(c->awakes, 0) << "a prefab never wakes";
  EXPECT_EQ(GameObject::Find("Bullet"), nullptr) << "prefabs are not found";

  GameObject* copy = Instantiate(*prefab, Vector3{1, 2, 3}, QuaternionIdentity());
  EXPECT_EQ(copy->name, "Bullet(Clone)");
  EXPECT_EQ(copy->tag, "Bullet");
  EXPECT_EQ(copy->transform.position(), (Vector3{1, 2, 3}));
  ASSERT_NE(copy->GetComponent<Counter>(), nullptr);
  EXPECT_EQ(copy->GetComponent<Counter>()->value, 7);
  // The count of 1 comes from the copy's own wake, as the prefab it was copied from still stood at
  // 0.
  EXPECT_EQ(copy->GetComponent<Counter>()->awakes, 1);
  EXPECT_NE(copy->GetComponentInChildren<Marker>(), nullptr);
}

TEST_F(Objects, DelayedDestroyCountsGameTime) {
  GameObject* a = GameObject::Create("A");
  // The object is watched through a handle because the raw pointer must not be used once the
  // object is destroyed.
  Handle<GameObject> h(a);
  Destroy(a, 1.0f);
  Time::timeScale = 0;
  // Twice the delay passes here, but at a time scale of 0 none of it counts towards the one
  // second.
  Wait(2);
  EXPECT_TRUE(h);
  Time::timeScale = 1;
  Wait(1.05);
  EXPECT_FALSE(h);
}

TEST_F(Objects, DestroyedComponentLeavesItsObject) {
  GameObject* a = GameObject::Create("A");
  Handle<Counter> c(a->AddComponent<Counter>());
  Destroy(c.get());
  // Destroy only marks the component: it can still be found until the next frame removes it.
  EXPECT_NE(a->GetComponent<Counter>(), nullptr);
  Frames(1);
  EXPECT_FALSE(c);
  EXPECT_EQ(a->GetComponent<Counter>(), nullptr);
  EXPECT_TRUE(GameObject::Find("A"));
}

TEST_F(Objects, EventListRunsListenersInOrderEvenIfOneChangesIt) {
  EventList list;
  std::string trace;
  list.AddListener([&] { trace += "a"; });
  list.AddListener([&] {
    trace += "b";
    list.AddListener([&] { trace += "c"; });
  });
  list.Invoke();
  EXPECT_EQ(trace, "ab");
  list.Invoke();
  // The second pass runs a, b and the c added during the first. Its b adds another c, which would
  // first run in a third pass.
  EXPECT_EQ(trace, "ababc");
}

TEST(RandomRange, IntExcludesUpperBoundAndSeedRepeats) {
  Random::Seed(42);
  std::vector<int> first;
  bool sawMin = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    sawMin |= v == 0;
    if (i < 10) first.push_back(v);
  }
  EXPECT_TRUE(sawMin);
  // An empty range gives its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
  Random::Seed(42);
  // Seeding again restarts the sequence, however many draws were made since the first seed.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Range(0, 3), first[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 1000; ++i) {
    const float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
}

TEST_F(Objects, DebugLogKeepsEveryLineInOrder) {
  Debug::Log("one");
  Debug::LogWarning("two");
  // The whole list is compared, so the log must be empty when the test begins.
  EXPECT_EQ(Debug::Lines(), (std::vector<std::string>{"one", "Warning: two"}));
}
