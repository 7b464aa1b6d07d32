// The consent gate across program starts: what each answer stores and what the next start does.
#include <functional>
#include <optional>

#include "engine/services/application.hpp"
#include "game/ads/build_settings.hpp"
#include "tests/ads/ads_run.hpp"

using namespace ads_test;
using engine::SettingsStore;
using engine::Time;

namespace {

// Answers the consent dialog in different ways and checks the stored settings, the time scale and
// whether the networks start, both at once and after restarts. The stored keys showConsent and
// setConsent carry an answer from one start to the next. StartedWith reads the log to learn which
// consent the networks got, so the log has to be cleared before a case that depends on an empty
// one.
class Consent : public AdsRun {
 protected:
  bool DialogShown() { return engine::GameObject::Find("dialog") != nullptr; }
  bool NetworksStarted() { return net().Started(Network::IronSource) || net().Started(Network::Orvane); }
  // The consent the networks were started with at this start, if they were.
  std::optional<bool> StartedWith() {
    // Searches from the newest line back, because one run can start the networks twice: after Yes,
    // reopening and Decline, the log holds both lines and the later one counts. No such line gives
    // nullopt, which differs from a start with consent false.
    const auto& lines = engine::Debug::Lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if (*it == "FromAdsTrue" || *it == "FromAdsFalse") return *it == "FromAdsTrue";
    return std::nullopt;
  }
};

TEST_F(Consent, FirstStartShowsTheDialogAtTimeScaleZeroAndStartsNoNetwork) {
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_FALSE(NetworksStarted());
  EXPECT_TRUE(Logged("Initailizing start called..."));
  manager().ShowInterstitial(static_cast<int>(P::AdScene::Loading2));  // nothing is ready
  EXPECT_FALSE(manager().ShowRewardedVideo(static_cast<int>(P::AdScene::Rewarded)));
  // Game time stands still while the dialog is up, but Wait still runs frames, so a delayed ad
  // would have had time to appear.
  Wait(1);
  EXPECT_TRUE(net().Shows().empty());
}

// An empty startedNow or startedNextStart means that the networks didn't start at all; false means
// that they started without consent.
struct AnswerCase {
  const char* name;
  std::vector<const char*> clicks;  // on the dialog at first start ("ShowConsentDialog" reopens it)
  std::optional<bool> startedNow;   // the networks after the clicks, in this run
  float timeScaleNow;
  int showConsent, setConsent;  // stored afterwards
  bool dialogNextStart;
  std::optional<bool> startedNextStart;
};

// Decline at first start keeps showConsent at 0, so the dialog returns. Leaving by the privacy
// policy stores 1 and 0, so the next start skips the dialog and starts the networks without
// consent. After Yes, a later Decline turns setConsent from 1 to 0 but leaves showConsent at 1.
TEST_F(Consent, EachAnswerStoresItsStateAndDecidesTheNextStart) {
  const std::vector<AnswerCase> cases = {
      {"Yes", {"Yes"}, true, 1, 1, 1, false, true},
      {"No", {"No"}, false, 1, 1, 0, false, false},
      {"Decline", {"Decline"}, false, 1, 0, 0, true, std::nullopt},
      {"privacy policy, then leave", {"openPrivacyPolicy"}, std::nullopt, 0, 1, 0, false, false},
      {"Yes, reopened, Decline", {"Yes", "ShowConsentDialog", "Decline"}, false, 1, 1, 0, false, false},
      {"Yes after reading the policy", {"openPrivacyPolicy", "Yes"}, true, 1, 1, 1, false, true},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the answers stored by the previous case; without it only the first case would meet the
    // dialog.
    FreshInstall();
    engine::Debug::Clear();
    auto* gate = engine::GameObject::Find("ConsentScript")->GetComponent<game::ConsentScript>();
    // Copying into a std::string makes the == below compare text rather than pointers.
    for (const std::string click : c.clicks) {
      if (click == "ShowConsentDialog")
        gate->ShowConsentDialog();
      else
        ASSERT_TRUE(Click(click));
    }
    EXPECT_EQ(StartedWith(), c.startedNow);
    EXPECT_EQ(Time::timeScale, c.timeScaleNow);
    EXPECT_EQ(SettingsStore::GetInt("showConsent"), c.showConsent);
    EXPECT_EQ(SettingsStore::GetInt("setConsent"), c.setConsent);
    // The second pass shows that a start doesn't itself change the stored answer.
    for (int start = 0; start < 2; ++start) {  // and every later start alike
      Restart();
      EXPECT_EQ(DialogShown(), c.dialogNextStart);
      EXPECT_EQ(Time::timeScale, c.dialogNextStart ? 0.0f : 1.0f);
      EXPECT_EQ(StartedWith(), c.startedNextStart);
      if (c.startedNextStart) {
        EXPECT_TRUE(Logged(*c.startedNextStart ? "Consent Given as True" : "Consent Given as False"));
      }
    }
  }
}

TEST_F(Consent, AnswersLogTheStoredAnswer) {
  ASSERT_TRUE(Click("No"));
  EXPECT_TRUE(Logged("Consent: No pressed Consent Given 0"));
  Restart();
  engine::GameObject::Find("ConsentScript")->GetComponent<game::ConsentScript>()->ShowConsentDialog();
  ASSERT_TRUE(Click("Yes"));
  EXPECT_TRUE(Logged("Consent: Yes pressed Consent Given 1"));
  // Yes stores 1 under showConsent, yet showConsent() is false: the stored value marks the
  // question as settled, while the method tells whether it still has to be asked.
  EXPECT_TRUE(game::ConsentScript::getuserconsent());
  EXPECT_FALSE(game::ConsentScript::showConsent());
}

TEST_F(Consent, ThePrivacyPolicyOpensWithTheDialogLeftUp) {
  ASSERT_TRUE(Click("openPrivacyPolicy"));
  EXPECT_EQ(engine::Application::OpenedUrls(), std::vector<std::string>{game::CurrentBuildSettings().PrivacyPolicy});
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_FALSE(NetworksStarted());
}

TEST_F(Consent, ComingFromAnotherSceneSkipsTheConsentStepOnce) {
  StoreThenRestart({{"Coming_From_OtherScene", 1}});
  EXPECT_FALSE(DialogShown());
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_FALSE(NetworksStarted());
  EXPECT_FALSE(Logged("Initailizing start called..."));
  // The start that uses the flag also resets it, so the next restart meets the dialog again, as no
  // answer has been stored.
  EXPECT_EQ(SettingsStore::GetInt("Coming_From_OtherScene"), 0);
  Restart();
  EXPECT_TRUE(DialogShown());

  // Also reset when the game quits with it set.
  SettingsStore::SetInt("Coming_From_OtherScene", 1);
  Restart();
  EXPECT_EQ(SettingsStore::GetInt("Coming_From_OtherScene"), 0);
}

}  // namespace
