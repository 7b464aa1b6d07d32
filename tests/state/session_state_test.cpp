/*
 * Checks that one call to ResetSessionState puts class-wide session values back to their defaults
 * and runs the resets registered by other code. The first test moves values in several session
 * structs away from their defaults, some through references as game classes hold them, then resets
 * and compares. The second covers registered callbacks, which are keyed by an owner name.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "game/state/session_state.hpp"
#include "game/state/session_values.hpp"
#include "tests/support/fresh_run.hpp"

using namespace game;

namespace {

// How the game's classes expose their class-wide values: static references into the session.
struct Owner {
  // The reference binds once to the session's field, so a reset has to assign into the existing
  // object; a value put in new storage would not be seen through it.
  static inline int& CurrentCar_active = session::gameManagerScript.CurrentCar_active;
  static inline bool& tut = session::uiController.tut;
};

using SessionState = testing_support::FreshRun;

}  // namespace

TEST_F(SessionState, ResetRestoresEveryClassWideValue) {
  engine::GameObject* dialog = engine::GameObject::Create("exit");
  Owner::CurrentCar_active = 3;
  Owner::tut = false;
  session::gameManagerScript.checkpointpostion = {1, 2, 3};
  session::gameManagerScript.checkpointactive = true;
  session::gameManagerScript.checkpointname = "Checkpoint2";
  session::mmController = {true, true, true, 7, {}};
  session::adsManager.userConsent = true;
  session::scManager.ShowRateUs = false;
  session::exitDialog.instanc = dialog;

  ResetSessionState();

  EXPECT_EQ(Owner::CurrentCar_active, 0);
  EXPECT_TRUE(Owner::tut);
  EXPECT_EQ(session::gameManagerScript.checkpointpostion, engine::Vector3(0, 0, 0));
  EXPECT_FALSE(session::gameManagerScript.checkpointactive);
  EXPECT_FALSE(session::gameManagerScript.checkpointname.has_value());
  EXPECT_FALSE(session::mmController.DirectLS);
  EXPECT_FALSE(session::mmController.DirectLs_new);
  EXPECT_FALSE(session::mmController.isSecondLoad);
  EXPECT_EQ(session::mmController.currentLevel, 0);
  EXPECT_FALSE(session::adsManager.userConsent);
  EXPECT_TRUE(session::scManager.ShowRateUs);
  EXPECT_FALSE(session::exitDialog.instanc) << "the instance is forgotten though its object still exists";
  EXPECT_TRUE(engine::GameObject::Find("exit"));
}

TEST_F(SessionState, RegisteredResetsRunOnEveryResetAndReplaceByOwner) {
  std::vector<std::string> ran;
  RegisterSessionReset("test owner", [&] { ran.push_back("first"); });
  RegisterSessionReset("test owner", [&] { ran.push_back("second"); });
  ResetSessionState();
  ResetSessionState();
  // Two resets give two entries, and "first" is absent because the second registration under the
  // same owner took its place.
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "second"}));
  // The registered callback holds the local `ran` by reference; swapping in an empty one keeps a
  // later reset from writing to a destroyed vector.
  RegisterSessionReset("test owner", [] {});
}
