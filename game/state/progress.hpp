#pragma once
// Reading and writing the game's stored progress. Every change of a count is one
// read-modify-write of its key on the main loop.
#include "game/state/store_keys.hpp"

namespace game::progress {

// The stored value, or the key's default when it is missing.
int Read(const StoreKey& key);
void Write(const StoreKey& key, int value);
// The boolean rule: missing → the key's default; present → true only when it holds exactly 1.
bool ReadBool(const StoreKey& key);
void WriteBool(const StoreKey& key, bool value);

// Coins. Adding saturates at the 32-bit limits rather than wrapping around; a spend is refused
// (and nothing changes) when the balance is below the price or the price is negative.
int Coins();
int AddCoins(int amount);  // returns the new balance
bool SpendCoins(int price);

// "LevelsUnlocked" as the menu and the rate-us prompt read it (missing: 1) and as the unlock rule
// reads it (missing: 0).
int LevelsUnlockedForMenu();
int LevelsUnlockedForUnlockRule();
void SetLevelsUnlocked(int count);

// Garage vehicles: vehicle 0 is owned without a key (never read or stored).
bool IsCarBought(int index);
void MarkCarBought(int index);

bool IsShowRateUs();
void SetShowRateUs(bool show);

}  // namespace game::progress
