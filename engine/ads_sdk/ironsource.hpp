#pragma once
// The IronSource operations the game uses. Init starts the network with an application key
// (an empty key starts nothing); once started it keeps a rewarded video stocked on its own,
// while interstitials load only when asked. Events arrive on the main loop.
#include <functional>
#include <string>

namespace engine::ads::ironsource {

struct Placement {
  std::string placementName = "DefaultRewardedVideo";
  std::string rewardName = "Virtual Item";
  int rewardAmount = 1;
  std::string ToString() const;
};

struct Error {
  int code = 0;
  std::string description;
};

class IronSource {
 public:
  static void SetConsent(bool consent);
  static void SetUserId(const std::string& userId);
  static void Init(const std::string& appKey);
  static bool initialised();

  static void LoadInterstitial();
  static bool IsInterstitialReady();
  static void ShowInterstitial();

  static bool IsRewardedVideoAvailable();
  static void ShowRewardedVideo();
};

// Rewarded-video events. A handler stays subscribed for the rest of the program run: subscribing
// twice means being called twice.
class IronSourceEvents {
 public:
  static void OnRewardedVideoAdOpened(std::function<void()> handler);
  static void OnRewardedVideoAdClosed(std::function<void()> handler);
  static void OnRewardedVideoAvailabilityChanged(std::function<void(bool available)> handler);
  static void OnRewardedVideoAdStarted(std::function<void()> handler);
  static void OnRewardedVideoAdEnded(std::function<void()> handler);
  static void OnRewardedVideoAdRewarded(std::function<void(const Placement&)> handler);
  static void OnRewardedVideoAdShowFailed(std::function<void(const Error&)> handler);
};

}  // namespace engine::ads::ironsource
