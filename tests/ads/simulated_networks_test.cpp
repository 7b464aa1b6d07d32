// The simulated networks behind the SDK operations: their settings file, fill and load delay.
#include <fstream>

#include "engine/ads_sdk/admob.hpp"
#include "engine/ads_sdk/orvane.hpp"
#include "engine/ads_sdk/simulated_networks.hpp"
#include "engine/core/debug.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine::ads;

namespace {

// Installs the simulated networks from a settings file and drives them through the SDK calls,
// checking how settings are read, when ads become ready and when results arrive. InstallWith
// writes the file and returns the instance now in place, which belongs to the current run. Tests
// that need several setups call StartRun before each one, which gives them a new log and a new
// random sequence. Time moves only through Wait and Frames, so delays can be checked just before
// and just after they end.
class Networks : public testing_support::FreshRun {
 protected:
  SimulatedNetworks& InstallWith(const std::string& json) {
    const auto file = dataDir() / "ads.json";
    std::ofstream(file) << json;
    InstallSimulatedNetworks(engine(), file);
    return *SimulatedNetworks::Get();
  }
  // Leaves the "Error: " prefix on, so a full comparison has to include it.
  static std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (const auto& line : engine::Debug::Lines())
      if (line.starts_with("Error: ")) out.push_back(line);
    return out;
  }
};

// Values under "all" reach a network unless its own section overrides them: AdMob has no section
// and gets the load delay of 2, and Orvane gets the show duration of 4 beside its own fill. Fill
// takes a boolean or a number: false becomes Never, 0.25 becomes Probability, and leaving it out
// gives Always.
TEST_F(Networks, ASettingsFileSetsEachNetworkOverWhatAllNetworksShare) {
  auto& net = InstallWith(R"({"all": {"loadDelay": 2, "showDuration": 4},
                              "orvane": {"fill": 0.25, "rewardedOutcome": "skipped"},
                              "ironsource": {"fill": false, "rewardEvents": 2}})");
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(net.settings(Network::AdMob).loadDelay, 2);
  EXPECT_EQ(net.settings(Network::AdMob).fill, NetworkSettings::Fill::Always);
  EXPECT_EQ(net.settings(Network::Orvane).showDuration, 4);
  EXPECT_EQ(net.settings(Network::Orvane).fill, NetworkSettings::Fill::Probability);
  EXPECT_FLOAT_EQ(net.settings(Network::Orvane).fillProbability, 0.25f);
  EXPECT_EQ(net.settings(Network::Orvane).rewardedOutcome, RewardedOutcome::Skipped);
  EXPECT_EQ(net.settings(Network::IronSource).fill, NetworkSettings::Fill::Never);
  EXPECT_EQ(net.settings(Network::IronSource).rewardEvents, 2);
}

