#pragma once
// A screen that shows the coin balance: the in-level interface and the menu. The store component
// redraws every one in the current scene after it changes the balance.
namespace game {

class CoinsDisplay {
 public:
  virtual void UpdateCoins() = 0;

 protected:
  ~CoinsDisplay() = default;
};

// Redraws every coin display of the loaded scenes.
void RedrawCoinDisplays();

}  // namespace game
