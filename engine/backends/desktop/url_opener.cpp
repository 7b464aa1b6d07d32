/*
 * Decides which addresses may leave the program and hands those to SDL_OpenURL. InstallUrlOpener
 * registers a callback with Application; on each call it reads the allowed lists afresh, asks
 * SchemeAllowed, which compares schemes cut out by SchemeOf, and then falls back to an exact match
 * of the whole address. A refused address, or one SDL cannot open, only logs a warning.
 */
#include "engine/backends/desktop/url_opener.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/debug.hpp"
#include "engine/services/application.hpp"

namespace engine::desktop {
namespace {

std::string SchemeOf(const std::string& text) {
  const auto colon = text.find(':');
  if (colon == std::string::npos || colon == 0) return "";
  std::string scheme = text.substr(0, colon);
  // The casts matter: the cctype functions are undefined for negative values, which a plain char
  // can hold for non-ASCII text.
  const bool plain = std::all_of(scheme.begin(), scheme.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  });
  if (!plain || !std::isalpha(static_cast<unsigned char>(scheme[0]))) return "";
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme;
}

}  // namespace

bool SchemeAllowed(const std::string& url, const std::vector<std::string>& allowedPrefixes) {
  const std::string scheme = SchemeOf(url);
  // Has to come before the comparison below: a prefix without a scheme also yields "", and two
  // empty schemes would match.
  if (scheme.empty()) return false;
  if (scheme == "http" || scheme == "https") return true;
  return std::any_of(allowedPrefixes.begin(), allowedPrefixes.end(),
                     [&](const std::string& prefix) { return SchemeOf(prefix) == scheme; });
}

void InstallUrlOpener() {
  Application::SetUrlOpener([](const std::string& url) {
    const auto& exact = Application::allowedUrls();
    if (!SchemeAllowed(url, Application::allowedUrlPrefixes()) &&
        std::find(exact.begin(), exact.end(), url) == exact.end()) {
      Debug::LogWarning("Not opening \"" + url + "\": not a scheme this game opens");
      return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) Debug::LogWarning("Could not open \"" + url + "\": " + SDL_GetError());
  });
}

}  // namespace engine::desktop
