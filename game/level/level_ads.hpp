#pragma once
// The level's ad requests, by placement. They go to the run's ad manager when one exists; a level
// opened without one (a test, a scenario that starts inside the level) simply shows no ads.
#include "game/ads/ad_placeholder.hpp"
#include "game/ads/reward_grants.hpp"

namespace game::level_ads {

using AdScene = AdPlaceholder::AdScene;

void ShowInterstitial(AdScene placement);
// Whether a rewarded video was started; `reward` is granted once when it finishes.
bool ShowRewardedVideo(AdScene placement, RewardRequest reward);

}  // namespace game::level_ads
