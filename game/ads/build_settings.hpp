#pragma once
// The game's build settings: the ad placement table, the networks' ids and keys, the fixed
// IronSource user id and the outside links. They come from the JSON file shipped with the game
// (data/build_settings.json, placeholder ids only, built into the executable) or one given on
// the command line.
//
//   {
//     "ads": {
//       "AdmobAppId": "...", "AdmobInterstitialId": "...", "AdmobBannerId": "...",
//       "AdmobBigBannerId": "...", "AdmobRewardedVideoId": "...", "OrvaneAdsId": "...",
//       "IronSourceappKey": "...", "AppLovin_SDK_KEY": "...", "IronSourceUserId": "...",
//       "adPlaceholdersList": [
//         { "adScene": "Mainmenu", "interstitialAds": ["Admob", "Ironsource"],
//           "interstitialFailAd": "Orvane", "interstitialAdCallIndex": 0,
//           "rewardedAds": ["Orvane", "Admob"], "rewardedFailAd": "Ironsource",
//           "rewardedAdCallIndex": 0, "bannerAd": "None", "bigBannerAd": "None" },
//         ...
//       ]
//     },
//     "links": { "PrivacyPolicy": "https://...", "StorePage": "https://...", "DeveloperPage": "https://..." }
//   }
//
// Enumerations are given by name or by their numeric value. A row field left out takes the
// row's default (empty list, None, cursor 0). Faults are reported in one line each, naming the
// row and field but never an id or key: a row that cannot be read serves nothing; a file that
// cannot be read gives empty settings (no ads, no links).
#include <filesystem>
#include <string>
#include <vector>

#include "game/ads/ad_network_ids.hpp"
#include "game/ads/ad_placeholder.hpp"
#include "game/ads/settings_problem.hpp"

namespace game {

struct BuildSettings : AdNetworkIds {
  std::vector<AdPlaceholder> adPlaceholdersList;
  std::string IronSourceUserId;
  std::string PrivacyPolicy;
  std::string StorePage;
  std::string DeveloperPage;
  // The file they were read from (named in every report about them), and whether it was
  // rejected as a whole: unreadable, not JSON, or not an object.
  std::string source;
  bool rejected = false;
};

// Reads a settings file; every fault found goes to `problems` (one line each).
BuildSettings ReadBuildSettings(const std::filesystem::path& file, std::vector<std::string>& problems);
BuildSettings ParseBuildSettings(const std::string& json, const std::string& source,
                                 std::vector<std::string>& problems);

// The shipped settings, built into the game, are in shipped_build_settings.hpp.

// The settings of this program run (set when the game is installed).
const BuildSettings& CurrentBuildSettings();
void SetCurrentBuildSettings(BuildSettings settings);

}  // namespace game
