#pragma once
// Inside the SDKs: what each network's SDK holds for one program run (its start-up state, its
// own ads and its event subscriptions). It lives in the run's SimulatedNetworks.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads_sdk/ad_slot.hpp"
#include "engine/ads_sdk/admob.hpp"
#include "engine/ads_sdk/ironsource.hpp"
#include "engine/ads_sdk/sdk_event.hpp"

namespace engine::ads::detail {

struct AdmobState {
  std::shared_ptr<AdSlot> rewarded;
  SdkEvent<> loaded, opening, started, closed, leftApplication;
  SdkEvent<std::string> failedToLoad;
  SdkEvent<admob::Reward> rewardedEvent;
};

struct IronSourceState {
  bool initialised = false;
  bool consent = false;
  std::string userId;
  std::shared_ptr<AdSlot> interstitial;
  std::shared_ptr<AdSlot> rewarded;
  SdkEvent<> opened, closed, started, ended;
  SdkEvent<bool> availabilityChanged;
  SdkEvent<ironsource::Placement> rewardedEvent;
  SdkEvent<ironsource::Error> showFailed;
};

struct OrvaneState {
  bool initialised = false;
  bool testMode = false;
  std::shared_ptr<AdSlot> placementDefault;
  std::shared_ptr<AdSlot> placementRewarded;
};

struct SdkState {
  AdmobState admob;
  IronSourceState ironSource;
  OrvaneState orvane;
  std::function<void(const std::string&)> applovinReceiver;
};

}  // namespace engine::ads::detail
