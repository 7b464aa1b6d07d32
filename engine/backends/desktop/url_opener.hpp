#pragma once
// Outside links on the desktop: the system's opener (SDL_OpenURL, the address as one argument,
// never through a shell), for web addresses and the schemes the run allows.
#include <string>
#include <vector>

namespace engine::desktop {

// http and https, and the scheme of each allowed prefix ("market://details?id=" allows market);
// compared without regard to case. Nothing without a scheme.
bool SchemeAllowed(const std::string& url, const std::vector<std::string>& allowedPrefixes);

// Makes Application::OpenURL open accepted addresses with the system's opener.
void InstallUrlOpener();

}  // namespace engine::desktop
