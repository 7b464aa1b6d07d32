// The frame runs components class by class in stretches of one class; these check that the
// order stays the creation order across classes while components come, go and switch off.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {
std::vector<std::string> g_updates;

struct Ant : Component {
  std::string id;
  Component* switchOff = nullptr;  // disabled from this one's Update, in the same frame
  bool addAnt = false;             // adds another Ant to its object from its Update, once
  void Update() override {
    g_updates.push_back(id);
    if (switchOff) std::exchange(switchOff, nullptr)->SetEnabled(false);
    if (std::exchange(addAnt, false)) gameObject().AddComponent<Ant>()->id = id + "+";
  }
};

struct Bee : Component {
  std::string id;
  void Update() override { g_updates.push_back(id); }
};

class Hidden : public Component {  // its Update out of the engine's sight
 public:
  std::string id;

 private:
  void Update() override { g_updates.push_back(id); }
};

template <class T>
T* Make(const std::string& id) {
  T* c = GameObject::Create(id)->AddComponent<T>();
  c->id = id;
  return c;
}

class UpdateOrder : public testing_support::FreshRun {
 protected:
  std::vector<std::string> Frame() {
    g_updates.clear();
    Frames(1);
    return g_updates;
  }
};
}  // namespace

TEST_F(UpdateOrder, StaysCreationOrderAcrossClassesAsComponentsComeAndGo) {
  Ant* a1 = Make<Ant>("a1");
  Bee* b1 = Make<Bee>("b1");
  Ant* a2 = Make<Ant>("a2");
  Ant* a3 = Make<Ant>("a3");
  Make<Hidden>("h1");
  Make<Ant>("a4");
  using Calls = std::vector<std::string>;
  EXPECT_EQ(Frame(), (Calls{"a1", "b1", "a2", "a3", "h1", "a4"}));

  // b1 goes at the end of the frame: a1 and a2, a3 become neighbours of one class.
  Destroy(b1);
  EXPECT_EQ(Frame(), (Calls{"a1", "b1", "a2", "a3", "h1", "a4"}));
  EXPECT_EQ(Frame(), (Calls{"a1", "a2", "a3", "h1", "a4"}));

  // Switched off by an earlier one of its own class, in the same frame: skipped at once.
  a1->switchOff = a2;
  EXPECT_EQ(Frame(), (Calls{"a1", "a3", "h1", "a4"}));
  a2->SetEnabled(true);

  // One added during the frame (beside one of its class) first updates in the next frame, last.
  a3->addAnt = true;
  EXPECT_EQ(Frame(), (Calls{"a1", "a2", "a3", "h1", "a4"}));
  EXPECT_EQ(Frame(), (Calls{"a1", "a2", "a3", "h1", "a4", "a3+"}));

  // Copies join at the end, in the order of the copied tree's components.
  Instantiate(a1->gameObject());
  EXPECT_EQ(Frame(), (Calls{"a1", "a2", "a3", "h1", "a4", "a3+", "a1"}));
}
