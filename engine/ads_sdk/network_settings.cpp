/*
 * Reads the JSON settings text into one NetworkSettings per network, refusing the whole file at
 * the first fault. LoadNetworkSettings reads the file and hands its text to ParseNetworkSettings,
 * which passes each entry to ApplyEntry and each field to ApplyField. The helpers report a bad
 * value by throwing SettingsFault, which the parser catches and turns into the `error` text.
 * Values go into a local set that starts from the defaults, so omitted fields keep their defaults
 * and a refused file yields no partial settings.
 */
#include "engine/ads_sdk/network_settings.hpp"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/printable.hpp"
#include "engine/services/text_file.hpp"

namespace engine::ads {
namespace {
using nlohmann::json;

// Thrown inside this file only, to give up on the whole file with one message.
struct SettingsFault {
  std::string message;
};

// `where` holds keys of the file: their control bytes are escaped.
[[noreturn]] void Fault(const std::string& where, const std::string& what) {
  // Only `where` is escaped, so `what` must be fixed text and never a piece of the file.
  throw SettingsFault{EscapeControls(where) + ": " + what};
}

constexpr std::size_t kMaxFileBytes = 1u << 20;  // a few hundred bytes is a full file
constexpr double kMostSeconds = 1e6;

double Seconds(const json& v, const std::string& where) {
  if (!v.is_number()) Fault(where, "expected a number of seconds");
  const double d = v.get<double>();
  // Written as !(d >= 0) so that a NaN, which fails every comparison, would be refused along with
  // negative numbers.
  if (!(d >= 0) || d > kMostSeconds) Fault(where, "expected a number of seconds from 0 to 1000000");
  return d;
}

double Amount(const json& v, const std::string& where) {
  if (!v.is_number() || !(v.get<double>() >= 0) || v.get<double>() > 1e9)
    Fault(where, "expected an amount from 0 to 1000000000");
  return v.get<double>();
}

// The JSON type decides the mode: true gives Always, while the number 1 gives Probability with
// fillProbability 1. The difference matters because a probability draws from the random sequence
// at each load and Always does not.
void ApplyFill(const json& v, NetworkSettings& s, const std::string& where) {
  using Fill = NetworkSettings::Fill;
  if (v.is_boolean()) {
    s.fill = v.get<bool>() ? Fill::Always : Fill::Never;
  } else if (v.is_string() && (v == "always" || v == "never")) {
    s.fill = v == "always" ? Fill::Always : Fill::Never;
  } else if (v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1) {
    s.fill = Fill::Probability;
    s.fillProbability = v.get<float>();
  } else {
    Fault(where, "expected \"always\", \"never\", true, false or a probability from 0 to 1");
  }
}

void ApplyOutcome(const json& v, NetworkSettings& s, const std::string& where) {
  // Comparing with RewardedOutcomeName keeps the accepted words and the printed names the same.
  // The match is exact, so "Finished" with a capital is refused.
  for (RewardedOutcome o : {RewardedOutcome::Failed, RewardedOutcome::Skipped, RewardedOutcome::Finished})
    if (v.is_string() && v == RewardedOutcomeName(o)) {
      s.rewardedOutcome = o;
      return;
    }
  Fault(where, "expected \"finished\", \"skipped\" or \"failed\"");
}

void ApplyField(const std::string& key, const json& v, NetworkSettings& s, const std::string& where) {
  if (key == "fill") {
    ApplyFill(v, s, where);
  } else if (key == "loadDelay") {
    s.loadDelay = Seconds(v, where);
  } else if (key == "showDuration") {
    s.showDuration = Seconds(v, where);
  } else if (key == "rewardedOutcome") {
    ApplyOutcome(v, s, where);
  } else if (key == "rewardEvents") {
    // Read at full width: 4294967297 must not wrap round to 1.
    const bool inRange = v.is_number_unsigned()
                             ? v.get<std::uint64_t>() <= 100
                             : v.is_number_integer() && v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() <= 100;
    // The library holds whole numbers as signed or unsigned, and each kind is checked in its own
    // type. So -1 fails the signed check, and 2.0 is refused because it is stored as floating
    // point.
    if (!inRange) Fault(where, "expected a whole number from 0 to 100");
    s.rewardEvents = static_cast<int>(v.get<std::int64_t>());
  } else if (key == "rewardAmount") {
    s.rewardAmount = Amount(v, where);
  } else if (key == "rewardType") {
    if (!v.is_string()) Fault(where, "expected a text");
    s.rewardType = v.get<std::string>();
  } else {
    // An unknown key is a fault, so a misspelt setting is reported instead of leaving its default
    // quietly in force.
    Fault(where, "unknown setting");
  }
}

void ApplyEntry(const json& entry, NetworkSettings& s, const std::string& name) {
  if (!entry.is_object()) Fault(name, "expected an object of settings");
  // The joined path tells the user where a fault is, for example "orvane.fill". A fault inside
  // "all" is reported as "all.fill", not under one network's name.
  for (const auto& [key, value] : entry.items()) ApplyField(key, value, s, name + "." + key);
}
}  // namespace

const char* RewardedOutcomeName(RewardedOutcome outcome) {
  switch (outcome) {
    case RewardedOutcome::Failed: return "failed";
    case RewardedOutcome::Skipped: return "skipped";
    case RewardedOutcome::Finished: return "finished";
  }
  return "?";
}

std::optional<AllNetworkSettings> ParseNetworkSettings(const std::string& text, std::string& error) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    // The parser counts bytes from 1 and LineAt is given an offset from 0, hence the subtraction:
    // byte 1 becomes offset 0. The test for 0 keeps the unsigned count from wrapping round.
    error = "not valid JSON at line " + std::to_string(files::LineAt(text, e.byte == 0 ? 0 : e.byte - 1));
    return std::nullopt;
  } catch (const json::exception&) {
    error = "a number too large for JSON";  // 1e400 and the like
    return std::nullopt;
  }
  try {
    if (!doc.is_object()) Fault("top level", "expected an object keyed by network name or \"all\"");
    AllNetworkSettings all{};
    // "all" needs its own pass before the others. The library iterates keys in sorted order, so
    // "admob" comes before "all", and in a single pass the general values would overwrite AdMob's
    // own.
    if (doc.contains("all"))
      for (Network n : kAllNetworks) ApplyEntry(doc["all"], For(all, n), "all");
    for (const auto& [key, value] : doc.items()) {
      if (key == "all") continue;
      // A key that names no network refuses the file, even when the other entries are good.
      const auto network = NetworkFromName(key);
      if (!network) Fault(key, "unknown network (admob, ironsource, orvane, applovin or all)");
      ApplyEntry(value, For(all, *network), key);
    }
    return all;
  } catch (const SettingsFault& f) {
    error = f.message;
    return std::nullopt;
  }
}

std::optional<AllNetworkSettings> LoadNetworkSettings(const std::filesystem::path& file, std::string& error) {
  // The size limit is applied while reading, before any JSON is parsed. A failed read ends here,
  // and the caller gets nullopt just as for a parse fault.
  const auto text = files::ReadAll(file, kMaxFileBytes, error);
  if (!text) return std::nullopt;
  return ParseNetworkSettings(*text, error);
}

}  // namespace engine::ads
