/*
 * Turns ad networks and ad kinds into fixed lowercase names and back. The lookups by name compare
 * against the output of the switches, so each spelling is written once, but a new value must also
 * join the list its lookup walks.
 */
#include "engine/ads_sdk/ad_types.hpp"

namespace engine::ads {

std::optional<Network> NetworkFromName(const std::string& name) {
  for (Network n : kAllNetworks)
    if (name == NetworkName(n)) return n;
  return std::nullopt;
}

const char* NetworkName(Network network) {
  switch (network) {
    case Network::AdMob: return "admob";
    case Network::IronSource: return "ironsource";
    case Network::Orvane: return "orvane";
    case Network::AppLovin: return "applovin";
  }
  // Reached only by a value outside the enum.
  return "?";
}

const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
    case AdKind::Banner: return "banner";
  }
  return "?";
}

std::optional<AdKind> AdKindFromName(const std::string& name) {
  for (AdKind k : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner})
    if (name == AdKindName(k)) return k;
  return std::nullopt;
}

}  // namespace engine::ads
