/*
 * Checks that a parent's list of children stays in order and without gaps while children are
 * destroyed, moved out, reordered and added. Destroy only takes effect at the end of a frame, so
 * the tests step one before they compare names. The list is read from outside by index and, in the
 * last test, from a hook that runs while the siblings are being freed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {
using Children = testing_support::FreshRun;

std::vector<std::string> Names(const GameObject& parent) {
  std::vector<std::string> out;
  for (int i = 0; i < parent.transform.childCount(); ++i) out.push_back(parent.transform.GetChild(i).gameObject().name);
  return out;
}

// Reads its parent's children while it and its siblings are being destroyed.
struct SiblingReader : Component {
  // Belongs to the test and must be set before the object is destroyed, because OnDestroy writes
  // through it unchecked.
  std::vector<std::string>* seen = nullptr;
  void OnDestroy() override {
    for (const auto& child : gameObject().parent()->children()) seen->push_back(child->name);
  }
};
}  // namespace

TEST_F(Children, RemovedChildrenLeaveTheOthersInOrder) {
  GameObject* parent = GameObject::Create("Parent");
  std::vector<GameObject*> c;
  for (const char* name : {"C0", "C1", "C2", "C3", "C4", "C5", "C6", "C7"})
    c.push_back(GameObject::Create(name, parent));
  // Takes out a single child, two neighbours and the last one, so later children shift by
  // different amounts: C6 goes from index 6 to 3.
  for (int i : {1, 4, 5, 7}) Destroy(c[static_cast<std::size_t>(i)]);
  Frames(1);
  EXPECT_EQ(Names(*parent), (std::vector<std::string>{"C0", "C2", "C3", "C6"}));
  EXPECT_EQ(parent->transform.Find("C6"), &c[6]->transform);

  // Moving out, to the end and in again after removals keeps every position right.
  c[2]->transform.SetParent(nullptr);
  // With C2 out the order is C0, C3, C6. Moving C0 last gives C3, C6, C0, and C8 then joins behind
  // it.
  c[0]->transform.SetAsLastSibling();
  GameObject* late = GameObject::Create("C8", parent);
  EXPECT_EQ(Names(*parent), (std::vector<std::string>{"C3", "C6", "C0", "C8"}));
  Destroy(c[6]);
  Frames(1);
  EXPECT_EQ(Names(*parent), (std::vector<std::string>{"C3", "C0", "C8"}));
  late->transform.SetParent(&c[3]->transform);
  Destroy(c[3]);
  Handle<GameObject> gone(late);
  Frames(1);
  EXPECT_FALSE(gone) << "a child goes with the parent it was moved to";
  EXPECT_EQ(Names(*parent), (std::vector<std::string>{"C0"}));
  EXPECT_EQ(GameObject::Find("C2"), c[2]) << "the one moved out is a root now";
}

TEST_F(Children, AllChildrenDestroyedInOneFrameWhileOneReadsItsSiblings) {
  GameObject* parent = GameObject::Create("Parent");
  std::vector<std::string> seen;
  for (const std::string name : {"C0", "C1", "C2", "C3"}) {
    GameObject* child = GameObject::Create(name, parent);
    // C2 sits in the middle, so its hook runs after two siblings are freed and before the last. It
    // still finds itself in the list.
    if (name == "C2") child->AddComponent<SiblingReader>()->seen = &seen;
    Destroy(child);
  }
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"C2", "C3"})) << "the ones freed before it are gone, no empty slot shows";
  EXPECT_EQ(parent->transform.childCount(), 0);
  GameObject::Create("Next", parent);
  EXPECT_EQ(Names(*parent), (std::vector<std::string>{"Next"}));
}
