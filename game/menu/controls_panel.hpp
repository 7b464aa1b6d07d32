#pragma once
// The Controls panel of the settings, in three pages: the car's keys (with pause, reset and the
// tilt), the plane's keys, and the gamepad's buttons. Pressing a row's control waits for the next
// key or button, which becomes that row's (Esc or the gamepad's Back gives up); the reset brings
// back every default. Every change is written to controls.json at once.
#include <variant>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/media/color.hpp"
#include "engine/services/key_bindings.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ControlsPanel : public engine::Component {
 public:
  using Action = std::variant<engine::KeyAction, engine::PadAction>;
  struct Row {
    Action action;
    engine::Handle<engine::Text> keyText;
  };
  struct Page {
    engine::Handle<engine::GameObject> rows;
    engine::Handle<engine::Image> tab;
  };

  void Open();
  void Close();
  void ShowPage(std::size_t page);
  void Choose(Action action);  // waits for the key or button
  void ResetToDefaults();
  bool waiting() const { return waiting_; }
  std::size_t page() const { return page_; }

  // Late, so that the menu's back key handler sees the panel still waiting in the frame Esc
  // gives up the wait, and leaves the key to it.
  void LateUpdate() override;

  std::vector<Row> rows;
  std::vector<Page> pages;
  engine::Color shownTab = engine::Color::white, otherTab = engine::Color::grey;  // the tabs' looks

 private:
  void TakeKey();
  void TakeButton();
  void Refresh();
  void Save();
  bool waiting_ = false;
  bool armed_ = false;  // the press that chose the row is not taken for its key
  Action chosen_ = engine::KeyAction::Throttle;
  std::size_t page_ = 0;
};

}  // namespace game
