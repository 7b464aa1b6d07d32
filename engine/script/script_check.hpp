#pragma once
// The checks of a scenario script: the words after `expect` (and after `until`).
//
//   scene NAME                 the active scene is NAME
//   active NAME                an object named NAME is active in the hierarchy
//   inactive NAME              an object named NAME exists and is not active in the hierarchy
//   missing NAME               no object is named NAME
//   text NAME "TEXT"           the Text on NAME (or else the first below it) reads TEXT
//   text NAME != "TEXT"        ... reads anything but TEXT
//   value QUANTITY OP NUMBER   a measured quantity compares so with NUMBER (script_value.hpp)
//   any CHECK | CHECK ...      one of the checks holds (a rule with several right outcomes)
//   fill NAME X                the Image on NAME has fill amount X (within 0.01)
//   interactable NAME          the Button on NAME is interactable
//   notinteractable NAME       the Button on NAME is not interactable
//   open NAME / closed NAME    the PanelTween on NAME has finished opening / closing
//   timescale X                the time scale is X (within 0.01)
//   store KEY N                the settings store holds N under KEY
//   store KEY missing          the settings store has no KEY
//   log "LINE" / nolog "LINE"  a debug line equal to LINE was / was not logged
//   event first NAME PARAM VALUE, event second NAME        such an analytics event was recorded
//   noevent first NAME PARAM VALUE, noevent second NAME    no such event was recorded
//   ad interstitial NETWORK, ad rewarded NETWORK           such an ad was shown
//   noad                       no interstitial or rewarded ad was shown
//   url ["URL"] / nourl        a URL (that URL) was / no URL was opened
//   quit                       the game asked to quit
//
// Logs, events, ads and URLs count since the script began or its last `mark`.
#include <optional>
#include <string>
#include <vector>

#include "engine/ads_sdk/ad_types.hpp"
#include "engine/script/script_parser.hpp"
#include "engine/script/script_value.hpp"

namespace engine::script {

class Record;

enum class CheckKind {
  Scene,
  Active,
  Inactive,
  Missing,
  Text,
  TextNot,
  Value,
  Any,
  Fill,
  Interactable,
  NotInteractable,
  Open,
  Closed,
  TimeScale,
  Store,
  StoreMissing,
  Log,
  NoLog,
  Event,
  NoEvent,
  Ad,
  NoAd,
  Url,
  NoUrl,
  Quit,
};

struct Check {
  CheckKind kind = CheckKind::Scene;
  std::string name;              // object, scene, store key, log line or event name
  std::string parameter, value;  // a first-service event's parameter and value
  int service = 1;               // which analytics service an event check means
  double number = 0;             // fill amount, time scale
  int integer = 0;               // store value
  ads::Network network = ads::Network::AdMob;
  ads::AdKind adKind = ads::AdKind::Interstitial;
  std::optional<std::string> url;
  ValueCheck measure;          // value
  std::vector<Check> options;  // any
};

struct CheckResult {
  bool ok = false;
  std::string expected, found;  // for "expected ..., found ..."
};

// Reads a check from its words; on a bad form returns nullopt and sets `error`.
std::optional<Check> ParseCheck(const std::vector<Token>& words, std::string& error);
CheckResult Evaluate(const Check& check, const Record& record);

}  // namespace engine::script
