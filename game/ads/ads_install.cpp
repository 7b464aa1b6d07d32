#include "game/ads/ads_install.hpp"

#include "engine/core/engine.hpp"
#include "engine/services/application.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/build_settings.hpp"
#include "game/ads/reward_grants.hpp"
#include "game/state/session_state.hpp"

namespace game {
namespace {

void AllowLinks(const BuildSettings& s) {
  auto prefixes = engine::Application::allowedUrlPrefixes();
  for (const std::string* link : {&s.PrivacyPolicy, &s.StorePage, &s.DeveloperPage})
    if (!link->empty()) prefixes.push_back(*link);
  engine::Application::SetAllowedUrlPrefixes(std::move(prefixes));
}

}  // namespace

void InstallAds(engine::Engine& /*engine*/, const std::filesystem::path& buildSettingsFile) {
  RegisterSessionReset("AdsManager", [] {
    AdsManager::uniqueUserId.clear();
    RewardGrants::Reset();
  });
  AdsManager::uniqueUserId.clear();
  RewardGrants::Reset();

  std::filesystem::path file = buildSettingsFile;
  if (file.empty()) file = ShippedBuildSettingsFile();
  std::vector<std::string> problems;
  BuildSettings settings;
  if (file.empty())
    problems.push_back("no build settings file (data/build_settings.json) was found; no ads are served");
  else
    settings = ReadBuildSettings(file, problems);
  for (const auto& line : problems) ReportSettingsProblem(line);

  AdsManager::uniqueUserId = settings.IronSourceUserId;
  AllowLinks(settings);
  SetCurrentBuildSettings(std::move(settings));
}

}  // namespace game
