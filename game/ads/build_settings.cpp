/*
 * Turns the JSON text of the build settings into a BuildSettings and holds the one the program
 * runs with. ReadBuildSettings loads a file and passes its text to ParseBuildSettings, which hands
 * the sections to ReadAds and ReadLinks. Faults become lines in the caller's `problems`, and
 * reading goes on with the next setting, row or section where it can. Inside a table row a fault
 * is thrown as Fault and caught in ReadTable, so the damage stays within that row.
 */
#include "game/ads/build_settings.hpp"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/printable.hpp"
#include "engine/services/text_file.hpp"

namespace game {
namespace {

using nlohmann::json;
using P = AdPlaceholder;

constexpr std::size_t kMaxFileBytes = 1u << 20;  // the shipped file is a few kilobytes

// A function-local static is built on the first call, so settings asked for before any were set
// are empty rather than unconstructed.
BuildSettings& Current() {
  static BuildSettings settings;
  return settings;
}

// Thrown inside this file only: a row (or the file) cannot be read.
struct Fault {
  // Names the row and field along with the fault; ReadTable puts the source before it and the
  // consequence after it.
  std::string message;
};

// A whole number that fits an int; a larger one would wrap round to some valid value.
bool FitsInt(const json& v) {
  // The caller has already made sure that `v` is a whole number. Unsigned values are compared as
  // unsigned, since one beyond the 64-bit signed range would turn negative in the conversion
  // below. 4294967297 is refused here, where a plain get<int>() would give 1.
  if (v.is_number_unsigned())
    return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  const auto n = v.get<std::int64_t>();
  return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// "a" or "an" before a name, as it is spoken: an AdScene, a BannerAdNetwork.
std::string Article(const std::string& word) {
  return !word.empty() && std::string("AEIOUaeiou").find(word.front()) != std::string::npos ? "an" : "a";
}

int Enumerator(const json& v, const char* enumeration, const std::string& where) {
  if (v.is_number_integer()) {
    if (!FitsInt(v)) throw Fault{where + ": value out of range"};
    return v.get<int>();  // the range of the enumeration is checked with the table
  }
  if (v.is_string())
    if (auto value = EnumeratorFromName(enumeration, v.get<std::string>())) return *value;
  throw Fault{where + ": expected " + Article(enumeration) + " " + enumeration + " name or number"};
}

// One bad element costs the whole list and its row, as nothing between here and ReadTable catches
// the Fault. The index joins the path: the second entry in row 3 is reported as "ad placement
// table row 3, interstitialAds[1]".
template <class E>
std::vector<E> EnumeratorList(const json& v, const char* enumeration, const std::string& where) {
  if (!v.is_array()) throw Fault{where + ": expected a list"};
  std::vector<E> list;
  for (std::size_t i = 0; i < v.size(); ++i)
    list.push_back(static_cast<E>(Enumerator(v[i], enumeration, where + "[" + std::to_string(i) + "]")));
  return list;
}

// Checks only the type and the range of int; a negative cursor passes.
int Cursor(const json& v, const std::string& where) {
  if (!v.is_number_integer()) throw Fault{where + ": expected a whole number"};
  if (!FitsInt(v)) throw Fault{where + ": value out of range"};
  return v.get<int>();
}

// Starts from a default row and overwrites the fields it meets, so the order of the keys does not
// matter. Unlike in the sections, an unknown key is a Fault here: a misspelt field gives up the
// row instead of leaving a default in it unnoticed.
P ReadRow(const json& r, const std::string& where) {
  if (!r.is_object()) throw Fault{where + ": expected an object"};
  P row;
  for (const auto& [key, v] : r.items()) {
    const std::string at = where + ", " + engine::EscapeControls(key);
    if (key == "adScene")
      row.adScene = static_cast<P::AdScene>(Enumerator(v, "AdScene", at));
    else if (key == "interstitialAds")
      row.interstitialAds = EnumeratorList<P::InterstitialAdNetwork>(v, "InterstitialAdNetwork", at);
    else if (key == "interstitialFailAd")
      row.interstitialFailAd = static_cast<P::InterstitialAdNetwork>(Enumerator(v, "InterstitialAdNetwork", at));
    else if (key == "interstitialAdCallIndex")
      row.interstitialAdCallIndex = Cursor(v, at);
    else if (key == "rewardedAds")
      row.rewardedAds = EnumeratorList<P::RewardedAdNetwork>(v, "RewardedAdNetwork", at);
    else if (key == "rewardedFailAd")
      row.rewardedFailAd = static_cast<P::RewardedAdNetwork>(Enumerator(v, "RewardedAdNetwork", at));
    else if (key == "rewardedAdCallIndex")
      row.rewardedAdCallIndex = Cursor(v, at);
    else if (key == "bannerAd")
      row.bannerAd = static_cast<P::BannerAdNetwork>(Enumerator(v, "BannerAdNetwork", at));
    else if (key == "bigBannerAd")
      row.bigBannerAd = static_cast<P::BigBannerAdNetwork>(Enumerator(v, "BigBannerAdNetwork", at));
    else
      throw Fault{at + ": unknown field"};
  }
  return row;
}

// Adds one entry for each JSON row, readable or not, so a bad row never shifts the index of those
// after it.
std::vector<P> ReadTable(const json& t, const std::string& source, std::vector<std::string>& problems) {
  std::vector<P> table;
  if (!t.is_array()) {
    problems.push_back(source + ": ads.adPlaceholdersList: expected a list of rows; no placement serves ads");
    return table;
  }
  for (std::size_t i = 0; i < t.size(); ++i) {
    const std::string where = "ad placement table row " + std::to_string(i);
    try {
      table.push_back(ReadRow(t[i], where));
    } catch (const Fault& f) {
      problems.push_back(source + ": " + f.message + "; the row serves nothing");
      P empty;
      // The replacement takes its scene from its position: if row 2 fails, entry 2 carries scene
      // value 2 with the other fields at their defaults. An index of kPlacementCount or more is
      // not cast, and the default scene stays.
      if (i < static_cast<std::size_t>(kPlacementCount)) empty.adScene = static_cast<P::AdScene>(i);
      table.push_back(empty);
    }
  }
  return table;
}

// A text setting; its value is never quoted in a report (ids and keys stay out of the log).
void ReadText(const json& section, const char* key, std::string& out, const std::string& where,
              std::vector<std::string>& problems) {
  // An absent key is accepted in silence. The "left empty" reported below holds because
  // ParseBuildSettings starts from a fresh BuildSettings.
  if (!section.contains(key)) return;
  if (section[key].is_string())
    out = section[key].get<std::string>();
  else
    problems.push_back(where + "." + key + ": expected a text; left empty");
}

// A misspelt key would otherwise leave its setting empty without a word (a network that never
// starts); each one is reported and ignored.
void ReportUnknownKeys(const json& section, const std::vector<std::string>& known, const std::string& where,
                       std::vector<std::string>& problems) {
  for (const auto& [key, value] : section.items()) {
    bool isKnown = false;
    for (const std::string& k : known) isKnown = isKnown || key == k;
    if (!isKnown) problems.push_back(where + "." + engine::EscapeControls(key) + ": unknown field; ignored");
  }
}

void ReadAds(const json& ads, const std::string& source, BuildSettings& s, std::vector<std::string>& problems) {
  const std::string where = source + ": ads";
  if (!ads.is_object()) {
    problems.push_back(where + ": expected an object; no ads are served");
    return;
  }
  std::vector<std::string> known{"IronSourceUserId", "adPlaceholdersList"};
  // Each entry pairs a JSON key with a pointer to the member it fills, so an id added to that
  // table is both read and known to ReportUnknownKeys.
  for (const auto& [key, field] : kAdNetworkIdKeys) {
    ReadText(ads, key, s.*field, where, problems);
    known.emplace_back(key);
  }
  ReadText(ads, "IronSourceUserId", s.IronSourceUserId, where, problems);
  if (ads.contains("adPlaceholdersList")) s.adPlaceholdersList = ReadTable(ads["adPlaceholdersList"], source, problems);
  ReportUnknownKeys(ads, known, where, problems);
}

// The key names stand twice, in the reads and in the list of known keys; a link added only to the
// reads would be filled in and still reported as unknown.
void ReadLinks(const json& links, const std::string& source, BuildSettings& s, std::vector<std::string>& problems) {
  const std::string where = source + ": links";
  if (!links.is_object()) {
    problems.push_back(where + ": expected an object; no outside links");
    return;
  }
  ReadText(links, "PrivacyPolicy", s.PrivacyPolicy, where, problems);
  ReadText(links, "StorePage", s.StorePage, where, problems);
  ReadText(links, "DeveloperPage", s.DeveloperPage, where, problems);
  ReportUnknownKeys(links, {"PrivacyPolicy", "StorePage", "DeveloperPage"}, where, problems);
}

// The line of a byte offset, for a parse error report that quotes nothing of the file.
std::size_t LineOf(const std::string& text, std::size_t byte) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

}  // namespace

// `rejected` stays true only on the early returns, where the text is not usable JSON or its top
// level is no object. A missing or faulty section costs just that section. Missing "ads" is
// reported, missing "links" is not.
BuildSettings ParseBuildSettings(const std::string& text, const std::string& source,
                                 std::vector<std::string>& problems) {
  BuildSettings s;
  s.source = source;
  s.rejected = true;  // until the file has been read as an object
  json doc;
  try {
    // parse_error derives from json::exception, so it has to be caught first; it alone carries the
    // byte offset for the line number.
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    problems.push_back(source + ": not valid JSON (line " + std::to_string(LineOf(text, e.byte)) +
                       "); no ads are served and no outside links open");
    return s;
  } catch (const json::exception&) {  // a number beyond any double, such as 1e400
    problems.push_back(source + ": a number too large for JSON; no ads are served and no outside links open");
    return s;
  }
  if (!doc.is_object()) {
    problems.push_back(source +
                       ": expected an object with \"ads\" and \"links\"; no ads are served and no outside links open");
    return s;
  }
  s.rejected = false;
  if (doc.contains("ads"))
    ReadAds(doc["ads"], source, s, problems);
  else
    problems.push_back(source + ": no \"ads\" section; no ads are served");
  if (doc.contains("links")) ReadLinks(doc["links"], source, s, problems);
  for (const auto& [key, value] : doc.items())
    if (key != "ads" && key != "links")
      problems.push_back(source + ": " + engine::EscapeControls(key) + ": unknown section; ignored");
  return s;
}

BuildSettings ReadBuildSettings(const std::filesystem::path& file, std::vector<std::string>& problems) {
  // Escaped once here, because ParseBuildSettings puts the source into its reports as given.
  const std::string source = engine::EscapeControls(file.string());
  std::string error;
  const auto text = engine::files::ReadAll(file, kMaxFileBytes, error);
  if (!text) {
    problems.push_back(source + ": cannot be read (" + error + "); no ads are served and no outside links open");
    BuildSettings unread;
    unread.source = source;
    unread.rejected = true;
    return unread;
  }
  return ParseBuildSettings(*text, source, problems);
}

// The reference is to the one static object, so a later SetCurrentBuildSettings changes what its
// holder sees and may invalidate references to rows or texts inside it.
const BuildSettings& CurrentBuildSettings() { return Current(); }
void SetCurrentBuildSettings(BuildSettings settings) { Current() = std::move(settings); }

}  // namespace game
