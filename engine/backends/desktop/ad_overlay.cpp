/*
 * Turns the simulated ad now showing into text to draw, and presses or the back key into a request
 * to close it. No state is kept here: each call asks the installed SimulatedNetworks afresh. With
 * no networks or no ad, the answers are nullopt or false.
 */
#include "engine/backends/desktop/ad_overlay.hpp"

#include <cmath>

#include "engine/ads_sdk/simulated_networks.hpp"

namespace engine::desktop {

const char* NetworkDisplayName(ads::Network network) {
  switch (network) {
    case ads::Network::AdMob: return "AdMob";
    case ads::Network::IronSource: return "IronSource";
    case ads::Network::Orvane: return "Orvane";
    case ads::Network::AppLovin: return "AppLovin";
  }
  return "?";
}

std::optional<AdScreen> CurrentAdScreen() {
  const ads::SimulatedNetworks* networks = ads::SimulatedNetworks::Get();
  if (!networks) return std::nullopt;
  const auto show = networks->CurrentShow();
  if (!show) return std::nullopt;
  AdScreen screen;
  screen.title = "TEST ADVERTISEMENT";
  screen.network = NetworkDisplayName(show->network);
  screen.kind = show->kind;
  // CloseCurrent ends a rewarded video as Skipped, without its reward, so that kind gets no X.
  screen.closable = show->kind != ads::AdKind::Rewarded;
  if (screen.closable) {
    screen.caption = "Interstitial ad - close it with the X";
  } else {
    // Rounded up: 1.2 s left reads 2, and 0 appears only once no time remains.
    const int seconds = static_cast<int>(std::ceil(show->remaining));
    screen.caption = "Rewarded video - reward in " + std::to_string(seconds) + " s";
  }
  return screen;
}

bool AdScreenShowing() {
  const ads::SimulatedNetworks* networks = ads::SimulatedNetworks::Get();
  return networks && networks->AdShowing();
}

UiRect AdCloseRect() { return {0.91f, 0.86f, 0.06f, 0.1f}; }

bool PressAdScreen(const Vector2& fraction) {
  auto screen = CurrentAdScreen();
  if (!screen || !screen->closable || !AdCloseRect().Contains(fraction)) return false;
  // A screen exists only when Get() returned networks, so the pointer is not checked again.
  return ads::SimulatedNetworks::Get()->CloseCurrent();
}

bool BackOnAdScreen() {
  auto screen = CurrentAdScreen();
  if (!screen) return false;
  if (screen->closable) ads::SimulatedNetworks::Get()->CloseCurrent();
  return true;
}

}  // namespace engine::desktop
