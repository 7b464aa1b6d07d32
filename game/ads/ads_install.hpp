#pragma once
// Puts the advertising side of the game into a program run: its class-wide values back to their
// start, the build settings read (the given file, else the shipped one) and their outside links
// allowed.
#include <filesystem>

namespace engine {
class Engine;
}

namespace game {

void InstallAds(engine::Engine& engine, const std::filesystem::path& buildSettingsFile);

}  // namespace game
