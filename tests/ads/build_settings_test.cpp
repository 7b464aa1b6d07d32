// The build settings file: the shipped defaults, and bad tables reported and survived.
#include <algorithm>
#include <fstream>

#include "game/ads/build_settings.hpp"
#include "tests/ads/ads_run.hpp"

using namespace ads_test;

namespace {

// Runs the game on settings files written for each test and checks the logged faults, the ads that
// still show and the links that open. StartWith puts the JSON on disk and restarts the game with
// consent already stored, so the file is in place before the game reads it. Errors then pulls the
// faults out of the engine log, and the manager and the simulated networks tell what was served. A
// test that doesn't call StartWith or set a file path runs on the shipped settings.
class BuildSettingsFile : public AdsRun {
 protected:
  // Starts the game (consent answered) with a build settings file holding `json`.
  void StartWith(const std::string& json) {
    config.buildSettingsFile = dataDir() / "build_settings.json";
    // The temporary stream closes at the end of this statement, so the text is flushed to disk
    // before the restart below reads it.
    std::ofstream(config.buildSettingsFile) << json;
    StartNetworksWithConsent(true);
    Wait(6);  // every network that can be stocked is
  }
  static std::vector<std::string> Errors() {
    std::vector<std::string> out;
    // Keeps log order, which the tests rely on when they compare whole lists or take Errors()[0].
    // The 7 characters cut off are the length of "Error: ".
    for (const auto& line : engine::Debug::Lines())
      if (line.starts_with("Error: ")) out.push_back(line.substr(7));
    return out;
  }
};

TEST_F(BuildSettingsFile, TheShippedTableServesEveryPlacementWithRotationAndFallback) {
  EXPECT_TRUE(Errors().empty());
  const auto& table = game::CurrentBuildSettings().adPlaceholdersList;
  ASSERT_EQ(table.size(), static_cast<std::size_t>(game::kPlacementCount));
  for (int i = 0; i < game::kPlacementCount; ++i) {
    SCOPED_TRACE(i);
    // Rows are looked up by position, with the placement number as index, so a row whose adScene
    // differs from its place would describe one placement and serve another.
    EXPECT_EQ(static_cast<int>(table[i].adScene), i);
    // Two entries are the least that rotation can alternate between; a list of one would put the
    // same network first on each request.
    EXPECT_GE(table[i].interstitialAds.size(), 2u);
    EXPECT_NE(table[i].interstitialFailAd, I::None);
    EXPECT_GE(table[i].rewardedAds.size(), 2u);
    EXPECT_NE(table[i].rewardedFailAd, R::None);
  }
  // Its outside links open.
  const auto& s = game::CurrentBuildSettings();
  // The braces copy the three strings, so the loop doesn't depend on references into the settings
  // object.
  for (const std::string& url : {s.PrivacyPolicy, s.StorePage, s.DeveloperPage})
    EXPECT_TRUE(engine::Application::OpenURL(url)) << url;
}

TEST_F(BuildSettingsFile, EachFaultOfTheTableIsOneLineNamingRowAndFieldAndOnlyThatRowGoesQuiet) {
  // Row 0 is the one good row. The others each carry one fault, and the list stops after seven
  // rows, so rows 7 and 8 are missing. The two "secret" values are planted so that the end of the
  // test can check that no log line repeats them.
  StartWith(R"({"ads": {"OrvaneAdsId": "secret-game-id", "IronSourceappKey": "secret-key", "adPlaceholdersList": [
    {"interstitialAds": ["Orvane"]},
    {"interstitialAds": ["Orvane", 9]},
    {"interstitialAds": ["Orvane"], "interstitialAdCallIndex": 1},
    {"rewardedAds": ["Orvane", "Admob"], "rewardedAdCallIndex": -1},
    {"interstitialAds": "Orvane"},
    {"interstitialAds": ["Orvane"], "interstitalFailAd": "Admob"},
    {"bannerAd": 2, "interstitialAds": ["Orvane"]}
  ]}})");
  // Order counts here. The wrong type in row 4 and the unknown field in row 5 are reported first
  // and without a placement name; the range and cursor faults follow in row order, then the
  // missing rows.
  EXPECT_EQ(
      Errors(),
      (std::vector<std::string>{
          config.buildSettingsFile.string() +
              ": ad placement table row 4, interstitialAds: expected a list; the row serves nothing",
          config.buildSettingsFile.string() +
              ": ad placement table row 5, interstitalFailAd: unknown field; the row serves nothing",
          config.buildSettingsFile.string() +
              ": ad placement table row 1 (Loading1), interstitialAds[1]: value out of range; the row serves nothing",
          config.buildSettingsFile.string() + ": ad placement table row 2 (Loading2), interstitialAdCallIndex: cursor "
                                              "1 outside its list of 1; the row serves nothing",
          config.buildSettingsFile.string() + ": ad placement table row 3 (Pause), rewardedAdCallIndex: cursor -1 "
                                              "outside its list of 2; the row serves nothing",
          config.buildSettingsFile.string() +
              ": ad placement table row 6 (Rewarded), bannerAd: value out of range; the row serves nothing",
          config.buildSettingsFile.string() +
              ": ad placement table row 7 (AppExit): missing; the placement serves nothing",
          config.buildSettingsFile.string() +
              ": ad placement table row 8 (SelectionScene): missing; the placement serves nothing",
      }));
  // Goes past the nine placements on purpose: 9, 10 and 11 must be refused without reading outside
  // the table. Each round ends its ad and waits a second, so that one request can't block the
  // next.
  for (int placement = 0; placement < 12; ++placement) {
    manager().ShowInterstitial(placement);
    manager().ShowRewardedVideo(placement);
    manager().ShowBanner(placement);
    FinishAd();
    Wait(1);
  }
  // Of all these requests one shows an ad. Row 0 has no rewarded list or banner, so even the good
  // row answers just its interstitial request.
  EXPECT_EQ(Shown(), (std::vector<std::pair<Network, AdKind>>{{Network::Orvane, AdKind::Interstitial}}));  // row 0
  EXPECT_TRUE(Logged("Error: ad request for placement 9, which is not a placement; ignored"));
  for (const auto& line : engine::Debug::Lines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST_F(BuildSettingsFile, ANumberTooLargeForItsFieldIsAFaultNotAWrappedValue) {
  // 4294967297 and 4294967296 would wrap round to Admob (1) and cursor 0.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"interstitialAds": ["Orvane", 4294967297]})", "interstitialAds[1]"},
      {R"({"interstitialAds": ["Orvane", "Admob"], "interstitialAdCallIndex": 4294967296})", "interstitialAdCallIndex"},
      {R"({"rewardedAds": ["Orvane"], "rewardedFailAd": -4294967295})", "rewardedFailAd"},
  };
  // -4294967295 is 1 - 2^32, so it too would wrap round to 1, a valid network. Each case restarts
  // the game, and Errors()[0] is right only because the log of the previous case is gone by then.
  for (const auto& [row, field] : cases) {
    SCOPED_TRACE(row);
    StartWith(R"({"ads": {"adPlaceholdersList": [)" + row + "]}}");
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors()[0], config.buildSettingsFile.string() + ": ad placement table row 0, " + field +
                               ": value out of range; the row serves nothing");
    // A wrapped value would leave the row usable and Orvane, stocked by now, would show. Both
    // request kinds are tried because the faults lie in different fields of the row.
    manager().ShowInterstitial(0);
    EXPECT_FALSE(manager().ShowRewardedVideo(0));
    Wait(1);
    EXPECT_TRUE(net().Shows().empty());
  }
}

