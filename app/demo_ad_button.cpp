/*
 * Polls the ad in Update and copies its loaded state to the button, so no callback from the ad is
 * needed. Load makes a request and sets the time of the next try; Update calls it again only when
 * no ad is loaded and that time has passed. Start must have run first, as it creates the ad that
 * the other methods use.
 */
#include "app/demo_ad_button.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace app {

using engine::Button;
using engine::Debug;
using engine::Time;

void DemoAdButton::Start() {
  button_ = GetComponent<Button>();
  ad_ = std::make_unique<engine::ads::admob::InterstitialAd>("demo-interstitial");
  Load();
}

void DemoAdButton::Load() {
  ad_->LoadAd(engine::ads::admob::AdRequest::Builder().Build());
  // Real time keeps the retries going while game time is stopped: a load at 10.0 allows the next
  // at 12.0.
  nextLoadAt_ = Time::unscaledTime + 2.0;
}

void DemoAdButton::Update() {
  if (!ad_) return;
  const bool loaded = ad_->IsLoaded();
  if (!loaded && Time::unscaledTime >= nextLoadAt_) Load();
  if (button_) button_->interactable = loaded;
  if (loaded && !wasLoaded_) Debug::Log("Ad ready");
  wasLoaded_ = loaded;
}

void DemoAdButton::Show() {
  if (!ad_ || !ad_->IsLoaded()) {
    Debug::Log("Ad not ready");
    return;
  }
  Debug::Log("Showing ad");
  ad_->Show();
  Load();  // one load gives one show: start on the next
}

}  // namespace app
