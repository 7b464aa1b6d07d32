/*
 * Runs Xvfb as a child process, learns its display number through a pipe and points this process's
 * environment at it. Start returns an object that owns the child's pid; its destructor ends the
 * child through Stop, which Start also uses when no number arrives. As the result is passed on in
 * environment variables, Start has to run before SDL is initialised.
 */
#include "engine/backends/desktop/virtual_display.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine::desktop {
namespace {

// Limits each single wait on the pipe, not the start as a whole.
constexpr int kStartTimeoutMs = 10000;

// Waiting reaps the child, so no zombie remains. If it has already exited, the signal changes
// nothing and waitpid still returns its own exit status, which is how Start recognises 127.
int Stop(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

}  // namespace

std::unique_ptr<VirtualDisplay> VirtualDisplay::Start(std::string& why) {
  int fds[2];
  if (pipe(fds) != 0) {
    why = std::string("no pipe: ") + std::strerror(errno);
    return nullptr;
  }
  // Only the read end closes on exec; the write end must stay open in Xvfb, which is told its
  // number through -displayfd.
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  const std::string fd = std::to_string(fds[1]);
  const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", nullptr};
  const pid_t pid = fork();
  if (pid == 0) {
    // The display goes with the program that started it, even when that one is killed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    execvp("Xvfb", const_cast<char* const*>(argv));
    // Reached only when execvp fails. _exit leaves out the exit handlers and buffered output that
    // fork copied from the parent.
    _exit(127);
  }
  // With the parent's copy closed, the read below returns 0 as soon as the child dies, so a failed
  // start need not sit out the timeout.
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    why = std::string("Xvfb could not be started: ") + std::strerror(errno);
    return nullptr;
  }
  // Xvfb writes its display number once it accepts connections.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (number.find('\n') == std::string::npos && poll(&p, 1, kStartTimeoutMs) > 0) {
    char buffer[32];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    number.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
  if (number.empty()) {
    const int status = Stop(pid);
    why = WIFEXITED(status) && WEXITSTATUS(status) == 127 ? "Xvfb is not installed" : "Xvfb did not come up";
    return nullptr;
  }
  const std::string name = ":" + number;
  setenv("DISPLAY", name.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  unsetenv("WAYLAND_DISPLAY");
  return std::unique_ptr<VirtualDisplay>(new VirtualDisplay(pid, name));
}

VirtualDisplay::~VirtualDisplay() { Stop(pid_); }

}  // namespace engine::desktop
