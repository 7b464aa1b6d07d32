/*
 * Checks the dialog that asks before the game is left: what opens and closes it, what it does to
 * the time scale, and how it survives scene loads. Opening stops time and keeps the scale it
 * found; closing gives that scale back. The flags exitcall and closepanel make repeated requests
 * harmless, which the tests show by sending each request twice. Build must run before the other
 * helpers, since they use the dialog it adds.
 */
#include "game/startup/exit.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/panel_tween.hpp"
#include "engine/ui/ui_pointer.hpp"
#include "game/scenes/menu_parts.hpp"
#include "tests/menu/menu_run.hpp"

namespace {

class ExitDialog : public menu_test::MenuRun {
 protected:
  void Build() {
    game::menu_parts::AddExitDialog();
    Frames(1);
    dialog = engine::FindObjectOfType<game::exit>();
  }
  engine::PanelTween& Panel() const { return *Named("ExitPanel")->GetComponent<engine::PanelTween>(); }
  void Back() {
    engine::Input::QueueKeyPress(engine::KeyCode::Escape);
    // The key press is queued, not handled at once, so frames must run before its effect can be
    // checked.
    Frames(2);
  }

  game::exit* dialog = nullptr;
};

TEST_F(ExitDialog, TheTwoFlagsAbsorbRepeatedRequests) {
  Build();
  // Closing a panel that was never opened changes nothing.
  engine::Time::timeScale = 0.5f;
  dialog->exitclose();
  Wait(0.5);
  EXPECT_TRUE(Panel().isClosed());
  // 0.5 is neither paused nor normal speed, so a wrong reset to 0 or to 1 would both show.
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.5f);

  Back();
  EXPECT_TRUE(dialog->exitcall);
  EXPECT_FALSE(dialog->closepanel);
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  // The scale is already 0 here. If this second request stored it again, the 0.5 would be lost and
  // the close below would leave the game paused.
  Back();
  dialog->Exit();
  Wait(0.5);
  EXPECT_TRUE(Panel().isOpen()) << "further requests while open change nothing";

  Click("exitclose");
  EXPECT_FALSE(dialog->exitcall);
  EXPECT_TRUE(dialog->closepanel);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.5f) << "the time scale it found";
  engine::Time::timeScale = 0.5f;
  dialog->exitclose();
  Wait(0.5);
  EXPECT_TRUE(Panel().isClosed()) << "closing twice does not reopen it";
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.5f);

  Back();
  Wait(0.5);
  EXPECT_TRUE(Panel().isOpen()) << "open again after a close";
}

TEST_F(ExitDialog, ClosingGivesBackTheTimeScaleItFoundAndQuitEndsTheGame) {
  Build();
  for (float held : {0.0f, 1.0f}) {  // a paused level stays paused, a running one runs on
    engine::Time::timeScale = held;
    Back();
    Wait(0.5);
    Click("exitclose");
    Wait(0.5);
    EXPECT_EQ(engine::Time::timeScale, held);
  }
  Back();
  Wait(0.5);
  Click("Quit");
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(ExitDialog, WhileOpenItDimsAndTakesEveryPressOnTheScreen) {
  Build();
  Back();
  Wait(0.5);
  // The points lie near two opposite corners and near one edge, away from the middle, so it is the
  // cover that must take the press and not the panel.
  for (const engine::Vector2 point : {engine::Vector2{0.02f, 0.02f}, {0.97f, 0.95f}, {0.5f, 0.9f}}) {
    const auto target = engine::TargetAt(point);
    ASSERT_NE(target.object, nullptr);
    EXPECT_EQ(target.object->name, "ExitCover");
  }
  Click("exitclose");
  Wait(0.5);
  EXPECT_FALSE(Active("ExitCover"));
}

TEST_F(ExitDialog, TheBackKeyWaitsWhileTheConsentQuestionIsOpen) {
  // The consent question also holds time at 0 while it is open, so the exit dialog must neither
  // open over it nor set time running.
  game::menu_parts::AddConsentGate();
  Build();
  ASSERT_TRUE(Active("dialog"));
  ASSERT_EQ(engine::Time::timeScale, 0.0f);
  Back();
  Wait(0.5);
  EXPECT_FALSE(dialog->exitcall);
  EXPECT_TRUE(Panel().isClosed());
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  Click("No");
  Back();
  EXPECT_TRUE(dialog->exitcall) << "answered: the back key opens the dialog again";
}

TEST_F(ExitDialog, OneCopySurvivesEverySceneLoadAndLaterCopiesDestroyThemselves) {
  // Every load of this scene adds another dialog, which must give way to the one that is already
  // there.
  engine().RegisterScene("Level", [](engine::Scene&) { game::menu_parts::AddExitDialog(); });
  Build();
  engine::GameObject* first = game::exit::instanc.get();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(engine().LoadSceneNow("Level"));
    // The new copy needs frames to remove itself before the dialogs are counted.
    Frames(2);
  }
  EXPECT_EQ(engine::FindObjectsOfType<game::exit>(true).size(), 1u);
  EXPECT_EQ(game::exit::instanc.get(), first);
  Back();
  Wait(0.5);
  EXPECT_TRUE(Panel().isOpen()) << "the back key works in the level";
}

}  // namespace
