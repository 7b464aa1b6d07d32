/*
 * Maps the placement table's enumerators to and from their names, and validates a table in place.
 * One static list of names in value order backs the name lookup, the range checks and the scene
 * labels in fault texts. CheckPlacementTable reports the first fault of a row and then empties
 * that row without removing it, so the rows after it keep their positions and still serve the
 * right placements.
 */
#include "game/ads/ad_placeholder.hpp"

#include <utility>

namespace game {
namespace {

using Names = std::vector<const char*>;

// Enumerator names in value order, per enumeration.
const std::vector<std::pair<std::string, Names>>& Enumerations() {
  // A name's index is its stored value, so reordering or inserting names changes what tables mean.
  // AdScene has to stay the first entry because AdSceneName reads entry 0 by position.
  static const std::vector<std::pair<std::string, Names>> all = {
      {"AdScene",
       {"Mainmenu", "Loading1", "Loading2", "Pause", "Complete", "Fail", "Rewarded", "AppExit", "SelectionScene"}},
      {"InterstitialAdNetwork", {"None", "Admob", "Ironsource", "Orvane", "Applovin"}},
      {"RewardedAdNetwork", {"None", "Admob", "Orvane", "Ironsource", "Applovin"}},
      {"BannerAdNetwork", {"None", "Admob"}},
      {"BigBannerAdNetwork", {"None", "Admob"}},
  };
  return all;
}

// The pointer refers into the static list, so it stays valid for the rest of the run; an unknown
// enumeration gives nullptr.
const Names* NamesOf(const std::string& enumeration) {
  for (const auto& [name, names] : Enumerations())
    if (name == enumeration) return &names;
  return nullptr;
}

template <class E>
bool InRange(E value, const char* enumeration) {
  const int v = static_cast<int>(value);
  // Works because the values run from 0 without gaps. A misspelt enumeration name has a maximum of
  // -1, so every value then fails.
  return v >= 0 && v <= EnumeratorMax(enumeration);
}

std::string Where(std::size_t row, const std::string& field) {
  const auto scene = static_cast<AdPlaceholder::AdScene>(row);
  // The label comes from the row's position, not its adScene field, so row 2 reads "row 2
  // (Loading2)" whatever it stores. Rows past the last placement get a number alone.
  const std::string label =
      row < static_cast<std::size_t>(kPlacementCount) ? std::string(" (") + AdSceneName(scene) + ")" : "";
  return "ad placement table row " + std::to_string(row) + label + (field.empty() ? "" : ", " + field);
}

// The first fault of a row, or "" when it is sound.
std::string FirstFault(const AdPlaceholder& r, std::size_t row) {
  if (!InRange(r.adScene, "AdScene")) return Where(row, "adScene") + ": value out of range";
  for (std::size_t i = 0; i < r.interstitialAds.size(); ++i)
    if (!InRange(r.interstitialAds[i], "InterstitialAdNetwork"))
      return Where(row, "interstitialAds[" + std::to_string(i) + "]") + ": value out of range";
  if (!InRange(r.interstitialFailAd, "InterstitialAdNetwork"))
    return Where(row, "interstitialFailAd") + ": value out of range";
  const int ni = static_cast<int>(r.interstitialAds.size());
  // A list of 3 accepts cursors 0 to 2. With an empty list any cursor from 0 up passes, since
  // there is nothing for it to index.
  if (r.interstitialAdCallIndex < 0 || (ni > 0 && r.interstitialAdCallIndex >= ni))
    return Where(row, "interstitialAdCallIndex") + ": cursor " + std::to_string(r.interstitialAdCallIndex) +
           " outside its list of " + std::to_string(ni);
  for (std::size_t i = 0; i < r.rewardedAds.size(); ++i)
    if (!InRange(r.rewardedAds[i], "RewardedAdNetwork"))
      return Where(row, "rewardedAds[" + std::to_string(i) + "]") + ": value out of range";
  if (!InRange(r.rewardedFailAd, "RewardedAdNetwork")) return Where(row, "rewardedFailAd") + ": value out of range";
  const int nr = static_cast<int>(r.rewardedAds.size());
  if (r.rewardedAdCallIndex < 0 || (nr > 0 && r.rewardedAdCallIndex >= nr))
    return Where(row, "rewardedAdCallIndex") + ": cursor " + std::to_string(r.rewardedAdCallIndex) +
           " outside its list of " + std::to_string(nr);
  if (!InRange(r.bannerAd, "BannerAdNetwork")) return Where(row, "bannerAd") + ": value out of range";
  if (!InRange(r.bigBannerAd, "BigBannerAdNetwork")) return Where(row, "bigBannerAd") + ": value out of range";
  return "";
}

}  // namespace

const char* AdSceneName(AdPlaceholder::AdScene scene) {
  const auto& names = Enumerations()[0].second;
  const int v = static_cast<int>(scene);
  return v >= 0 && v < static_cast<int>(names.size()) ? names[v] : "?";
}

std::optional<int> EnumeratorFromName(const std::string& enumeration, const std::string& name) {
  if (const Names* names = NamesOf(enumeration))
    for (std::size_t i = 0; i < names->size(); ++i)
      if (name == (*names)[i]) return static_cast<int>(i);
  return std::nullopt;
}

int EnumeratorMax(const std::string& enumeration) {
  const Names* names = NamesOf(enumeration);
  return names ? static_cast<int>(names->size()) - 1 : -1;
}

std::vector<std::string> CheckPlacementTable(std::vector<AdPlaceholder>& table) {
  std::vector<std::string> lines;
  for (std::size_t row = 0; row < table.size(); ++row) {
    const std::string fault = FirstFault(table[row], row);
    if (fault.empty()) continue;
    lines.push_back(fault + "; the row serves nothing");
    // Saved before the reset wipes the row. A label that is itself out of range is replaced by
    // Mainmenu.
    const auto label = table[row].adScene;
    table[row] = AdPlaceholder{};
    table[row].adScene = InRange(label, "AdScene") ? label : AdPlaceholder::AdScene::Mainmenu;
  }
  // One line covers an empty table, instead of a "missing" line for each of the nine placements.
  if (table.empty()) {
    lines.push_back("ad placement table is empty; no placement serves ads");
    return lines;
  }
  // Missing rows are reported but not added: a table of 7 rows gives lines for rows 7 and 8 and
  // keeps its size.
  for (std::size_t row = table.size(); row < static_cast<std::size_t>(kPlacementCount); ++row)
    lines.push_back(Where(row, "") + ": missing; the placement serves nothing");
  return lines;
}

}  // namespace game
