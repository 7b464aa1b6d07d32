#pragma once
// A private X display for the window tests and the frame benchmark: starts Xvfb on a free display
// number (Xvfb picks it) with Mesa's software renderer, and stops it again. The process's DISPLAY
// then points there, SDL uses X11, and sound goes to SDL's silent driver.
#include <sys/types.h>
#include <memory>
#include <string>

namespace engine::desktop {

class VirtualDisplay {
 public:
  // nullptr and the reason when Xvfb is missing or does not come up within a few seconds.
  static std::unique_ptr<VirtualDisplay> Start(std::string& why);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& name() const { return name_; }  // ":N"

 private:
  VirtualDisplay(pid_t pid, std::string name) : pid_(pid), name_(std::move(name)) {}
  pid_t pid_;
  std::string name_;
};

}  // namespace engine::desktop
