// Evaluates the checks of script_check.hpp against the current run.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/script/script_args.hpp"
#include "engine/script/script_check.hpp"
#include "engine/script/script_lookup.hpp"
#include "engine/script/script_record.hpp"
#include "engine/services/application.hpp"
#include "engine/services/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/panel_tween.hpp"
#include "engine/ui/text.hpp"

namespace engine::script {
namespace {

// Allowed difference, ends included, for fill amounts and the time scale, whose floats seldom
// equal a decimal from a script exactly. `fill Bar 0.5` accepts 0.505 and refuses 0.52.
constexpr double kTolerance = 0.01;

CheckResult Result(bool ok, std::string expected, std::string found) {
  return {ok, std::move(expected), std::move(found)};
}

// Serves both sides of a message: what `missing` expects, and what other checks found when the
// object is not there.
std::string NoObject(const std::string& name) { return "no object named " + Quote(name); }

std::string ActiveWord(const GameObject& o) { return o.activeInHierarchy() ? "active" : "inactive"; }

// The found text for logs, events, ads and URLs when the record holds nothing to show instead.
const std::string kNoneSeen = "none since the start or the last mark";

// Handles Active, Inactive and, as the default, Missing. `found` is worded for the failing case:
// `active` on an active object still carries "it inactive", so it means something only when `ok`
// is false. A null object fails both Active and Inactive.
CheckResult Presence(const Check& c) {
  GameObject* o = FindNamed(c.name);
  switch (c.kind) {
    case CheckKind::Active:
      return Result(o && o->activeInHierarchy(), Quote(c.name) + " active", o ? "it inactive" : NoObject(c.name));
    case CheckKind::Inactive:
      return Result(o && !o->activeInHierarchy(), Quote(c.name) + " inactive", o ? "it active" : NoObject(c.name));
    default: return Result(!o, NoObject(c.name), o ? "one, " + ActiveWord(*o) : "none");
  }
}

// The component a check reads on the named object, or why there is none.
template <class T>
T* Find(const std::string& name, const char* what, std::string& found) {
  // On null, `found` says whether the object or only its component was lacking, and the caller
  // returns it as a failed check. On success `found` is left alone.
  GameObject* o = FindNamed(name);
  if (!o) {
    found = NoObject(name);
    return nullptr;
  }
  T* t = o->GetComponent<T>();
  if (!t) found = Quote(name) + " without " + what;
  return t;
}

CheckResult TextCheck(const Check& c) {
  // True for `text NAME != "TEXT"`. It turns the comparison round at the end, but a lacking object
  // or Text fails both forms, so `!=` does not hold just because there is nothing to read.
  const bool unlike = c.kind == CheckKind::TextNot;
  const std::string expected = (unlike ? "a text other than " : "text ") + Quote(c.value) + " on " + Quote(c.name);
  GameObject* o = FindNamed(c.name);
  if (!o) return Result(false, expected, NoObject(c.name));
  // A button's label usually sits on a child object.
  Text* text = o->GetComponent<Text>();
  // The object's own Text wins; the ones below it are searched only when it has none.
  if (!text) text = o->GetComponentInChildren<Text>(true);
  if (!text) return Result(false, expected, Quote(c.name) + " without a Text");
  // Equal texts give true != false, so `text` holds; with `unlike` they give true != true, so `!=`
  // fails.
  return Result((text->text == c.value) != unlike, expected, Quote(text->text));
}

CheckResult FillCheck(const Check& c) {
  std::string found;
  const std::string expected = "fill " + FormatNumber(c.number) + " on " + Quote(c.name);
  Image* image = Find<Image>(c.name, "an Image", found);
  if (!image) return Result(false, expected, found);
  const float fill = image->fillAmount;
  return Result(std::abs(fill - c.number) <= kTolerance, expected, "fill " + FormatNumber(fill));
}

// An object without a Button fails `notinteractable` as well as `interactable`: the check is about
// the flag of a Button that exists.
CheckResult ButtonCheck(const Check& c) {
  std::string found;
  const bool want = c.kind == CheckKind::Interactable;
  const std::string expected = Quote(c.name) + (want ? " interactable" : " not interactable");
  Button* button = Find<Button>(c.name, "a Button", found);
  if (!button) return Result(false, expected, found);
  return Result(button->interactable == want, expected,
                button->interactable ? "it interactable" : "it not interactable");
}

// The two settled states are asked for first, so opening or closing is reported only for a panel
// that is neither open nor closed.
std::string PanelState(const PanelTween& p) {
  if (p.isOpen()) return "it open";
  if (p.isClosed()) return "it closed";
  return p.isOpening() ? "it opening" : "it closing";
}

CheckResult PanelCheck(const Check& c) {
  std::string found;
  const bool open = c.kind == CheckKind::Open;
  const std::string expected = "panel " + Quote(c.name) + (open ? " open" : " closed");
  PanelTween* panel = Find<PanelTween>(c.name, "a PanelTween", found);
  if (!panel) return Result(false, expected, found);
  // A panel still on its way fails both `open` and `closed`; the first is not taken as the
  // opposite of the second.
  return Result(open ? panel->isOpen() : panel->isClosed(), expected, PanelState(*panel));
}

CheckResult StoreCheck(const Check& c) {
  // Asked before any value is compared, so whatever GetInt gives for an absent key cannot make
  // `store KEY N` hold.
  const bool has = SettingsStore::HasKey(c.name);
  const std::string now = has ? "store " + Quote(c.name) + " " + std::to_string(SettingsStore::GetInt(c.name))
                              : "store " + Quote(c.name) + " missing";
  if (c.kind == CheckKind::StoreMissing) return Result(!has, "store " + Quote(c.name) + " missing", now);
  return Result(has && SettingsStore::GetInt(c.name) == c.integer,
                "store " + Quote(c.name) + " " + std::to_string(c.integer), now);
}

CheckResult LogCheck(const Check& c, const Record& record) {
  const auto& lines = record.Logs();
  // Compares whole lines, so part of a logged line does not match, and looks at every recorded
  // line, not just the last.
  const bool seen = std::find(lines.begin(), lines.end(), c.name) != lines.end();
  if (c.kind == CheckKind::Log) {
    std::string found = kNoneSeen;
    if (!lines.empty()) found = "no such line; the last was " + Quote(lines.back());
    return Result(seen, "log " + Quote(c.name), found);
  }
  // Reads as: expected no log "LINE", found it.
  return Result(!seen, "no log " + Quote(c.name), "it");
}

std::string Describe(const AnalyticsEvent& e) {
  if (e.service == 2) return "event second " + Quote(e.name);
  return "event first " + Quote(e.name) + " " + Quote(e.parameter) + " " + Quote(e.value);
}

CheckResult EventCheck(const Check& c, const Record& record) {
  // The second service's events are told apart by name alone, so parameter and value are blanked
  // here and skipped by `matches`.
  const AnalyticsEvent wanted{c.service, c.name, c.service == 1 ? c.parameter : "", c.service == 1 ? c.value : ""};
  const auto& events = record.Events();
  auto matches = [&](const AnalyticsEvent& e) {
    return e.service == wanted.service && e.name == wanted.name &&
           (wanted.service == 2 || (e.parameter == wanted.parameter && e.value == wanted.value));
  };
  const bool seen = std::any_of(events.begin(), events.end(), matches);
  if (c.kind == CheckKind::NoEvent) return Result(!seen, "no " + Describe(wanted), "it");
  // Show what that event did carry, which is usually the mistake.
  std::string found = kNoneSeen;
  // Each match overwrites the one before, so the latest event of that name is shown. If `event
  // first level result win` is expected and only `level result lose` was recorded, the message
  // shows the "lose".
  for (const auto& e : events)
    if (e.service == wanted.service && e.name == wanted.name) found = Describe(e);
  return Result(seen, Describe(wanted), found);
}

// "an interstitial ad on admob", "a rewarded ad on orvane".
std::string Describe(const ads::ShowRecord& s) {
  const char* article = s.kind == ads::AdKind::Interstitial ? "an " : "a ";
  return article + std::string(ads::AdKindName(s.kind)) + " ad on " + ads::NetworkName(s.network);
}

// Banners do not count for `noad`, nor are they named as the ad that was found instead.
bool FullScreen(const ads::ShowRecord& s) { return s.kind != ads::AdKind::Banner; }

CheckResult AdCheck(const Check& c, const Record& record) {
  const auto shows = record.Shows();
  if (c.kind == CheckKind::NoAd) {
    // The first full-screen ad is the one named, since a single one is enough to break `noad`.
    auto it = std::find_if(shows.begin(), shows.end(), FullScreen);
    return Result(it == shows.end(), "no ad", it == shows.end() ? "" : Describe(*it));
  }
  const bool seen = std::any_of(shows.begin(), shows.end(),
                                [&](const ads::ShowRecord& s) { return s.kind == c.adKind && s.network == c.network; });
  std::string found = kNoneSeen;
  // Keeps the last full-screen ad, of whatever kind or network, to show what came up in place of
  // the wanted one.
  for (const auto& s : shows)
    if (FullScreen(s)) found = Describe(s);
  // The wanted ad is put into a ShowRecord so that one Describe words both sides; it does not read
  // the third field, which stays empty.
  return Result(seen, Describe(ads::ShowRecord{c.network, c.adKind, {}}), found);
}

CheckResult UrlCheck(const Check& c, const Record& record) {
  const auto urls = record.Urls();
  if (c.kind == CheckKind::NoUrl) return Result(urls.empty(), "no URL opened", urls.empty() ? "" : Quote(urls.front()));
  // A bare `url` holds for any opened URL, and must return here because the lines below
  // dereference c.url.
  if (!c.url) return Result(!urls.empty(), "a URL opened", kNoneSeen);
  const bool seen = std::find(urls.begin(), urls.end(), *c.url) != urls.end();
  // With other URLs opened, the last of them is shown; `nourl` above shows the first.
  return Result(seen, "URL " + Quote(*c.url) + " opened", urls.empty() ? kNoneSeen : Quote(urls.back()));
}

// One of the options holds; otherwise every option is named, with what the last one found.
CheckResult AnyCheck(const Check& c, const Record& record) {
  std::string expected, found;
  for (const Check& option : c.options) {
    // Goes through Evaluate, so an option may be of any kind. The first that holds ends the loop
    // and the later ones are not evaluated.
    CheckResult result = Evaluate(option, record);
    if (result.ok) return result;
    // In scene C, `any scene A | scene B` gives expected `scene "A" or scene "B"` and found `scene
    // "C"`; only the last option's finding is kept.
    expected += (expected.empty() ? "" : " or ") + result.expected;
    found = result.found;
  }
  return Result(false, expected, found);
}

}  // namespace

// Reads the state of the game at the moment of the call, so the same check can give another result
// a frame later. Only logs, events, ads and URLs come from `record`; `any` passes it on to its
// options.
CheckResult Evaluate(const Check& c, const Record& record) {
  switch (c.kind) {
    case CheckKind::Scene: {
      const std::string now = Engine::Current().activeScene()->name();
      return Result(now == c.name, "scene " + Quote(c.name), "scene " + Quote(now));
    }
    case CheckKind::Active:
    case CheckKind::Inactive:
    case CheckKind::Missing: return Presence(c);
    case CheckKind::Text:
    case CheckKind::TextNot: return TextCheck(c);
    case CheckKind::Value: {
      const ValueResult v = EvaluateValue(c.measure);
      return Result(v.ok, v.expected, v.found);
    }
    case CheckKind::Any: return AnyCheck(c, record);
    case CheckKind::Fill: return FillCheck(c);
    case CheckKind::Interactable:
    case CheckKind::NotInteractable: return ButtonCheck(c);
    case CheckKind::Open:
    case CheckKind::Closed: return PanelCheck(c);
    case CheckKind::TimeScale:
      return Result(std::abs(Time::timeScale - c.number) <= kTolerance, "time scale " + FormatNumber(c.number),
                    "time scale " + FormatNumber(Time::timeScale));
    case CheckKind::Store:
    case CheckKind::StoreMissing: return StoreCheck(c);
    case CheckKind::Log:
    case CheckKind::NoLog: return LogCheck(c, record);
    case CheckKind::Event:
    case CheckKind::NoEvent: return EventCheck(c, record);
    case CheckKind::Ad:
    case CheckKind::NoAd: return AdCheck(c, record);
    case CheckKind::Url:
    case CheckKind::NoUrl: return UrlCheck(c, record);
    case CheckKind::Quit: return Result(Application::quitRequested(), "the game to ask to quit", "no request to quit");
  }
  // Each enumerator has a case that returns, so only a value outside the enum gets here, and it
  // counts as a failed check.
  return Result(false, "a known check", "none");
}

}  // namespace engine::script
