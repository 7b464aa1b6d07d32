/*
 * Decides whether an outside address may be opened and keeps track of requests to quit. OpenURL
 * checks an address against the lists in ApplicationState, records it there if it passes and then
 * hands it to the opener. The lists, the record and the quit flag belong to the current run, while
 * the opener is one process-wide function that carries over from run to run.
 */
#include "engine/services/application.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/services/service_access.hpp"

namespace engine {
namespace {

// The run's part of the application: what was opened, what may be, whether to quit.
class ApplicationState : public EngineSystem {
 public:
  // A second call returns the state already on the engine, so lists and records made earlier
  // survive it.
  static ApplicationState& Install(Engine& engine) {
    if (auto* existing = engine.GetSystem<ApplicationState>()) return *existing;
    return *engine.AddSystem<ApplicationState>();
  }

  std::vector<std::string> prefixes{"http://", "https://"};
  std::vector<std::string> exact;  // the build's own links, any scheme
  std::vector<std::string> opened;
  bool quitRequested = false;
};

std::function<void(const std::string&)>& Opener() {
  static std::function<void(const std::string&)> opener;
  return opener;
}

ApplicationState& App() { return detail::CurrentSystem<ApplicationState>(); }

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    // tolower is only defined for unsigned char values and EOF, so a char that may be negative is
    // cast first.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// Blanks and control characters have no place in an address and could confuse an opener.
bool PlainText(const std::string& url) {
  // The bound includes 0x20, the space itself; bytes from 0x80 up pass.
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

// For the log line: a refused address may hold anything.
std::string Printable(const std::string& url) {
  std::string out;
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u == 0x7f) ? '?' : c;
  }
  // Cut after the replacement, so 201 characters become 200 plus the three dots.
  return out.size() > 200 ? out.substr(0, 200) + "..." : out;
}

bool Allowed(const std::string& url, const std::vector<std::string>& prefixes, const std::vector<std::string>& exact) {
  if (!PlainText(url)) return false;
  // Exact entries are compared with regard to case and need no allowed prefix, but they must have
  // passed the PlainText check too.
  if (std::find(exact.begin(), exact.end(), url) != exact.end()) return true;
  return std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& prefix) {
    return !prefix.empty() && url.size() > prefix.size() && StartsWithIgnoringCase(url, prefix);
  });
}

}  // namespace

void Application::Install(Engine& engine) { ApplicationState::Install(engine); }

bool Application::OpenURL(const std::string& url) {
  ApplicationState& app = App();
  if (!Allowed(url, app.prefixes, app.exact)) {
    Debug::LogWarning("Refused to open \"" + Printable(url) + "\": not an allowed address");
    return false;
  }
  // Recorded before the opener runs, so an opener that reads OpenedUrls already finds this address
  // there.
  app.opened.push_back(url);
  if (Opener()) Opener()(url);
  return true;
}

void Application::Quit() {
  App().quitRequested = true;
  if (Engine::HasCurrent()) Engine::Current().RequestQuit();
}

bool Application::quitRequested() {
  // Also true when the engine was asked to quit directly and not through Quit.
  return App().quitRequested || (Engine::HasCurrent() && Engine::Current().quitRequested());
}

const std::vector<std::string>& Application::OpenedUrls() { return App().opened; }

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { Opener() = std::move(opener); }

void Application::SetAllowedUrlPrefixes(std::vector<std::string> prefixes) { App().prefixes = std::move(prefixes); }

const std::vector<std::string>& Application::allowedUrlPrefixes() { return App().prefixes; }

// These add to what the prefixes allow; neither setter touches the other's list.
void Application::SetAllowedUrls(std::vector<std::string> urls) { App().exact = std::move(urls); }

const std::vector<std::string>& Application::allowedUrls() { return App().exact; }

}  // namespace engine
