#pragma once
// How each simulated network behaves, and the JSON file that sets it (`--ads FILE`):
//
//   {
//     "all":        { "fill": "always", "loadDelay": 0.5, "showDuration": 2 },
//     "orvane":     { "fill": 0.5, "rewardedOutcome": "skipped" },
//     "ironsource": { "fill": "never", "rewardEvents": 2 }
//   }
//
// "all" applies to every network first, then a network's own entry. Fields:
//   fill            "always" | "never" | true | false | a probability 0..1 drawn per load from
//                   the run's seeded random numbers
//   loadDelay       real seconds from a load request until the ad is ready (or has failed)
//   showDuration    real seconds a full-screen ad covers the game
//   rewardedOutcome "finished" | "skipped" | "failed"
//   rewardEvents    how many reward events a finished video sends (networks may repeat them)
//   rewardAmount, rewardType   what an AdMob reward event carries (an amount 0..1e9, a text)
// A file above 1 MB is refused; a JSON syntax error is reported with its line.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/ads_sdk/ad_types.hpp"

namespace engine::ads {

enum class RewardedOutcome { Failed, Skipped, Finished };
const char* RewardedOutcomeName(RewardedOutcome outcome);

struct NetworkSettings {
  enum class Fill { Always, Never, Probability };
  Fill fill = Fill::Always;
  float fillProbability = 1.0f;  // used with Fill::Probability
  double loadDelay = 0.5;
  double showDuration = 2.0;
  RewardedOutcome rewardedOutcome = RewardedOutcome::Finished;
  int rewardEvents = 1;
  double rewardAmount = 1;
  std::string rewardType = "coins";
};

using AllNetworkSettings = std::array<NetworkSettings, 4>;  // indexed by Network

inline NetworkSettings& For(AllNetworkSettings& all, Network n) { return all[static_cast<int>(n)]; }
inline const NetworkSettings& For(const AllNetworkSettings& all, Network n) { return all[static_cast<int>(n)]; }

// Parses a settings file. On any fault returns nullopt and puts one line saying what and where
// into `error`.
std::optional<AllNetworkSettings> LoadNetworkSettings(const std::filesystem::path& file, std::string& error);
std::optional<AllNetworkSettings> ParseNetworkSettings(const std::string& json, std::string& error);

}  // namespace engine::ads
