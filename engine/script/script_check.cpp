/*
 * Turns the words of one check into a Check, choosing the form by the first word. Read tries the
 * two tables of fixed forms, then a chain of words with forms of their own, most handed to a
 * helper; `any` comes back to Read for each of its parts. The kind is set before the helper runs,
 * so a helper may replace it. A failed read can leave the Check half filled, and ParseCheck then
 * returns nothing of it.
 */
#include "engine/script/script_check.hpp"

#include <map>

#include "engine/script/script_args.hpp"

namespace engine::script {
namespace {

using Words = std::vector<Token>;

// The result is false in every case, so a reader can set its message and give up in one `return`
// or at the end of an `||`.
bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// `count` leaves out the check word itself: `fill NAME X` passes 2 and needs three words. `form`
// is read only during the call, so the c_str() of a temporary will do.
bool Arity(const Words& w, std::size_t count, const char* form, std::string& error) {
  if (w.size() == count + 1) return true;
  return Fail(error, std::string("expected ") + form);
}

bool Number(const Token& t, double& out, std::string& error) {
  auto n = ParseNumber(t.text);
  if (!n) return Fail(error, Quote(t.text) + " is not a number");
  out = *n;
  return true;
}

bool ReadEvent(const Words& w, Check& c, std::string& error) {
  const std::string form = w[0].text + " first NAME PARAM VALUE or " + w[0].text + " second NAME";
  if (w.size() == 5 && w[1].text == "first") {
    c.service = 1;
    c.name = w[2].text;
    c.parameter = w[3].text;
    c.value = w[4].text;
    return true;
  }
  if (w.size() == 3 && w[1].text == "second") {
    c.service = 2;
    c.name = w[2].text;
    return true;
  }
  return Fail(error, "expected " + form);
}

bool ReadAd(const Words& w, Check& c, std::string& error) {
  if (w.size() != 3 || (w[1].text != "interstitial" && w[1].text != "rewarded"))
    return Fail(error, "expected ad interstitial NETWORK or ad rewarded NETWORK");
  c.adKind = w[1].text == "interstitial" ? ads::AdKind::Interstitial : ads::AdKind::Rewarded;
  auto network = ads::NetworkFromName(w[2].text);
  if (!network) return Fail(error, "unknown ad network " + Quote(w[2].text) + " (admob, ironsource, orvane, applovin)");
  c.network = *network;
  return true;
}

bool ReadStore(const Words& w, Check& c, std::string& error) {
  if (w.size() != 3) return Fail(error, "expected store KEY N or store KEY missing");
  c.name = w[1].text;
  // Only the bare word asks for absence; `store KEY "missing"` goes on to ParseInt and fails
  // there.
  if (w[2].text == "missing" && !w[2].quoted) {
    c.kind = CheckKind::StoreMissing;
    return true;
  }
  auto n = ParseInt(w[2].text);
  if (!n) return Fail(error, Quote(w[2].text) + " is not an integer (or missing)");
  c.integer = *n;
  return true;
}

// Read and ReadAny call each other, so one of them has to be declared ahead.
bool Read(const Words& w, Check& c, std::string& error);

// `any CHECK | CHECK ...`: the checks between the bare bars, two or more.
bool ReadAny(const Words& w, Check& c, std::string& error) {
  constexpr const char* kForm = "expected any CHECK | CHECK [| CHECK ...]";
  Words part;
  // Ends the part gathered so far. A leading, trailing or doubled bar leaves it empty, which is an
  // error. Every bare bar splits at this level, so an `any` inside a part sees no bar, ends with
  // one option and is refused.
  auto take = [&] {
    if (part.empty()) return Fail(error, kForm);
    Check option;
    if (!Read(part, option, error)) return false;
    c.options.push_back(std::move(option));
    part.clear();
    return true;
  };
  for (std::size_t i = 1; i < w.size(); ++i) {
    // A quoted "|" is an ordinary word, so it can be the text or name of a check.
    if (w[i].text == "|" && !w[i].quoted) {
      if (!take()) return false;
    } else {
      part.push_back(w[i]);
    }
  }
  // No bar follows the last check: for `any scene A | scene B` the loop takes the first and this
  // call the second.
  if (!take()) return false;
  return c.options.size() >= 2 || Fail(error, kForm);
}

// Checks that take exactly one name.
const std::map<std::string, CheckKind> kNamed = {
    {"scene", CheckKind::Scene},
    {"active", CheckKind::Active},
    {"inactive", CheckKind::Inactive},
    {"missing", CheckKind::Missing},
    {"interactable", CheckKind::Interactable},
    {"notinteractable", CheckKind::NotInteractable},
    {"open", CheckKind::Open},
    {"closed", CheckKind::Closed},
    {"log", CheckKind::Log},
    {"nolog", CheckKind::NoLog},
};
const std::map<std::string, CheckKind> kBare = {
    {"noad", CheckKind::NoAd}, {"nourl", CheckKind::NoUrl}, {"quit", CheckKind::Quit}};

// Needs at least one word; ParseCheck and `take` both refuse an empty list before they call it.
bool Read(const Words& w, Check& c, std::string& error) {
  const std::string& word = w[0].text;
  if (auto it = kNamed.find(word); it != kNamed.end()) {
    c.kind = it->second;
    if (!Arity(w, 1, (word + (c.kind == CheckKind::Log || c.kind == CheckKind::NoLog ? " \"LINE\"" : " NAME")).c_str(),
               error))
      return false;
    c.name = w[1].text;
    return true;
  }
  if (auto it = kBare.find(word); it != kBare.end()) {
    c.kind = it->second;
    return Arity(w, 0, word.c_str(), error);
  }
  if (word == "text") {
    c.kind = CheckKind::Text;
    // The bare `!=` needs a fourth word after it; `text NAME "!="` has three and compares with the
    // text != itself.
    if (w.size() == 4 && w[2].text == "!=" && !w[2].quoted) {
      c.kind = CheckKind::TextNot;
      c.name = w[1].text;
      c.value = w[3].text;
      return true;
    }
    if (!Arity(w, 2, "text NAME \"TEXT\" or text NAME != \"TEXT\"", error)) return false;
    c.name = w[1].text;
    c.value = w[2].text;
    return true;
  }
  if (word == "value") {
    c.kind = CheckKind::Value;
    auto v = ParseValue(Words(w.begin() + 1, w.end()), error);
    if (v) c.measure = *v;
    return v.has_value();
  }
  if (word == "any") {
    c.kind = CheckKind::Any;
    return ReadAny(w, c, error);
  }
  if (word == "fill") {
    c.kind = CheckKind::Fill;
    if (!Arity(w, 2, "fill NAME X", error)) return false;
    c.name = w[1].text;
    return Number(w[2], c.number, error);
  }
  if (word == "timescale") {
    c.kind = CheckKind::TimeScale;
    return Arity(w, 1, "timescale X", error) && Number(w[1], c.number, error);
  }
  if (word == "store") {
    c.kind = CheckKind::Store;
    return ReadStore(w, c, error);
  }
  if (word == "event" || word == "noevent") {
    c.kind = word == "event" ? CheckKind::Event : CheckKind::NoEvent;
    return ReadEvent(w, c, error);
  }
  if (word == "ad") {
    c.kind = CheckKind::Ad;
    return ReadAd(w, c, error);
  }
  if (word == "url") {
    c.kind = CheckKind::Url;
    if (w.size() > 2) return Fail(error, "expected url or url \"URL\"");
    // Without this word `url` stays unset, which UrlCheck takes as any URL at all.
    if (w.size() == 2) c.url = w[1].text;
    return true;
  }
  return Fail(error, "unknown check " + Quote(word));
}

}  // namespace

// An `expect` with nothing after it arrives here as an empty list.
std::optional<Check> ParseCheck(const std::vector<Token>& words, std::string& error) {
  if (words.empty()) {
    error = "expected a check";
    return std::nullopt;
  }
  Check check;
  if (!Read(words, check, error)) return std::nullopt;
  return check;
}

}  // namespace engine::script
