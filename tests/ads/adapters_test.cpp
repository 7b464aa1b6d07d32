// The four network adapters: start-up with consent, what each network does when asked, and the
// log lines they leave.
#include "engine/ui/text.hpp"
#include "game/ads/build_settings.hpp"
#include "tests/ads/ads_run.hpp"

using namespace ads_test;
using engine::Time;

namespace {

// The tests share one pattern: Table sets the networks for a scene, manager() is asked for an ad,
// FinishAd ends it, and the shows recorded by net() or the log lines are compared. Wait lets loads
// and timers come due between these steps.
class Adapters : public AdsRun {
 protected:
  // The manager's show calls take the scene as an int, hence the casts.
  static constexpr int kAt = static_cast<int>(P::AdScene::Complete);
  static constexpr int kRewarded = static_cast<int>(P::AdScene::Rewarded);

  // The AdMob interstitial is made on the first attempt; this one shows it once loaded.
  void ShowAdmobInterstitialAfterLazyLoad() {
    Table({{P::AdScene::Complete, InterstitialRow({I::Admob}, I::None)}});
    // With no fallback in the row, this call shows nothing and only sets off the load, so callers
    // can count exactly one show for the whole helper.
    manager().ShowInterstitial(kAt);
    Wait(1);
    manager().ShowInterstitial(kAt);
    FinishAd();
  }
};

// Runs a refusal and then a consent, each with one AdMob interstitial and one IronSource rewarded
// video. The AdMob extras are compared as whole maps: a refusal sends npa and no color_bg, a
// consent the reverse.
TEST_F(Adapters, ConsentReachesEveryAdmobRequestAndIronSource) {
  struct Case {
    bool consent;
    std::map<std::string, std::string> admobExtras;
    std::string ironSourceConsent;
  };
  for (const Case& c : {Case{false, {{"npa", "1"}}, "false"}, Case{true, {{"color_bg", "9B30FF"}}, "true"}}) {
    SCOPED_TRACE(c.consent);
    StartNetworksWithConsent(c.consent);
    EXPECT_TRUE(Logged(std::string("FromAds") + (c.consent ? "True" : "False")));
    EXPECT_EQ(game::AdsManager::userConsent, c.consent);
    ShowAdmobInterstitialAfterLazyLoad();
    Table({{P::AdScene::Rewarded, RewardedRow({R::Ironsource}, R::None)}});
    ASSERT_TRUE(manager().ShowRewardedVideo(kRewarded));
    FinishAd();
    // Two shows are expected in the second pass as well, so each start has to begin with an empty
    // record.
    ASSERT_EQ(net().Shows().size(), 2u);
    EXPECT_EQ(net().Shows()[0].extras, c.admobExtras);
    EXPECT_EQ(net().Shows()[1].extras.at("consent"), c.ironSourceConsent);
  }
}

TEST_F(Adapters, AChangeOfConsentTakesEffectAtTheNextRequest) {
  StartNetworksWithConsent(false);
  // No interstitial has been requested yet, so the first request must already carry the new
  // answer; the exact map comparison below also proves that npa is gone.
  manager().Initialize(true);
  ShowAdmobInterstitialAfterLazyLoad();
  ASSERT_EQ(net().Shows().size(), 1u);
  EXPECT_EQ(net().Shows()[0].extras, (std::map<std::string, std::string>{{"color_bg", "9B30FF"}}));
}

TEST_F(Adapters, TheFirstAdmobInterstitialIsCreatedByTheFirstAttemptWhichFallsBack) {
  StartNetworksWithConsent(true);
  Wait(1);
  Table({{P::AdScene::Complete, InterstitialRow({I::Admob}, I::Orvane)}});
  EXPECT_FALSE(manager().holdsAdmobInterstitial());
  // AdMob has nothing to show yet, so this call creates its interstitial and Orvane fills in.
  // After the load the same row shows AdMob, which gives the expected order.
  manager().ShowInterstitial(kAt);
  EXPECT_TRUE(manager().holdsAdmobInterstitial());
  FinishAd();
  Wait(1);
  manager().ShowInterstitial(kAt);
  FinishAd();
  EXPECT_EQ(Shown(), (std::vector<std::pair<Network, AdKind>>{{Network::Orvane, AdKind::Interstitial},
                                                              {Network::AdMob, AdKind::Interstitial}}));
}

// The waits bracket each due time: no load at 4.9 s and one at 5.1 s, then still one at 2.8 s
// after the ad and two at 3.1 s. A load that comes too early or too late fails on one side.
TEST_F(Adapters, IronSourceLoadsFiveSecondsAfterStartAndThreeSecondsAfterEachShow) {
  StartNetworksWithConsent(true);
  Table({{P::AdScene::Complete, InterstitialRow({I::Ironsource}, I::None)}});
  const std::string load = "Ironsource load hogya h  ";
  Wait(4.9);
  EXPECT_EQ(LogCount(load), 0);
  Wait(0.2);
  EXPECT_EQ(LogCount(load), 1);
  Wait(1);
  manager().ShowInterstitial(kAt);
  EXPECT_TRUE(Logged("Ironsource ka ads aagya h "));
  FinishAd();
  Wait(2.8);
  EXPECT_EQ(LogCount(load), 1);
  Wait(0.3);
  EXPECT_EQ(LogCount(load), 2);
  EXPECT_EQ(Shown(), (std::vector<std::pair<Network, AdKind>>{{Network::IronSource, AdKind::Interstitial}}));
}

TEST_F(Adapters, RepeatedStartsHandOneIronSourceRewardToTheCallbackOnce) {
  StartNetworksWithConsent(true);
  // Two more starts, with different answers, must not multiply the reward: one finished video
  // gives one log line.
  manager().Initialize(true);
  manager().Initialize(false);
  Wait(1);
  Table({{P::AdScene::Rewarded, RewardedRow({R::Ironsource}, R::None)}});
  ASSERT_TRUE(manager().ShowRewardedVideo(kRewarded));
  FinishAd();
  EXPECT_EQ(LogCount("Reward Given"), 1);
}

TEST_F(Adapters, OrvaneResultsAreLoggedAndOnlyAFinishedVideoCompletes) {
  struct Case {
    engine::ads::RewardedOutcome outcome;
    std::string line;
    int completions;
  };
  using O = engine::ads::RewardedOutcome;
  for (const Case& c : {Case{O::Finished, "Ad Finished. Rewarding player...", 1}, Case{O::Skipped, "Ad Skipped", 0},
                        Case{O::Failed, "Ad failed", 0}}) {
    SCOPED_TRACE(c.line);
    // Each case needs a fresh log as well as fresh networks: the skipped video expects 0 rewards
    // right after the finished one logged 1.
    StartNetworksWithConsent(true);
    net().settings(Network::Orvane).rewardedOutcome = c.outcome;
    Wait(1);
    Table({{P::AdScene::Rewarded, RewardedRow({R::Orvane}, R::None)}});
    EXPECT_TRUE(manager().ShowRewardedVideo(kRewarded));  // true before the outcome is known
    EXPECT_TRUE(Logged("rewardedvideo"));
    // Checked while the video is still up: the request is logged at once, the outcome only when
    // the video ends.
    EXPECT_FALSE(Logged(c.line));
    FinishAd();
    EXPECT_EQ(LogCount(c.line), 1);
    EXPECT_EQ(LogCount("Reward Given"), c.completions);
  }
}

TEST_F(Adapters, AdmobRewardedVideoReportsEachEventAndCompletesOnItsReward) {
  StartNetworksWithConsent(true);
  // The amount comes back in the text of the rewarded event, "for 5 coins".
  net().settings(Network::AdMob).rewardAmount = 5;
  Table({{P::AdScene::Rewarded, RewardedRow({R::Admob}, R::None)}});
  EXPECT_FALSE(manager().ShowRewardedVideo(kRewarded));  // loads the first one
  Wait(1);
  EXPECT_TRUE(manager().ShowRewardedVideo(kRewarded));
  FinishAd();
  const std::vector<std::string> expected = {"HandleRewardBasedVideoLoaded event received",
                                             "HandleRewardBasedVideoOpened event received",
                                             "HandleRewardBasedVideoStarted event received",
                                             "Reward Given",
                                             "HandleRewardBasedVideoRewarded event received for 5 coins",
                                             "HandleRewardBasedVideoClosed event received"};
  // Unrelated lines are filtered out, and the rest must match in order: the completion callback
  // runs before the rewarded event is logged, and the closed event comes last.
  std::vector<std::string> seen;
  for (const auto& line : engine::Debug::Lines())
    if (line.starts_with("HandleRewardBasedVideo") || line == "Reward Given") seen.push_back(line);
  EXPECT_EQ(seen, expected);
}

TEST_F(Adapters, AppLovinEventTextsAreLoggedAndNeverComplete) {
  struct Case {
    std::string ev;
    std::vector<std::string> lines;
  };
  // Each text is echoed to the log, and some add a second line. An approved reward adds "Rewarded
  // 10 coins" only with a numeric amount and a third part, so "ten" and the text cut off after 10
  // leave just the echo.
  const std::vector<Case> cases = {
      {"REWARDAPPROVEDINFO|10|coins", {"REWARDAPPROVEDINFO|10|coins", "Rewarded 10 coins"}},
      {"DISPLAYEDINTER", {"DISPLAYEDINTER", "Inter_ApplovinShow"}},
      {"VIDEOBEGAN", {"VIDEOBEGAN", "Inter_ApplovinShow"}},
      {"LOADED", {"LOADED"}},
      {"LOADFAILED", {"LOADFAILED"}},
      {"REWARDREJECTED", {"REWARDREJECTED"}},
      {"REWARDAPPROVEDINFO|ten|coins", {"REWARDAPPROVEDINFO|ten|coins"}},
      {"REWARDAPPROVEDINFO|10", {"REWARDAPPROVEDINFO|10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ev);
    // With the log emptied, the comparison covers everything the event caused, so a stray "Reward
    // Given" would fail it.
    engine::Debug::Clear();
    net().SendAppLovinEvent(c.ev);
    Frames(1);
    EXPECT_EQ(engine::Debug::Lines(), c.lines);
  }
}

TEST_F(Adapters, TheCompletionCallbackLabelsDebugTextWhenThereIsOne) {
  auto* label = engine::GameObject::Find("DebugText")->GetComponent<engine::Text>();
  manager().RewardedAdCompletedCallback();
  EXPECT_EQ(label->text, "Reward Given");
  engine::Destroy(&label->gameObject());
  // Destroy takes effect at the end of the frame, so a frame has to pass before the label is
  // really gone.
  Frames(1);
  manager().RewardedAdCompletedCallback();
  // Both calls are logged: a missing label does not stop the callback.
  EXPECT_EQ(LogCount("Reward Given"), 2);
}

TEST_F(Adapters, AFullScreenAdHoldsTheGameUntilItEnds) {
  StartNetworksWithConsent(true);
  Wait(1);
  Table({{P::AdScene::Complete, InterstitialRow({I::Orvane}, I::None)}});
  net().settings(Network::Orvane).showDuration = 3;
  manager().ShowInterstitial(kAt);
  // Game time is noted with the ad already up. It must be unchanged 2.9 s into the 3 s ad; at 3.1
  // s the game is back in front, and one more frame moves the time on.
  const double gameTime = Time::time;
  Wait(2.9);
  EXPECT_TRUE(engine().inBackground());
  EXPECT_EQ(Time::time, gameTime);
  Wait(0.2);
  EXPECT_FALSE(engine().inBackground());
  Frames(1);
  EXPECT_GT(Time::time, gameTime);
}

TEST_F(Adapters, IdsAndKeysNeverReachTheLog) {
  StartNetworksWithConsent(true);
  // Long enough to include the IronSource load, which comes 5 s after the start, so its log lines
  // are searched too.
  Wait(6);
  // Every placement is asked for both full-screen kinds and both banner sizes, to draw log lines
  // from as many paths as possible.
  for (int placement = 0; placement < game::kPlacementCount; ++placement) {
    manager().ShowInterstitial(placement);
    FinishAd();
    manager().ShowRewardedVideo(placement);
    FinishAd();
    manager().ShowBanner(placement);
    manager().ShowBigBanner(placement);
    Wait(1);
  }
  manager().LoadInterstitialButtonClicked();
  manager().ShowInterstitialButtonClicked();
  // Without a single show the search below would prove little.
  EXPECT_FALSE(net().Shows().empty());
  const auto& s = game::CurrentBuildSettings();
  for (const std::string& secret :
       {s.AdmobAppId, s.AdmobInterstitialId, s.AdmobBannerId, s.AdmobBigBannerId, s.AdmobRewardedVideoId, s.OrvaneAdsId,
        s.IronSourceappKey, s.AppLovin_SDK_KEY, s.IronSourceUserId}) {
    // An empty text is found at position 0 of any line, so it would fail the search for the wrong
    // reason; this assertion stops the test with the real cause.
    ASSERT_FALSE(secret.empty());
    for (const auto& line : engine::Debug::Lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }
}

}  // namespace
