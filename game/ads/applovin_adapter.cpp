// The AppLovin side of the ad manager: it is never started and never shows an ad; its native
// bridge's event texts are only logged.
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/core/debug.hpp"
#include "game/ads/ads_manager.hpp"

namespace game {

using engine::Debug;

namespace {
std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> fields;
  std::stringstream in(text);
  for (std::string field; std::getline(in, field, '|');) fields.push_back(field);
  return fields;
}

bool IsDecimal(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}
}  // namespace

void AdsManager::ApplovinInit() { Debug::Log("ApplovinInit"); }

void AdsManager::ShowApplovinAd(int /*sceneIndex*/) {
  // Never shows: it only arms the guard, with no reload and no fallback.
  if (adfail) return;
  ArmFailGuard();
  Debug::Log("Fail_Applovin");
}

void AdsManager::onAppLovinEventReceived(const std::string& ev) {
  Debug::Log(ev);
  if (ev == "DISPLAYEDINTER" || ev == "VIDEOBEGAN") Debug::Log("Inter_ApplovinShow");
  if (ev.find("REWARD") == std::string::npos) return;
  // "REWARDAPPROVEDINFO|amount|currency"; a malformed one is only logged.
  const auto fields = Fields(ev);
  if (fields.size() >= 3 && fields[0] == "REWARDAPPROVEDINFO" && IsDecimal(fields[1]))
    Debug::Log("Rewarded " + fields[1] + " " + fields[2]);
}

}  // namespace game
