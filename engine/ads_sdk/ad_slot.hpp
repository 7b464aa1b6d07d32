#pragma once
// Inside the SDKs: one ad a network can load and show (an interstitial, a rewarded video, a
// banner, an Orvane placement). The SDK objects own their slots; the simulation ticks them.
#include <functional>
#include <map>
#include <string>

#include "engine/ads_sdk/ad_types.hpp"

namespace engine::ads::detail {

struct AdSlot {
  enum class State { Empty, Loading, Ready, Failed, Shown };

  AdSlot(Network n, AdKind k) : network(n), kind(k) {}

  Network network;
  AdKind kind;
  State state = State::Empty;
  double doneAt = 0;                            // real time at which the load ends
  bool forceNoFill = false;                     // the request cannot succeed (no ad-unit id)
  bool autoReload = false;                      // the network keeps it stocked on its own once started
  std::map<std::string, std::string> extras;    // of the request that loaded it
  std::function<void(bool filled)> onLoadDone;  // the SDK's own load events

  bool ready() const { return state == State::Ready; }
};

}  // namespace engine::ads::detail
