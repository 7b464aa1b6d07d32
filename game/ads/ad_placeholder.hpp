#pragma once
// One row of the ad manager's placement table: which networks serve a placement's interstitials
// and rewarded videos in turn, which network stands in when the chosen one has nothing ready, and
// which network serves its banners. Rows are found by their position in the table (row n serves
// the placement whose AdScene value is n); `adScene` is only a label.
//
// The numeric values of the enumerations are the table's stored form and never change. Note that
// the two rotation enumerations number Ironsource and Orvane differently.
#include <optional>
#include <string>
#include <vector>

namespace game {

struct AdPlaceholder {
  enum class AdScene {
    Mainmenu = 0,
    Loading1 = 1,
    Loading2 = 2,
    Pause = 3,
    Complete = 4,
    Fail = 5,
    Rewarded = 6,
    AppExit = 7,
    SelectionScene = 8
  };
  enum class InterstitialAdNetwork { None = 0, Admob = 1, Ironsource = 2, Orvane = 3, Applovin = 4 };
  enum class RewardedAdNetwork { None = 0, Admob = 1, Orvane = 2, Ironsource = 3, Applovin = 4 };
  enum class BannerAdNetwork { None = 0, Admob = 1 };
  enum class BigBannerAdNetwork { None = 0, Admob = 1 };

  AdScene adScene = AdScene::Mainmenu;
  std::vector<InterstitialAdNetwork> interstitialAds;
  InterstitialAdNetwork interstitialFailAd = InterstitialAdNetwork::None;
  int interstitialAdCallIndex = 0;
  std::vector<RewardedAdNetwork> rewardedAds;
  RewardedAdNetwork rewardedFailAd = RewardedAdNetwork::None;
  int rewardedAdCallIndex = 0;
  BannerAdNetwork bannerAd = BannerAdNetwork::None;
  BigBannerAdNetwork bigBannerAd = BigBannerAdNetwork::None;
};

// How many rows a full table holds (one per AdScene value).
inline constexpr int kPlacementCount = 9;

// Names of the enumerators ("Loading2", "Ironsource", ...), and the reverse; the reverse gives
// nullopt for a name that is not one of them.
const char* AdSceneName(AdPlaceholder::AdScene scene);
std::optional<int> EnumeratorFromName(const std::string& enumeration, const std::string& name);
// The highest value an enumeration of the table takes ("AdScene" 8, "InterstitialAdNetwork" 4, ...).
int EnumeratorMax(const std::string& enumeration);

// Checks a table as it is read: a missing row, a value outside its enumeration or a cursor
// outside its list gives one line naming the row and the field, and that row is emptied so it
// serves nothing. Returns the lines (empty when the table is sound).
std::vector<std::string> CheckPlacementTable(std::vector<AdPlaceholder>& table);

}  // namespace game