TEST_F(Networks, ABadSettingsFileIsOneLineAndTheDefaultsApply) {
  // The second case has its bad word on the third line, which checks that line breaks are counted.
  // The escaped name holds a control character, which has to appear as the text \x1b in the log,
  // not as the raw byte.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\"admob\": ", "not valid JSON at line 1"},
      {"{\n  \"all\": {\n    \"fill\": nope\n  }\n}", "not valid JSON at line 3"},
      {"{\"all\": {\"loadDelay\": 1e400}}", "a number too large for JSON"},
      {R"({"admob": {"rewardAmount": -1}})", "admob.rewardAmount: expected an amount from 0 to 1000000000"},
      {"{\"\\u001b[2J\": {}}", "\\x1b[2J: unknown network"},
      {"[]", "top level: expected an object"},
      {R"({"admobb": {}})", "admobb: unknown network"},
      {R"({"orvane": {"fill": 2}})", "orvane.fill: expected"},
      {R"({"orvane": {"loadDelay": -1}})", "orvane.loadDelay: expected a number of seconds"},
      {R"({"all": {"rewardedOutcome": "won"}})", "all.rewardedOutcome: expected"},
      {R"({"ironsource": {"speed": 1}})", "ironsource.speed: unknown setting"},
      // Counts beyond 32 bits are faults, not values wrapped round to 1 or to -1.
      {R"({"ironsource": {"rewardEvents": 4294967297}})",
       "ironsource.rewardEvents: expected a whole number from 0 to 100"},
      {R"({"admob": {"rewardEvents": -4294967295}})", "admob.rewardEvents: expected a whole number from 0 to 100"},
  };
  for (const auto& [json, fault] : cases) {
    SCOPED_TRACE(json);
    // A new run per case empties the log, without which the count of one error would fail from the
    // second case on.
    StartRun();
    auto& net = InstallWith(json);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find(fault), std::string::npos) << Errors()[0];
    // One fault drops the whole file, not just the setting at fault, so the networks that the file
    // doesn't name are checked as well.
    for (Network n : kAllNetworks) {
      EXPECT_EQ(net.settings(n).fill, NetworkSettings::Fill::Always);
      EXPECT_EQ(net.settings(n).loadDelay, 0.5);
    }
  }
  StartRun();
  InstallSimulatedNetworks(engine(), dataDir() / "no-such-file.json");
  // A missing file counts as a fault too when its path was given.
  EXPECT_EQ(Errors().size(), 1u);
  // A device that never ends is refused at the limit, naming the file and the cause.
  StartRun();
  InstallSimulatedNetworks(engine(), "/dev/zero");
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0],
            "Error: ad network settings /dev/zero: larger than 1 MB; every network fills after 0.5 s instead");
}

TEST_F(Networks, NothingIsReadyUntilTheGameLoadsItAndItsDelayHasPassed) {
  auto& net = InstallWith(R"({"all": {"loadDelay": 1}})");
  admob::InterstitialAd ad("unit");
  EXPECT_FALSE(ad.IsLoaded());
  EXPECT_FALSE(orvane::Advertisement::IsReady());
  // Orvane stocks itself from Initialize on, while an AdMob ad has to be loaded one by one, so
  // both delays start about here.
  orvane::Advertisement::Initialize("game", false);
  ad.LoadAd(admob::AdRequest::Builder().AddExtra("npa", "1").Build());
  // 0.9 s is just under the delay of 1 s, and the further 0.2 s makes 1.1 s, just over it.
  Wait(0.9);
  EXPECT_FALSE(ad.IsLoaded());
  Wait(0.2);
  EXPECT_TRUE(ad.IsLoaded());
  EXPECT_TRUE(orvane::Advertisement::IsReady("rewardedVideo"));
  EXPECT_FALSE(orvane::Advertisement::IsReady("elsewhere"));

  // No fill withdraws what is ready; a restocking network comes back on its own once filling.
  net.SetFill(Network::Orvane, false);
  EXPECT_FALSE(orvane::Advertisement::IsReady());
  // Three times the load delay, so a load that ignored the missing fill would have finished.
  Wait(3);
  EXPECT_FALSE(orvane::Advertisement::IsReady());
  net.SetFill(Network::Orvane, true);
  // No second Initialize is made; waiting alone must bring the ad back.
  Wait(2.1);
  EXPECT_TRUE(orvane::Advertisement::IsReady());

  // An empty ad-unit id never fills.
  admob::InterstitialAd unnamed("");
  unnamed.LoadAd(admob::AdRequest::Builder().Build());
  Wait(2);
  EXPECT_FALSE(unnamed.IsLoaded());
}

