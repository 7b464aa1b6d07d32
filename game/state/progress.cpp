/*
 * Maps the game's progress onto integer and boolean entries of the settings store. The coin, level
 * and rate-us functions go through Read, Write and their boolean twins, while the car functions
 * build their key with CarKey and call the store directly.
 */
#include "game/state/progress.hpp"

#include <limits>

#include "engine/services/settings_store.hpp"

namespace game {

std::string CarKey(int index) { return keys::CarsPrefix + std::to_string(index); }

}  // namespace game

namespace game::progress {

using engine::SettingsStore;

int Read(const StoreKey& key) { return SettingsStore::GetInt(key.name, key.defaultValue); }
void Write(const StoreKey& key, int value) { SettingsStore::SetInt(key.name, value); }
bool ReadBool(const StoreKey& key) { return SettingsStore::GetBool(key.name, key.defaultValue == 1); }
void WriteBool(const StoreKey& key, bool value) { SettingsStore::SetBool(key.name, value); }

int Coins() { return Read(keys::GetCoins); }

int AddCoins(int amount) {
  // The sum is taken in 64 bits so that the clamp sees the true result: 2147483647 plus 1 stays
  // 2147483647.
  const long long sum = static_cast<long long>(Coins()) + amount;
  const long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  const int balance = static_cast<int>(sum < lo ? lo : sum > hi ? hi : sum);
  Write(keys::GetCoins, balance);
  return balance;
}

bool SpendCoins(int price) {
  const int balance = Coins();
  // A negative price would add coins when subtracted; a price equal to the balance passes and
  // leaves 0.
  if (price < 0 || balance < price) return false;
  Write(keys::GetCoins, balance - price);
  return true;
}

int LevelsUnlockedForMenu() { return Read(keys::LevelsUnlockedForMenu); }
int LevelsUnlockedForUnlockRule() { return Read(keys::LevelsUnlockedForUnlockRule); }
// Both level keys carry the same name, so this one write serves both readers.
void SetLevelsUnlocked(int count) { Write(keys::LevelsUnlockedForMenu, count); }

bool IsCarBought(int index) {
  if (index == 0) return true;
  return SettingsStore::GetInt(CarKey(index), keys::CarsDefault) == 1;
}

void MarkCarBought(int index) {
  if (index > 0) SettingsStore::SetInt(CarKey(index), 1);
}

bool IsShowRateUs() { return ReadBool(keys::isShowRateUs); }
void SetShowRateUs(bool show) { WriteBool(keys::isShowRateUs, show); }

}  // namespace game::progress
