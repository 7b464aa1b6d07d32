#pragma once
// How the player wants the window: full screen, vertical sync. The game sets them (its settings
// panel); a window front end applies each change once and reports the window's state back, so
// the panel shows what the window really does (F11 switches full screen too). Headless runs
// keep the wishes and apply nothing.
namespace engine {

class DisplaySettings {
 public:
  static bool fullscreen() { return fullscreen_; }
  static bool vsync() { return vsync_; }
  static void SetFullscreen(bool on) { Change(fullscreen_, on); }
  static void SetVsync(bool on) { Change(vsync_, on); }
  // Bumped by every change the game asks for; a front end applies the settings when it moves.
  static int revision() { return revision_; }
  // The window's own state, as a front end found it (no change is asked for).
  static void Report(bool fullscreen, bool vsync) {
    fullscreen_ = fullscreen;
    vsync_ = vsync;
  }

 private:
  static void Change(bool& setting, bool on) {
    setting = on;
    ++revision_;
  }
  static inline bool fullscreen_ = false;
  static inline bool vsync_ = true;
  static inline int revision_ = 0;
};

}  // namespace engine