TEST_F(BuildSettingsFile, AFileThatCannotBeReadLeavesTheGameRunningWithoutAds) {
  // 1e400 is JSON in form but no number the reader can hold.
  for (const std::string& json : {std::string("{\"ads\": {\"IronSourceappKey\": \"secret\", "), std::string("[1, 2]"),
                                  std::string(R"({"ads": {"IronSourceappKey": "secret", "x": 1e400}})")}) {
    StartWith(json);
    // One line gives the cause and a second tells that the table is empty, so the log also
    // explains why no ads appear later.
    ASSERT_EQ(Errors().size(), 2u) << json;
    // A parser message may quote the text near the fault, and the cut-off file ends right after
    // the key's value.
    EXPECT_EQ(Errors()[0].find("secret"), std::string::npos);
    EXPECT_TRUE(Errors()[0].starts_with(config.buildSettingsFile.string() + ": ")) << Errors()[0];
    EXPECT_EQ(Errors()[1],
              config.buildSettingsFile.string() + ": ad placement table is empty; no placement serves ads");
    manager().ShowInterstitial(2);
    EXPECT_FALSE(manager().ShowRewardedVideo(6));
    Wait(1);
    EXPECT_TRUE(net().Shows().empty());
  }
}

TEST_F(BuildSettingsFile, AMisspeltKeyIsReportedAndEachLineNamesTheFileWithTheRightArticle) {
  // "OrvaneAdsld" has a lower-case l where the real field has a capital I. The misspelt key still
  // holds a secret value, so the report may give the name but not the value.
  StartWith(R"({"ads": {"OrvaneAdsld": "secret-game-id", "adPlaceholdersList": [
    {"interstitialAds": [true], "rewardedFailAd": "Orvane"},
    {"bannerAd": "Big"}
  ]}, "links": {"StorePag": "https://example.org"}, "extras": {}})");
  const std::string file = config.buildSettingsFile.string() + ": ";
  const auto errors = Errors();
  // Looks for each line anywhere in the log, as the order of the faults doesn't matter here. The
  // first two differ in the article, "an" before InterstitialAdNetwork and "a" before
  // BannerAdNetwork.
  for (const std::string& line :
       {file + "ad placement table row 0, interstitialAds[0]: expected an InterstitialAdNetwork name or number; the "
               "row serves nothing",
        file + "ad placement table row 1, bannerAd: expected a BannerAdNetwork name or number; the row serves nothing",
        file + "ads.OrvaneAdsld: unknown field; ignored", file + "links.StorePag: unknown field; ignored",
        file + "extras: unknown section; ignored"})
    EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end()) << line;
  for (const auto& line : errors) {
    EXPECT_TRUE(line.starts_with(file)) << line;
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  }
}

}  // namespace

