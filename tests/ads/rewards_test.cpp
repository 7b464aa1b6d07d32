// A finished rewarded video grants what its request promised, once.
#include "game/ads/reward_grants.hpp"
#include "tests/ads/ads_run.hpp"

using namespace ads_test;
using engine::SettingsStore;
using game::RewardGrants;
using game::RewardKind;
using game::RewardRequest;

namespace {

class Rewards : public AdsRun {
 protected:
  void SetUp() override {
    AdsRun::SetUp();
    StartNetworksWithConsent(true);
    Wait(1);
  }
  static constexpr int kRewarded = static_cast<int>(P::AdScene::Rewarded);
  static constexpr RewardRequest kOneLevel{RewardKind::LevelUnlocked, game::kLevelUnlockReward};

  // One rewarded video from `network` for the level-unlock offer, played to its end.
  bool WatchLevelUnlockVideo(R network) {
    Table({{P::AdScene::Rewarded, RewardedRow({network}, R::None)}});
    const bool shown = manager().ShowRewardedVideo(kRewarded, kOneLevel);
    FinishAd();
    Wait(1);  // the network restocks
    return shown;
  }
  static int Levels() { return SettingsStore::GetInt("LevelsUnlocked", 1); }
};

TEST_F(Rewards, EachFinishedVideoGrantsOneLevelHoweverManyRewardEventsItSends) {
  net().settings(Network::IronSource).rewardEvents = 3;
  struct Case {
    R network;
    int rewardEvents;  // "Reward Given" lines the video leaves
  };
  int levels = 1;
  for (const Case& c : {Case{R::Ironsource, 3}, Case{R::Orvane, 1}, Case{R::Ironsource, 3}}) {
    const int before = LogCount("Reward Given");
    ASSERT_TRUE(WatchLevelUnlockVideo(c.network));
    EXPECT_EQ(LogCount("Reward Given") - before, c.rewardEvents);
    EXPECT_EQ(Levels(), ++levels);
  }
}

TEST_F(Rewards, VideosThatDoNotFinishOrPromiseNothingGrantNothing) {
  net().settings(Network::Orvane).rewardedOutcome = engine::ads::RewardedOutcome::Skipped;
  net().settings(Network::IronSource).rewardedOutcome = engine::ads::RewardedOutcome::Failed;
  EXPECT_TRUE(WatchLevelUnlockVideo(R::Orvane));
  EXPECT_TRUE(WatchLevelUnlockVideo(R::Ironsource));
  net().settings(Network::IronSource).rewardedOutcome = engine::ads::RewardedOutcome::Finished;
  Table({{P::AdScene::Rewarded, RewardedRow({R::Ironsource}, R::None)}});
  ASSERT_TRUE(manager().ShowRewardedVideo(kRewarded));  // an offer that promised nothing
  FinishAd();
  EXPECT_EQ(LogCount("Reward Given"), 1);
  EXPECT_FALSE(SettingsStore::HasKey("LevelsUnlocked"));
}

TEST_F(Rewards, TheLevelUnlockNeverGoesBeyondTheLastLevel) {
  for (const auto& [stored, after] : std::vector<std::pair<int, int>>{{3, 4}, {9, 10}, {10, 10}, {12, 12}}) {
    SettingsStore::SetInt("LevelsUnlocked", stored);
    ASSERT_TRUE(WatchLevelUnlockVideo(R::Orvane));
    EXPECT_EQ(Levels(), after) << "from " << stored;
  }
}

TEST_F(Rewards, AConnectedGrantServesItsKindWhileItsOwnerLives) {
  auto* owner = engine::GameObject::Create("Offer")->AddComponent<engine::Component>();
  std::vector<int> granted;
  RewardGrants::Connect(RewardKind::Time, *owner, [&](int seconds) { granted.push_back(seconds); });
  RewardGrants::Connect(RewardKind::LevelUnlocked, *owner, [&](int levels) { granted.push_back(-levels); });
  Table({{P::AdScene::Rewarded, RewardedRow({R::Orvane}, R::None)}});
  ASSERT_TRUE(manager().ShowRewardedVideo(kRewarded, {RewardKind::Time, game::kTimeRewardSeconds}));
  FinishAd();
  Wait(1);
  ASSERT_TRUE(WatchLevelUnlockVideo(R::Orvane));
  EXPECT_EQ(granted, (std::vector<int>{60, -1}));
  EXPECT_FALSE(SettingsStore::HasKey("LevelsUnlocked"));  // the connected grant took it

  // Once the owner is gone the level unlock falls back to the stored count; time has no taker.
  engine::Destroy(&owner->gameObject());
  Frames(1);
  ASSERT_TRUE(WatchLevelUnlockVideo(R::Orvane));
  EXPECT_EQ(Levels(), 2);
  Table({{P::AdScene::Rewarded, RewardedRow({R::Orvane}, R::None)}});
  ASSERT_TRUE(manager().ShowRewardedVideo(kRewarded, {RewardKind::Time, 60}));
  FinishAd();
  EXPECT_EQ(granted.size(), 2u);
  EXPECT_TRUE(Logged("Warning: Reward Time has no receiver in this scene"));
}

TEST_F(Rewards, ARequestThatShowedNothingLeavesTheLastVideosRewardSpent) {
  ASSERT_TRUE(WatchLevelUnlockVideo(R::Orvane));
  SetFill({Network::Orvane}, false);
  EXPECT_FALSE(WatchLevelUnlockVideo(R::Orvane));
  manager().RewardedAdCompletedCallback();  // a late reward event of the first video
  EXPECT_EQ(Levels(), 2);
}

TEST_F(Rewards, ARewardReportedAfterTheNextVideoStartedStillGoesToTheVideoThatEarnedIt) {
  auto* owner = engine::GameObject::Create("Offer")->AddComponent<engine::Component>();
  std::vector<int> granted;
  RewardGrants::Connect(RewardKind::Time, *owner, [&](int seconds) { granted.push_back(seconds); });
  RewardGrants::Connect(RewardKind::Coins, *owner, [&](int coins) { granted.push_back(-coins); });
  Table({{P::AdScene::Rewarded, RewardedRow({R::Orvane, R::Ironsource}, R::None)}});
  ASSERT_TRUE(manager().ShowRewardedVideo(kRewarded, {RewardKind::Time, 60}));
  for (int i = 0; i < 6000 && net().AdShowing(); ++i) Frames(1);
  // The first video is over; its events arrive with the next frame, and before it the second
  // video starts, on the other network.
  ASSERT_TRUE(manager().ShowRewardedVideo(kRewarded, {RewardKind::Coins, 200}));
  FinishAd();
  FinishAd();
  EXPECT_EQ(granted, (std::vector<int>{60, -200}));
}

}  // namespace
