#pragma once
// The screen a simulated full-screen ad puts over the window: clearly a test, naming its network.
// An interstitial has a close control in the top-right corner; a rewarded video counts down the
// seconds until it ends by itself. Positions are fractions of the window (y from the bottom).
#include <optional>
#include <string>

#include "engine/ads_sdk/ad_types.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::desktop {

struct AdScreen {
  std::string title;    // "TEST ADVERTISEMENT"
  std::string network;  // "AdMob", "IronSource", "Orvane", "AppLovin"
  std::string caption;  // what kind of ad, and the countdown of a rewarded one
  ads::AdKind kind = ads::AdKind::Interstitial;
  bool closable = false;
};

// What to draw now; nullopt while no full-screen ad is showing.
std::optional<AdScreen> CurrentAdScreen();
bool AdScreenShowing();
// The close control of an interstitial.
UiRect AdCloseRect();
// A press on the ad screen at `fraction`; returns whether it closed the ad.
bool PressAdScreen(const Vector2& fraction);
// The back key (Esc, the gamepad's Back or B) on the ad screen: it closes an interstitial, as its X
// does; a rewarded video plays on. Returns whether an ad was showing: the key was the ad's, not
// the game's, so the screen under the ad never sees it.
bool BackOnAdScreen();
const char* NetworkDisplayName(ads::Network network);

}  // namespace engine::desktop