TEST_F(BuildSettingsFile, TheConfiguredLinksOpenExactlyAsWrittenWhateverTheirSchemeAndNothingBesides) {
  StartWith(R"({"ads": {}, "links": {"StorePage": "market://details?id=com.example.missiondrive",
    "DeveloperPage": "market://dev?id=Example", "PrivacyPolicy": "https://example.com/privacy"}})");
  const auto& s = game::CurrentBuildSettings();
  for (const std::string& url : {s.StorePage, s.DeveloperPage, s.PrivacyPolicy})
    EXPECT_TRUE(engine::Application::OpenURL(url)) << url;
  // Each of these is close to a configured link: longer, cut short, with an extra parameter, the
  // bare scheme, or in another letter case. Matching by prefix or ignoring case would let some of
  // them through.
  for (const char* url : {"market://details?id=com.example.missiondrive.other",
                          "market://details?id=", "market://dev?id=Example&x", "market://", "MARKET://dev?id=Example"})
    EXPECT_FALSE(engine::Application::OpenURL(url)) << url;
  // The refused links leave no entry, and the opened ones are recorded in the order of the calls.
  EXPECT_EQ(engine::Application::OpenedUrls(),
            (std::vector<std::string>{s.StorePage, s.DeveloperPage, s.PrivacyPolicy}));
}

TEST_F(BuildSettingsFile, AFileWithoutEndIsRefusedAtItsLimit) {
  // This device delivers zero bytes without end, so reading up to the end of the file would never
  // return.
  config.buildSettingsFile = "/dev/zero";
  StartNetworksWithConsent(true);
  ASSERT_FALSE(Errors().empty());
  EXPECT_EQ(Errors()[0], "/dev/zero: cannot be read (larger than 1 MB); no ads are served and no outside links open");
}
