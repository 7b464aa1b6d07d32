#pragma once
// Keeps a loading overlay's hints coming: while its object is shown it runs the hint component's
// passes one after another, so a new hint appears every 3 s.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class hintLoading;

class HintStarter : public engine::Component {
 public:
  engine::Handle<hintLoading> hints;

  void OnEnable() override;

 private:
  engine::Routine Cycle();
};

}  // namespace game
