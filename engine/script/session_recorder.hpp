#pragma once
// Records a program run into a SessionRecording (`missiondrive --record FILE`).
//
// What it takes is what each frame's input sampling handed the game, read from the input service,
// so the window and the headless harness are recorded alike: keys going down and up, the drive
// controls held and their analog amounts, swipes. Beside them: the clicks that reach a control
// and the on-screen controls held down and let go between frames (from the pointer or the harness; a click made inside
// a frame is the game's own answer to a key, such as the focus frame's Return, and replays from that key), the scroll
// bars dragged between frames (a list's drag moves its bar) with the number of fingers on the screen, a
// full-screen ad closed by its control, the scenes loaded, and whether the game asked to quit. The game adds the checks
// of its outcomes through Expect.
#include <array>
#include <string>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/script/session_recording.hpp"
#include "engine/services/input_names.hpp"

namespace engine {
class Button;
class Engine;
class HoldButton;
class Scrollbar;
}  // namespace engine

namespace engine::script {

class SessionRecorder : public EngineSystem {
 public:
  SessionRecorder(Engine& engine, SessionRecording& recording);
  ~SessionRecorder() override;
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // Records the run from now on into `recording` (install it before the first scene is loaded,
  // after the run's other systems, so that it sees each frame's input once it is sampled).
  static SessionRecorder& Install(Engine& engine, SessionRecording& recording);
  // The current run's recorder; nullptr when the run is not recorded.
  static SessionRecorder* Get();

  // A check that holds now, at the end of the frame running (or the last one run).
  void Expect(const std::string& check, const std::string& comment = "");
  // Seconds of the session so far, on the replay's clock ("12.50 s"), for comments.
  std::string Clock() const;

  void BeforeUpdate() override;
  void BackgroundTick(double realSeconds) override;
  void EndOfFrame() override;
  void SceneLoaded(Scene& scene) override;
  void Quit() override;

 private:
  void Clicked(const Button& button);
  void Pressed(const HoldButton& hold, bool pressed);
  void Scrolled(const Scrollbar& bar);
  void RecordInput();

  Engine& engine_;
  SessionRecording& recording_;
  bool inFrame_ = false;
  bool adShowing_ = false;  // at the end of the last frame
  bool sceneLoaded_ = false;
  std::array<bool, kDriveControlCount> held_{};
  std::array<float, kDriveControlCount> amounts_{};
  int touches_ = 0;
  std::vector<SwipeDirection> swipes_;  // delivered in this frame's sampling
};

}  // namespace engine::script