TEST_F(Networks, AFillProbabilityFollowsTheRunsSeed) {
  // Builds a string of 32 hits and misses, one per ad. StartRun puts the random sequence back to
  // its start, so the second call must give the same string.
  auto fills = [this] {
    StartRun();
    InstallWith(R"({"admob": {"fill": 0.5, "loadDelay": 0}})");
    std::string pattern;
    for (int i = 0; i < 32; ++i) {
      admob::InterstitialAd ad("unit");
      ad.LoadAd(admob::AdRequest::Builder().Build());
      // Even with a delay of 0 an ad becomes ready only when a frame runs.
      Frames(1);
      pattern += ad.IsLoaded() ? '1' : '0';
    }
    return pattern;
  };
  const std::string first = fills();
  EXPECT_EQ(fills(), first);
  // Equal strings would also come from a network that always or never fills, so both outcomes have
  // to occur. At a probability of 0.5, 32 equal draws have a chance of 2 in 2^32.
  EXPECT_NE(first.find('1'), std::string::npos);
  EXPECT_NE(first.find('0'), std::string::npos);
}

TEST_F(Networks, AShownAdIsRecordedAndItsResultArrivesAfterItEnds) {
  InstallWith(R"({"orvane": {"loadDelay": 0, "showDuration": 1, "rewardedOutcome": "finished"}})");
  orvane::Advertisement::Initialize("game", false);
  Frames(1);
  std::vector<orvane::ShowResult> results;
  // The inner braces build the show options with their callback. It holds results by reference, so
  // the vector has to outlive the ad.
  orvane::Advertisement::Show("rewardedVideo", {[&](orvane::ShowResult r) { results.push_back(r); }});
  auto& net = *SimulatedNetworks::Get();
  EXPECT_TRUE(net.AdShowing());
  ASSERT_EQ(net.Shows().size(), 1u);
  EXPECT_EQ(net.Shows()[0].kind, AdKind::Rewarded);
  EXPECT_EQ(net.Shows()[0].extras.at("placement"), "rewardedVideo");
  Wait(0.9);
  EXPECT_TRUE(results.empty());
  // Together with the 0.9 s before, this passes the show duration of 1 s.
  Wait(0.2);
  EXPECT_FALSE(net.AdShowing());
  // The result comes through a callback in a frame after the ad has gone, so a caller can't expect
  // it at the moment AdShowing turns false.
  Frames(1);
  EXPECT_EQ(results, std::vector<orvane::ShowResult>{orvane::ShowResult::Finished});

  // Asked to show what is not ready: a Failed result and no record.
  orvane::Advertisement::Show("elsewhere", {[&](orvane::ShowResult r) { results.push_back(r); }});
  // The failure also comes through the callback, so a caller gets an answer whether or not an ad
  // was shown.
  Frames(1);
  EXPECT_EQ(results.back(), orvane::ShowResult::Failed);
  EXPECT_EQ(net.Shows().size(), 1u);
}

TEST_F(Networks, ARewardedVideoClosedBeforeItsEndIsSkippedAndAnInterstitialClosedEarlyFinishes) {
  InstallWith(R"({"orvane": {"loadDelay": 0, "showDuration": 5, "rewardedOutcome": "finished"}})");
  orvane::Advertisement::Initialize("game", false);
  Frames(1);
  auto& net = *SimulatedNetworks::Get();
  std::vector<orvane::ShowResult> results;
  const orvane::ShowOptions record{[&](orvane::ShowResult r) { results.push_back(r); }};
  orvane::Advertisement::Show("rewardedVideo", record);
  // One second into a video of five, so closing it now cuts it short. That overrides the
  // configured "finished" outcome.
  Wait(1);
  EXPECT_TRUE(net.CloseCurrent());
  Frames(1);
  EXPECT_EQ(results, std::vector<orvane::ShowResult>{orvane::ShowResult::Skipped});

  // Orvane is ready again this soon because its load delay is 0 and a frame has run since the
  // close.
  orvane::Advertisement::Show("", record);  // the default placement: an interstitial
  ASSERT_TRUE(net.AdShowing());
  EXPECT_TRUE(net.CloseCurrent());
  Frames(1);
  EXPECT_EQ(results.back(), orvane::ShowResult::Finished);
  // The return value tells whether there was an ad to close.
  EXPECT_FALSE(net.CloseCurrent()) << "nothing left on screen";
}

}  // namespace
