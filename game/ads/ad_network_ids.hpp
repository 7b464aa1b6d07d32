#pragma once
// The ad networks' ids and keys: read from the build settings, handed to the ad manager, which
// starts the networks with them. Never logged (the reports name the field, not the value).
#include <string>
#include <utility>

namespace game {

struct AdNetworkIds {
  std::string AdmobAppId;
  std::string AdmobInterstitialId;
  std::string AdmobBannerId;
  std::string AdmobBigBannerId;
  std::string AdmobRewardedVideoId;
  std::string OrvaneAdsId;
  std::string IronSourceappKey;
  std::string AppLovin_SDK_KEY;
};

// Each field under its key in the settings file's "ads" section.
inline constexpr std::pair<const char*, std::string AdNetworkIds::*> kAdNetworkIdKeys[] = {
    {"AdmobAppId", &AdNetworkIds::AdmobAppId},
    {"AdmobInterstitialId", &AdNetworkIds::AdmobInterstitialId},
    {"AdmobBannerId", &AdNetworkIds::AdmobBannerId},
    {"AdmobBigBannerId", &AdNetworkIds::AdmobBigBannerId},
    {"AdmobRewardedVideoId", &AdNetworkIds::AdmobRewardedVideoId},
    {"OrvaneAdsId", &AdNetworkIds::OrvaneAdsId},
    {"IronSourceappKey", &AdNetworkIds::IronSourceappKey},
    {"AppLovin_SDK_KEY", &AdNetworkIds::AppLovin_SDK_KEY},
};

}  // namespace game
