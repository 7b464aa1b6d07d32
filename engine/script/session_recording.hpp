#pragma once
// A played session as a scenario script: what the player did, at the frames it reached the game,
// and checks of what it led to (scenes, outcomes), so that the headless clock replays it to the
// same end. Commands are kept with the number of frames run before them and written out when the
// session is over: a key down for one frame then reads `key w`, a hold says how long it lasted.
//
// Frames are counted, never seconds: the session must have run on the fixed step of the replay
// (each frame 1/fps), or the replay's physics would differ.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/input_names.hpp"

namespace engine::script {

class SessionRecording {
 public:
  // `replay` is the command line that replays the file, for its heading.
  SessionRecording(int fps, std::string replay);

  // A program run begins. The first one notes the store it started from (replayed by `store set`
  // lines and a `restart`, so the game starts on them); a later one is a `restart`.
  void BeginRun(const std::map<std::string, int>& store);
  // One more frame was run.
  void FrameRun() { ++frames_; }
  int runs() const { return runs_; }  // program runs begun so far
  std::int64_t frames() const { return frames_; }
  int fps() const { return fps_; }

  // What reaches the game before the next frame.
  void Command(std::string line);  // written as it stands: `click NAME`, `scene NAME`, `ads close`, ...
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  void Hold(DriveControl control, bool held);
  void Push(DriveControl control, float amount);  // an analog amount, 0 for none
  void Swipe(SwipeDirection direction);
  void Scroll(const std::string& name, float value);  // a scroll bar dragged to `value`
  void Touches(int count);                            // fingers (or the mouse button) on the screen
  // A check (as an `expect` line writes it) that holds after the frames run so far.
  void Expect(std::string check, std::string comment = "");
  // A comment line for the heading, about the session as a whole.
  void Note(std::string line);
  // The session ran with a scenario's own levels folder: the script names it first (`levels DIR`).
  void UseLevels(std::string dir) { levels_ = std::move(dir); }

  // The script of the session so far.
  std::string Script() const;
  // Writes the script through a temporary file and a rename; an error text, or nothing.
  std::optional<std::string> Write(const std::filesystem::path& file) const;

  // An argument as a script reads it back: bare when it can be, else quoted.
  static std::string Word(const std::string& text);

 private:
  enum class Kind { Line, Expect, KeyDown, KeyUp, Hold, Release, Swipe };
  struct Event {
    std::int64_t at;  // frames run before it
    Kind kind;
    std::string text;  // Line, Expect: the line; Expect: also its comment after a tab
    int code = 0;      // the key, control or swipe direction
  };

  void Add(Kind kind, std::string text, int code = 0) { events_.push_back({frames_, kind, std::move(text), code}); }

  int fps_;
  std::string replay_;
  std::int64_t frames_ = 0;
  int runs_ = 0;
  std::vector<Event> events_;
  std::vector<std::string> notes_;
  std::string levels_;
};

}  // namespace engine::script
