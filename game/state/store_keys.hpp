#pragma once
// Every key the game keeps in the settings store, with the default its readers assume. This table
// is the one place where keys are spelled; the game reads and writes them through progress.hpp.
// Defaults are never written back: a key exists only once one of its writers has run.
#include <array>
#include <string>

namespace game {

struct StoreKey {
  const char* name;
  int defaultValue;
};

namespace keys {

inline constexpr StoreKey GetCoins{"GetCoins", 0};  // the coin balance
// How many numbered levels are playable. The menu and the rate-us prompt read a missing key as 1,
// the unlock rule at level completion as 0 (so completing level 1 stores 2 either way).
inline constexpr StoreKey LevelsUnlockedForMenu{"LevelsUnlocked", 1};
inline constexpr StoreKey LevelsUnlockedForUnlockRule{"LevelsUnlocked", 0};
inline constexpr StoreKey currentLevel{"currentLevel", 0};  // the level last launched from the menu
// Boolean: 1 true, 0 false; a present key is true only when it holds exactly 1. Missing: true.
inline constexpr StoreKey isShowRateUs{"isShowRateUs", 1};
inline constexpr StoreKey PlayedLevelsCount{"PlayedLevelsCount", 0};  // rate-us prompt counter, 0..3
inline constexpr StoreKey ClaimReward{"ClaimReward", 0};              // 1 once the reward is claimed
inline constexpr StoreKey Graphics{"Graphics", 1};                    // 0 low, 1 high quality
inline constexpr StoreKey showConsent{"showConsent", 0};              // 1 once consent was answered
inline constexpr StoreKey setConsent{"setConsent", 0};                // the consent answer: 1 given
inline constexpr StoreKey Coming_From_OtherScene{"Coming_From_OtherScene", 0};
// The settings panel: volumes in tenths (0..10), and the window's full screen and vertical sync
// (booleans). The window keys are applied only once stored, so that --fullscreen holds until the
// player chooses.
inline constexpr StoreKey MasterVolume{"MasterVolume", 10};
inline constexpr StoreKey MusicVolume{"MusicVolume", 10};
inline constexpr StoreKey EffectsVolume{"EffectsVolume", 10};
inline constexpr StoreKey FullScreen{"FullScreen", 0};
inline constexpr StoreKey VSync{"VSync", 1};
// When a level draws its on-screen driving buttons: 0 auto (while the last press was a touch),
// 1 always, 2 never.
inline constexpr StoreKey OnScreenButtons{"OnScreenButtons", 0};

// "Cars" + garage index in decimal: 1 once that vehicle was bought; missing means not bought.
// Vehicle 0 is always owned and has no key.
inline constexpr const char* CarsPrefix = "Cars";
inline constexpr int CarsDefault = 0;

// Every fixed key once (LevelsUnlocked under its menu default).
inline constexpr std::array All{GetCoins,
                                LevelsUnlockedForMenu,
                                currentLevel,
                                isShowRateUs,
                                PlayedLevelsCount,
                                ClaimReward,
                                Graphics,
                                showConsent,
                                setConsent,
                                Coming_From_OtherScene,
                                MasterVolume,
                                MusicVolume,
                                EffectsVolume,
                                FullScreen,
                                VSync,
                                OnScreenButtons};

}  // namespace keys

// The key of a garage vehicle: CarKey(3) is "Cars3".
std::string CarKey(int index);

}  // namespace game
