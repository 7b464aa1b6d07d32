/*
 * Checks how player progress is read from and written to the settings store, using the progress
 * functions on one side and raw store keys on the other. The tests run on a fresh engine with an
 * empty data directory, so a value a test has not written reads as its default. The literal key
 * names and numbers pin the stored format: renaming a key or changing an encoding fails here.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/services/settings_store.hpp"
#include "game/state/progress.hpp"
#include "tests/support/fresh_run.hpp"

using namespace game;
using engine::SettingsStore;

namespace {
using Progress = testing_support::FreshRun;
}

TEST_F(Progress, AFreshInstallReadsEveryDefault) {
  EXPECT_EQ(progress::Coins(), 0);
  EXPECT_EQ(progress::LevelsUnlockedForMenu(), 1) << "level 1 is playable";
  EXPECT_EQ(progress::LevelsUnlockedForUnlockRule(), 0);
  EXPECT_TRUE(progress::IsShowRateUs());
  EXPECT_TRUE(progress::IsCarBought(0));
  EXPECT_FALSE(progress::IsCarBought(1));
  EXPECT_EQ(progress::Read(keys::Graphics), 1);
  EXPECT_EQ(progress::Read(keys::ClaimReward), 0);
  EXPECT_EQ(progress::Read(keys::showConsent), 0);
  for (const StoreKey& key : keys::All) EXPECT_FALSE(SettingsStore::HasKey(key.name)) << key.name;
  // Comes after the reads above, so it also catches a getter that stores its default as a side
  // effect.
  EXPECT_TRUE(SettingsStore::Snapshot().empty()) << "defaults are never written back";
}

TEST_F(Progress, LevelsUnlockedIsOneKeyWithTwoReaderDefaults) {
  // The unlock rule reads a missing key as 0, so this stores 0 + 2 = 2; starting from the menu's
  // default of 1 would store 3.
  progress::SetLevelsUnlocked(progress::LevelsUnlockedForUnlockRule() + 2);  // completing level 1
  EXPECT_EQ(SettingsStore::GetInt("LevelsUnlocked"), 2);
  EXPECT_EQ(progress::LevelsUnlockedForMenu(), 2);
  EXPECT_EQ(progress::LevelsUnlockedForUnlockRule(), 2);
}

TEST_F(Progress, RateUsFlagFollowsTheBooleanRule) {
  // Only a stored 1 reads as true; 2 and -1 tell this rule apart from a plain non-zero test.
  const std::pair<int, bool> stored[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& [value, reads] : stored) {
    SettingsStore::SetInt("isShowRateUs", value);
    EXPECT_EQ(progress::IsShowRateUs(), reads) << value;
  }
  progress::SetShowRateUs(true);
  EXPECT_EQ(SettingsStore::GetInt("isShowRateUs"), 1);
}

TEST_F(Progress, GarageVehiclesUseTheCarsKeyFamily) {
  EXPECT_EQ(CarKey(12), "Cars12");
  EXPECT_EQ(CarKey(3), "Cars3");
  progress::MarkCarBought(12);
  EXPECT_EQ(SettingsStore::GetInt("Cars12"), 1);
  EXPECT_TRUE(progress::IsCarBought(12));
  EXPECT_FALSE(progress::IsCarBought(1));
  progress::MarkCarBought(0);
  EXPECT_FALSE(SettingsStore::HasKey("Cars0")) << "vehicle 0 has no key";
}

TEST_F(Progress, CoinsAreAddedAndSpentAsOneReadModifyWrite) {
  EXPECT_EQ(progress::AddCoins(100), 100);
  EXPECT_EQ(progress::AddCoins(1000), 1100);
  struct Spend {
    int price;
    bool done;
    int left;
  };
  // The rows share one balance, so their order matters: from 1100, a price of 1101 is one too
  // many, -5 must not add coins, 100 leaves 1000, 1000 empties it exactly, and 1 then fails on
  // zero.
  const Spend spends[] = {{1101, false, 1100}, {-5, false, 1100}, {100, true, 1000}, {1000, true, 0}, {1, false, 0}};
  for (const Spend& s : spends) {
    EXPECT_EQ(progress::SpendCoins(s.price), s.done) << s.price;
    EXPECT_EQ(SettingsStore::GetInt("GetCoins"), s.left) << s.price;
  }
  // Adding 1000 here would pass INT_MAX by 990, and signed overflow is undefined in C++, so the
  // sum has to be capped.
  SettingsStore::SetInt("GetCoins", INT_MAX - 10);
  EXPECT_EQ(progress::AddCoins(1000), INT_MAX) << "a huge balance stops at the limit, never wraps negative";
}

TEST_F(Progress, StoredProgressOutlivesTheProgramRun) {
  progress::AddCoins(250);
  progress::MarkCarBought(2);
  progress::SetShowRateUs(false);
  // Ends the current run and opens another on the same directory, so the values below come from
  // the written store.
  StartRun();
  EXPECT_EQ(progress::Coins(), 250);
  EXPECT_TRUE(progress::IsCarBought(2));
  EXPECT_FALSE(progress::IsShowRateUs());
}
