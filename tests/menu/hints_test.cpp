/*
 * Checks the hints of a loading overlay. One run of ShowHints waits 3 s of real time and then
 * shows the next hint of a linear list, with hintsIndex remembering the place between runs. The
 * tests start runs by hand through Pass, or through HintStarter by switching the overlay on.
 */
#include <string>

#include "engine/ui/text.hpp"
#include "game/startup/hint_loading.hpp"
#include "game/startup/hint_starter.hpp"
#include "tests/menu/menu_run.hpp"

namespace {

using engine::GameObject;

class Hints : public menu_test::MenuRun {
 protected:
  game::hintLoading* Build(std::vector<std::string> hints, bool linear) {
    GameObject* overlay = GameObject::Create("Overlay");
    auto* component = overlay->AddComponent<game::hintLoading>();
    GameObject* label = GameObject::Create("HintText", overlay);
    text = label->AddComponent<engine::Text>();
    // A marker that is not in any list of hints, so a test can tell that nothing was shown.
    text->text = "none";
    component->hint_text = label;
    component->hints = std::move(hints);
    component->isLinear = linear;
    // -1 stands before the first hint, so the first pass moves to index 0.
    component->hintsIndex = -1;
    return component;
  }
  void Pass(game::hintLoading& h) {
    h.StartCoroutine(h.ShowHints());
    // Just past the 3 s wait, so the hint of this pass is up and that of a following pass is not.
    Wait(3.05);
  }

  engine::Text* text = nullptr;
};

TEST_F(Hints, ALinearListShowsEachHintThenWrapsToMinusOne) {
  game::hintLoading* h = Build({"one", "two", "three"}, true);
  for (const char* expected : {"one", "two", "three"}) {
    Pass(*h);
    EXPECT_EQ(text->text, expected);
  }
  // The index goes 0, 1, 2 in the loop above. This pass runs off the end, sets it to -1 and leaves
  // the text alone.
  Pass(*h);
  EXPECT_EQ(text->text, "three") << "the pass past the end shows nothing";
  EXPECT_EQ(h->hintsIndex, -1);
  Pass(*h);
  EXPECT_EQ(text->text, "one") << "and the next pass starts again at the first hint";
}

TEST_F(Hints, EachShowingOfAnOverlayShowsTheNextHint) {
  // A loading overlay is up for 4 s: one whole pass, and a second one cut short by the close.
  game::hintLoading* h = Build({"one", "two", "three"}, true);
  GameObject& overlay = h->gameObject();
  overlay.SetActive(false);
  overlay.AddComponent<game::HintStarter>()->hints = h;
  for (const char* expected : {"one", "two", "three"}) {
    overlay.SetActive(true);
    // The first pass ends at 3 s and the second is cut off 1 s in. The cut pass must not use up a
    // hint, or the second showing would skip "two".
    Wait(4);
    overlay.SetActive(false);
    EXPECT_EQ(text->text, expected);
    Wait(1);
  }
}

TEST_F(Hints, AHintShowsAfterThreeSecondsOfRealTimeWhilePaused) {
  game::hintLoading* h = Build({"paused"}, true);
  engine::Time::timeScale = 0;
  h->StartCoroutine(h->ShowHints());
  // With the time scale at 0 a wait in game time would never end, so the change between 2.9 s and
  // 3.1 s shows that real time is used.
  Wait(2.9);
  EXPECT_EQ(text->text, "none");
  Wait(0.2);
  EXPECT_EQ(text->text, "paused");
}

TEST_F(Hints, AnEmptyRandomListShowsNothing) {
  // With no hints there is nothing to pick from, so the pass must leave both the text and the
  // index as they were.
  game::hintLoading* h = Build({}, false);
  Pass(*h);
  EXPECT_EQ(text->text, "none");
  EXPECT_EQ(h->hintsIndex, -1);
}

}  // namespace
