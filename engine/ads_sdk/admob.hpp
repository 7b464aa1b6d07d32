#pragma once
// The AdMob operations the game uses: request builder, interstitial, banner views and the
// rewarded-video object. Ads load in the background and report on the main loop; ad-unit ids are
// passed through and never logged. An empty ad-unit id makes every load fail.
#include <map>
#include <memory>
#include <string>

#include "engine/ads_sdk/sdk_event.hpp"

namespace engine::ads::detail {
struct AdSlot;
}

namespace engine::ads::admob {

class AdRequest {
 public:
  class Builder {
   public:
    Builder& AddExtra(const std::string& key, const std::string& value);
    AdRequest Build() const;

   private:
    std::map<std::string, std::string> extras_;
  };

  const std::map<std::string, std::string>& extras() const { return extras_; }

 private:
  std::map<std::string, std::string> extras_;
};

// A full-screen ad; one load gives one show.
class InterstitialAd {
 public:
  explicit InterstitialAd(std::string adUnitId);
  ~InterstitialAd();
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  void Show();

 private:
  std::string adUnitId_;
  std::shared_ptr<detail::AdSlot> slot_;
};

enum class AdSize { Banner, MediumRectangle };  // 320x50 and 300x250
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A banner is on screen while it is shown and holds a loaded ad; each load that completes while
// it is shown puts a fresh ad up.
class BannerView {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();

  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool visible() const;
  bool onScreen() const;  // shown and holding an ad

 private:
  struct State;
  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  std::shared_ptr<State> state_;
};

struct Reward {
  std::string Type;
  double Amount = 0;
};

// The rewarded-video object: one per program run, reached through Instance().
class RewardBasedVideoAd {
 public:
  static RewardBasedVideoAd& Instance();

  bool IsLoaded() const;
  void Show();
  void LoadAd(const AdRequest& request, const std::string& adUnitId);

  // Events; a handler stays subscribed for the rest of the program run.
  void OnAdLoaded(std::function<void()> handler);
  void OnAdFailedToLoad(std::function<void(const std::string& message)> handler);
  void OnAdOpening(std::function<void()> handler);
  void OnAdStarted(std::function<void()> handler);
  void OnAdRewarded(std::function<void(const Reward&)> handler);
  void OnAdClosed(std::function<void()> handler);
  void OnAdLeavingApplication(std::function<void()> handler);

 private:
  RewardBasedVideoAd() = default;
};

}  // namespace engine::ads::admob
