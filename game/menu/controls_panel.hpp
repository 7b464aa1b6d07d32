#pragma once
// The Controls panel of the settings: one row per car control with the key that drives it. Pressing
// a row's key control waits for the next key, which becomes that control's (Esc gives up); the
// reset brings back the default keys. Every change is written to controls.json at once.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/services/input_names.hpp"

namespace engine {
class Text;
}

namespace game {

class ControlsPanel : public engine::Component {
 public:
  struct Row {
    engine::DriveControl control;
    engine::Handle<engine::Text> keyText;
  };

  void Open();
  void Close();
  void Choose(engine::DriveControl control);  // waits for the key
  void ResetToDefaults();
  bool waiting() const { return waiting_; }

  // Late, so that the menu's back key handler sees the panel still waiting in the frame Esc
  // gives up the wait, and leaves the key to it.
  void LateUpdate() override;

  std::vector<Row> rows;

 private:
  void Refresh();
  void Save();
  bool waiting_ = false;
  bool armed_ = false;  // the press that chose the row is not taken for its key
  engine::DriveControl chosen_ = engine::DriveControl::Throttle;
};

}  // namespace game
