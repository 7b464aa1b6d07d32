#pragma once
// The application: outside links and the request to quit.
//
// OpenURL opens only addresses that hold no blanks or control characters and either start with
// an allowed prefix and go on after it (compared without regard to case; by default "http://"
// and "https://") or equal one of the allowed addresses exactly (the game's build settings name
// its store and policy pages, whatever their scheme, e.g. "market://details?id=..."). A refused address gets a debug
// line and is not recorded. An accepted one is recorded; the opener set with SetUrlOpener (the desktop front end: the
// system's opener, the address as one argument, never a shell) then opens it. Without an opener (headless) it is only
// recorded.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;

class Application {
 public:
  // Installs the run's application state (done on first use otherwise).
  static void Install(Engine& engine);

  // Returns whether the address was accepted.
  static bool OpenURL(const std::string& url);
  // Asks the program to end after this frame (Engine::RequestQuit).
  static void Quit();
  static bool quitRequested();
  // The accepted addresses of this run, in order.
  static const std::vector<std::string>& OpenedUrls();

  // Process-wide: the front end sets it once and it serves every run; an empty one only records.
  static void SetUrlOpener(std::function<void(const std::string&)> opener);
  // For this run: replaces the allowed prefixes.
  static void SetAllowedUrlPrefixes(std::vector<std::string> prefixes);
  static const std::vector<std::string>& allowedUrlPrefixes();
  // For this run: replaces the addresses allowed exactly as they stand.
  static void SetAllowedUrls(std::vector<std::string> urls);
  static const std::vector<std::string>& allowedUrls();
};

}  // namespace engine
