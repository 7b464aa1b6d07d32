#pragma once
// Names shared by the ad SDKs and their simulation: the four networks, the kinds of ad, and the
// record kept of every ad that was shown.
#include <map>
#include <optional>
#include <string>

namespace engine::ads {

enum class Network { AdMob, IronSource, Orvane, AppLovin };
enum class AdKind { Interstitial, Rewarded, Banner };

inline constexpr Network kAllNetworks[] = {Network::AdMob, Network::IronSource, Network::Orvane, Network::AppLovin};

// "admob", "ironsource", "orvane", "applovin"; nullopt for anything else (case-sensitive).
std::optional<Network> NetworkFromName(const std::string& name);
const char* NetworkName(Network network);
// "interstitial", "rewarded", "banner".
const char* AdKindName(AdKind kind);
std::optional<AdKind> AdKindFromName(const std::string& name);

// One ad put on screen. `extras` are the request's extras (AdMob: the consent extra; IronSource:
// "consent"; Orvane: "placement"), never ids or keys.
struct ShowRecord {
  Network network;
  AdKind kind;
  std::map<std::string, std::string> extras;
};

}  // namespace engine::ads
