#include "game/ads/ads_install.hpp"

#include "engine/core/engine.hpp"
#include "engine/services/application.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/build_settings.hpp"
#include "game/ads/reward_grants.hpp"
#include "game/ads/shipped_build_settings.hpp"
#include "game/state/session_state.hpp"

namespace game {
namespace {

// The configured links open exactly as written, whatever their scheme (a store's market:// link
// too); nothing else becomes openable through them.
void AllowLinks(const BuildSettings& s) {
  std::vector<std::string> links;
  for (const std::string* link : {&s.PrivacyPolicy, &s.StorePage, &s.DeveloperPage})
    if (!link->empty()) links.push_back(*link);
  engine::Application::SetAllowedUrls(std::move(links));
}

}  // namespace

void InstallAds(engine::Engine& /*engine*/, const std::filesystem::path& buildSettingsFile) {
  RegisterSessionReset("AdsManager", [] {
    AdsManager::uniqueUserId.clear();
    RewardGrants::Reset();
  });
  AdsManager::uniqueUserId.clear();
  RewardGrants::Reset();

  std::vector<std::string> problems;
  BuildSettings settings = LoadBuildSettings(buildSettingsFile, problems);
  for (const auto& line : problems) ReportSettingsProblem(line);

  AdsManager::uniqueUserId = settings.IronSourceUserId;
  AllowLinks(settings);
  SetCurrentBuildSettings(std::move(settings));
}

}  // namespace game
