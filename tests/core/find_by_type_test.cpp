/*
 * Checks that a search by type returns the live components of that type in creation order, through
 * additions, destruction and deactivation. Each search is reduced to the names of the owning
 * objects, so one comparison covers both membership and order. Derived components must be found
 * through their base, and components through an interface that is not itself a component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {
using FindByType = testing_support::FreshRun;

struct Counter : Component {};
struct SpecialCounter : Counter {};
struct Other : Component {};
struct Shown {  // an interface some components also implement
  virtual ~Shown() = default;
};
struct Panel : Component, Shown {};

template <class T>
std::vector<std::string> Owners(bool includeInactive = false) {
  std::vector<std::string> out;
  // T may be an interface such as Shown, which has no name(), so the cast crosses over to the
  // Component side of the same object. The result is used unchecked: whatever is found must be a
  // Component.
  for (T* t : FindObjectsOfType<T>(includeInactive)) out.push_back(dynamic_cast<Component*>(t)->name());
  return out;
}

GameObject* With(const std::string& name) { return GameObject::Create(name); }
}  // namespace

TEST_F(FindByType, FollowsComponentsAsTheyComeAndGoInCreationOrder) {
  With("A")->AddComponent<Counter>();
  With("B")->AddComponent<Other>();
  Counter* c = With("C")->AddComponent<Counter>();
  EXPECT_EQ(Owners<Counter>(), (std::vector<std::string>{"A", "C"}));

  With("D")->AddComponent<SpecialCounter>();  // joins after the first look, as a Counter too
  EXPECT_EQ(Owners<Counter>(), (std::vector<std::string>{"A", "C", "D"}));
  EXPECT_EQ(Owners<SpecialCounter>(), (std::vector<std::string>{"D"}));

  Destroy(c);
  Frames(1);
  With("E")->AddComponent<Counter>();  // may take the freed one's memory: listed once
  EXPECT_EQ(Owners<Counter>(), (std::vector<std::string>{"A", "D", "E"}));
  EXPECT_EQ(FindObjectOfType<Counter>()->name(), "A");

  // An inactive owner drops out of the default search but keeps its place, so A comes first again
  // when inactive ones are included.
  GameObject::Find("A")->SetActive(false);
  EXPECT_EQ(Owners<Counter>(), (std::vector<std::string>{"D", "E"}));
  EXPECT_EQ(Owners<Counter>(true), (std::vector<std::string>{"A", "D", "E"}));
  // D holds a SpecialCounter, so its removal has to show in the lists of both the derived and the
  // base type.
  Destroy(GameObject::Find("D"));
  Frames(1);
  EXPECT_EQ(Owners<SpecialCounter>(), std::vector<std::string>{});
  EXPECT_EQ(Owners<Counter>(true), (std::vector<std::string>{"A", "E"}));
}

TEST_F(FindByType, CopiesAndInterfacesCountPrefabsDoNot) {
  // The template holds a Panel too, yet the search stays empty until a copy is made. The copy is
  // told apart by the "(Clone)" added to its name.
  GameObject* prefab = GameObject::CreatePrefab("Template");
  prefab->AddComponent<Panel>();
  EXPECT_EQ(Owners<Shown>(), std::vector<std::string>{});
  Instantiate(*prefab);
  With("Plain")->AddComponent<Panel>();
  EXPECT_EQ(Owners<Shown>(), (std::vector<std::string>{"Template(Clone)", "Plain"}));
  EXPECT_EQ(Owners<Panel>(), (std::vector<std::string>{"Template(Clone)", "Plain"}));
}
