/*
 * Tables of inputs and expected results pin the level rules that need no scene: clock text, the
 * unlock count, level numbers read from scene names, and the seconds a coin price buys.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "game/level/clock_text.hpp"
#include "game/level/purchase_coins.hpp"
#include "game/level/unlock_rule.hpp"

using namespace game;

TEST(LevelClock, ShowsWholeMinutesAndSecondsWithTwoDigitsEach) {
  // Fractions are cut, not rounded, and negative time reads as zero. Minutes never roll over into
  // hours. The last row is 2147483647 s, which is 35791394 * 60 + 7.
  const std::pair<float, const char*> cases[] = {
      {90.0f, "01:30"},  {89.99f, "01:29"},
      {187.0f, "03:07"}, {7500.0f, "125:00"},
      {22.9f, "00:22"},  {0.99f, "00:00"},
      {-0.3f, "00:00"},  {59.999f, "00:59"},
      {60.0f, "01:00"},  {std::numeric_limits<float>::infinity(), "35791394:07"},  // held at the integer limit
  };
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(FormatClock(seconds), shown) << seconds;
}

TEST(UnlockRule, RaisesTheCountOnlyForTheHighestLevelUpToTen) {
  struct Case {
    int level, unlocked;
    std::optional<int> stored;
  };
  // An empty `stored` means the count stays as it is. Otherwise it becomes level + 1, so level 5
  // with 3 unlocked gives 6.
  const Case cases[] = {
      {1, 0, 2},             // fresh install: the key reads 0 here
      {1, 2, std::nullopt},  // replaying level 1
      {2, 2, 3},             // the highest unlocked level
      {5, 3, 6},             // a level beyond the count (a reward unlocked it)
      {9, 9, 10},
      {10, 10, std::nullopt},  // play alone stops at ten
      {12, 10, std::nullopt},
      {std::numeric_limits<int>::max(), 0, std::nullopt},  // no overflow
  };
  for (const auto& c : cases)
    EXPECT_EQ(UnlockedAfterCompleting(c.level, c.unlocked), c.stored) << c.level << " at " << c.unlocked;
}

TEST(UnlockRule, OnlyDecimalSceneNamesAreLevelNumbers) {
  // Leading zeros are accepted, but a sign, a space, a letter or a value too large for an int
  // gives no number.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"1", 1},
      {"10", 10},
      {"007", 7},
      {"", std::nullopt},
      {"Stunt", std::nullopt},
      {"+3", std::nullopt},
      {"-1", std::nullopt},
      {"3a", std::nullopt},
      {" 3", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const auto& [name, number] : cases) EXPECT_EQ(LevelNumberOf(name), number) << '"' << name << '"';
}

TEST(ExtraTimePrices, BuyTheirSeconds) {
  // A price between two listed ones, such as 1000, buys nothing rather than a share.
  const std::pair<int, int> table[] = {{500, 60}, {1500, 180}, {2000, 360}, {0, 0}, {-500, 0}, {1000, 0}};
  for (const auto& [price, seconds] : table) EXPECT_EQ(PurchaseCoins::SecondsForPrice(price), seconds) << price;
}
