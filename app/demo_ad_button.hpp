#pragma once
// The demo's ad button: keeps an interstitial loading on the simulated AdMob network (trying again
// every two seconds while none is ready) and shows it when clicked. The button is interactable
// only while an ad is ready.
#include <memory>

#include "engine/ads_sdk/admob.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"

namespace app {

class DemoAdButton : public engine::Component {
 public:
  DemoAdButton() = default;
  DemoAdButton(const DemoAdButton&) = delete;

  void Start() override;
  void Update() override;
  void Show();

 private:
  void Load();

  engine::Handle<engine::Button> button_;
  std::unique_ptr<engine::ads::admob::InterstitialAd> ad_;
  bool wasLoaded_ = false;
  double nextLoadAt_ = 0;  // real time
};

}  // namespace app
