/*
 * Turns one tokenised script line into a Command. ParseCommand looks up the first word in Table,
 * fills in the kind, line number and source text, then runs the entry's reader, which checks the
 * other words and sets the fields that command uses. Because the kind is set first, ReadHold and
 * ReadAds can replace it with HoldOn or CloseAd. The words after `expect` and `until` go on to
 * ParseCheck. When a reader fails, the partly filled Command is dropped and only the message goes
 * back.
 */
#include "engine/script/script_command.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/script/script_args.hpp"

namespace engine::script {
namespace {

using Words = std::vector<Token>;
using Reader = std::function<bool(const Words&, Command&, std::string&)>;

bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// `args` leaves out the command word: `wait S` passes 1 and needs two words. The word "expected"
// is added here, so callers pass the bare form.
bool Form(const Words& w, std::size_t args, const char* form, std::string& error) {
  return w.size() == args + 1 || Fail(error, std::string("expected ") + form);
}

// Zero and exactly kMaxSeconds are accepted. The cast to an integer makes the message say 1000000,
// where std::to_string of a double would add six decimals.
bool Seconds(const Token& t, double& out, std::string& error) {
  auto n = ParseNumber(t.text);
  if (!n || *n < 0) return Fail(error, Quote(t.text) + " is not a number of seconds");
  if (*n > kMaxSeconds)
    return Fail(error, Quote(t.text) + " seconds is out of range (at most " +
                           std::to_string(static_cast<long long>(kMaxSeconds)) + ")");
  out = *n;
  return true;
}

// Reads an optional `within S` off the end and leaves the rest to ParseCheck: `until scene Menu
// within 5` gives the check `scene Menu` and 5 seconds.
bool ReadUntil(const Words& w, Command& c, std::string& error) {
  Words check(w.begin() + 1, w.end());
  c.seconds = kDefaultUntilSeconds;
  // The size test comes first because the index is unsigned: with fewer than two words, size() - 2
  // would wrap round to a huge number. A quoted "within" stays part of the check.
  if (check.size() >= 2 && !check[check.size() - 2].quoted && check[check.size() - 2].text == "within") {
    if (!Seconds(check.back(), c.seconds, error)) return false;
    // Left in place, these two words would make `scene Menu within 5` fail on its word count.
    // `until within 5` leaves nothing, which ParseCheck refuses.
    check.resize(check.size() - 2);
  }
  auto parsed = ParseCheck(check, error);
  if (parsed) c.check = *parsed;
  return parsed.has_value();
}

// Takes no time limit: every word goes to ParseCheck, so `expect scene Menu within 5` is refused
// as a bad `scene` form.
bool ReadExpect(const Words& w, Command& c, std::string& error) {
  auto parsed = ParseCheck(Words(w.begin() + 1, w.end()), error);
  if (parsed) c.check = *parsed;
  return parsed.has_value();
}

bool ReadName(const Words& w, Command& c, std::string& error) {
  if (!Form(w, 1, (w[0].text + " NAME").c_str(), error)) return false;
  c.name = w[1].text;
  return true;
}

// `frames 0` is accepted. A count too large for an int already fails in ParseInt and gets the same
// message.
bool ReadFrames(const Words& w, Command& c, std::string& error) {
  if (!Form(w, 1, "frames N", error)) return false;
  auto n = ParseInt(w[1].text);
  if (!n || *n < 0) return Fail(error, Quote(w[1].text) + " is not a number of frames");
  c.frames = *n;
  return true;
}

bool ReadKey(const Words& w, Command& c, std::string& error) {
  if (!Form(w, 1, (w[0].text + " KEY").c_str(), error)) return false;
  auto key = KeyCodeFromName(w[1].text);
  if (!key) return Fail(error, "unknown key " + Quote(w[1].text));
  c.key = *key;
  return true;
}

bool ReadControl(const Token& t, Command& c, std::string& error) {
  auto control = DriveControlFromName(t.text);
  if (!control)
    return Fail(error, "unknown control " + Quote(t.text) +
                           " (throttle, brake, left, right, handbrake, pitchup, pitchdown, rollleft, "
                           "rollright, yawleft, yawright)");
  c.control = *control;
  return true;
}

// `hold CONTROL S` holds for S seconds; `hold CONTROL` until `release CONTROL`.
bool ReadHold(const Words& w, Command& c, std::string& error) {
  if (w.size() != 2 && w.size() != 3) return Fail(error, "expected hold CONTROL S or hold CONTROL");
  if (!ReadControl(w[1], c, error)) return false;
  // Without a time the Hold from the table becomes HoldOn; with one the kind stays Hold and
  // `seconds` is read below.
  if (w.size() == 2) {
    c.kind = CommandKind::HoldOn;
    return true;
  }
  return Seconds(w[2], c.seconds, error);
}

bool ReadRelease(const Words& w, Command& c, std::string& error) {
  return Form(w, 1, "release CONTROL", error) && ReadControl(w[1], c, error);
}

// An amount from 0 to 1, read as the float the input or the scroll bar keeps, so that a recorded
// amount comes back exactly.
bool ReadFloat01(const Token& t, float& out, std::string& error) {
  const std::string& text = t.text;
  float amount = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
  // Written as a negated range so that NaN is refused too: from_chars can read "nan", and `amount
  // < 0 || amount > 1` would be false for it. The test on `end` refuses trailing characters, as in
  // `0.5x`.
  if (ec != std::errc() || end != text.data() + text.size() || !(amount >= 0 && amount <= 1))
    return Fail(error, Quote(text) + " is not an amount from 0 to 1");
  out = amount;
  return true;
}

bool ReadPush(const Words& w, Command& c, std::string& error) {
  if (!Form(w, 2, "push CONTROL AMOUNT", error) || !ReadControl(w[1], c, error)) return false;
  return ReadFloat01(w[2], c.amount, error);
}

bool ReadSwipe(const Words& w, Command& c, std::string& error) {
  // Holds no "expected", since Form puts that in front; the last branch below adds it itself.
  constexpr const char* kForm = "swipe left, swipe right, swipe up or swipe down";
  if (!Form(w, 1, kForm, error)) return false;
  const std::string& d = w[1].text;
  if (d == "left")
    c.swipe = SwipeDirection::Left;
  else if (d == "right")
    c.swipe = SwipeDirection::Right;
  else if (d == "up")
    c.swipe = SwipeDirection::Up;
  else if (d == "down")
    c.swipe = SwipeDirection::Down;
  else
    return Fail(error, std::string("expected ") + kForm);
  return true;
}

// Metres or metres per second: beyond a million either way a float loses the centimetres, and an
// infinite one would reach the physics.
constexpr double kMaxCoordinate = 1e6;

// Reads w[from] to w[from + 2] without a size test, so the caller must have made sure that they
// exist. The range is checked on the double, before it is narrowed to float. If a later axis is
// bad, the earlier ones have already been written.
bool ReadVector(const Words& w, std::size_t from, Vector3& out, std::string& error) {
  float* axes[] = {&out.x, &out.y, &out.z};
  for (std::size_t i = 0; i < 3; ++i) {
    auto n = ParseNumber(w[from + i].text);
    if (!n) return Fail(error, Quote(w[from + i].text) + " is not a number");
    if (std::abs(*n) > kMaxCoordinate)
      return Fail(error, Quote(w[from + i].text) + " is out of range (at most 1000000 either way)");
    *axes[i] = static_cast<float>(*n);
  }
  return true;
}

// Quoting a number makes it a name, so `teleport "1"` means an object called 1.
bool IsNumber(const Token& t) { return !t.quoted && ParseNumber(t.text).has_value(); }

// teleport NAME [offset DX DY DZ] [heading D] [upsidedown], or teleport X Y Z [heading D] [upsidedown].
bool ReadTeleport(const Words& w, Command& c, std::string& error) {
  constexpr const char* kForm =
      "expected teleport NAME [offset DX DY DZ] [heading D] [upsidedown] or teleport X Y Z [heading D] [upsidedown]";
  if (w.size() < 2) return Fail(error, kForm);
  Placement& p = c.placement;
  // `i` is the next unread word. Each optional part moves it on only when it matches, so the parts
  // must come in the order offset, heading, upsidedown.
  std::size_t i = 1;
  // Only three bare numbers in a row make a point. `teleport 5 heading 90` has one, so it names
  // the object 5 and turns to 90 degrees.
  if (w.size() >= 4 && IsNumber(w[1]) && IsNumber(w[2]) && IsNumber(w[3])) {
    if (!ReadVector(w, 1, p.point, error)) return false;
    i = 4;
  } else {
    p.name = w[1].text;
    i = 2;
    if (i < w.size() && w[i].text == "offset" && !w[i].quoted) {
      // The three numbers are w[i + 1] to w[i + 3]; ReadVector relies on this test. With `i` at 2
      // the line needs at least six words.
      if (i + 3 >= w.size()) return Fail(error, kForm);
      if (!ReadVector(w, i + 1, p.offset, error)) return false;
      i += 4;
    }
  }
  // A `heading` with no word after it is not consumed, so the test at the end reports the form.
  if (i + 1 < w.size() && w[i].text == "heading" && !w[i].quoted) {
    auto n = ParseNumber(w[i + 1].text);
    if (!n || *n < -360 || *n > 360) return Fail(error, Quote(w[i + 1].text) + " is not a heading (-360 to 360)");
    // Left unset when no heading is given, which differs from 0: that one turns the vehicle north.
    p.heading = static_cast<float>(*n);
    i += 2;
  }
  if (i < w.size() && w[i].text == "upsidedown" && !w[i].quoted) {
    p.upsideDown = true;
    ++i;
  }
  // Any word left over is an error: `teleport Ramp upsidedown heading 90` stops at `heading`, with
  // `i` at 3 of 5.
  return i == w.size() || Fail(error, kForm);
}

bool ReadVelocity(const Words& w, Command& c, std::string& error) {
  if (!Form(w, 4, "velocity NAME X Y Z", error)) return false;
  c.name = w[1].text;
  return ReadVector(w, 2, c.vector, error);
}

bool ReadScroll(const Words& w, Command& c, std::string& error) {
  if (!Form(w, 2, "scroll NAME VALUE", error)) return false;
  c.name = w[1].text;
  return ReadFloat01(w[2], c.amount, error);
}

bool ReadTouches(const Words& w, Command& c, std::string& error) {
  if (!Form(w, 1, "touches N", error)) return false;
  auto n = ParseInt(w[1].text);
  // The count goes into `value`, the field that `store set` also uses; `kind` tells which is
  // meant.
  if (!n || *n < 0 || *n > 10) return Fail(error, Quote(w[1].text) + " is not a number of touches (0 to 10)");
  c.value = *n;
  return true;
}

bool ReadDamage(const Words& w, Command& c, std::string& error) {
  if (!Form(w, 2, "damage NAME N", error)) return false;
  c.name = w[1].text;
  auto n = ParseNumber(w[2].text);
  if (!n || *n < 0) return Fail(error, Quote(w[2].text) + " is not an amount of damage");
  c.amount = static_cast<float>(*n);
  return true;
}

bool ReadStoreSet(const Words& w, Command& c, std::string& error) {
  if (w.size() != 4 || w[1].text != "set") return Fail(error, "expected store set KEY N");
  c.name = w[2].text;
  auto n = ParseInt(w[3].text);
  if (!n) return Fail(error, Quote(w[3].text) + " is not an integer");
  c.value = *n;
  return true;
}

bool ReadAds(const Words& w, Command& c, std::string& error) {
  // Has to come before Form, which asks for two words after `ads` and would refuse `ads close`.
  if (w.size() == 2 && w[1].text == "close") {
    c.kind = CommandKind::CloseAd;
    return true;
  }
  if (!Form(w, 2, "ads NETWORK fill, ads NETWORK nofill or ads close", error)) return false;
  auto network = ads::NetworkFromName(w[1].text);
  if (!network) return Fail(error, "unknown ad network " + Quote(w[1].text) + " (admob, ironsource, orvane, applovin)");
  c.network = *network;
  if (w[2].text != "fill" && w[2].text != "nofill") return Fail(error, "expected fill or nofill after the network");
  // The line above has let through only the two words, so anything but "fill" is "nofill" here.
  c.fill = w[2].text == "fill";
  return true;
}

// Nothing to fill in: the kind, set by ParseCommand, is the whole command.
bool ReadBare(const Words& w, Command&, std::string& error) { return Form(w, 0, w[0].text.c_str(), error); }

bool ReadWait(const Words& w, Command& c, std::string& error) {
  return Form(w, 1, "wait S", error) && Seconds(w[1], c.seconds, error);
}

// The kind is kept apart from the reader because several words share one: `key`, `keydown` and
// `keyup` all use ReadKey.
struct Entry {
  CommandKind kind;
  Reader read;
};

// The map is built on the first call and the same one is returned each time. ParseCommand depends
// on that when it compares an iterator from one call with the end() of another.
const std::map<std::string, Entry>& Table() {
  static const std::map<std::string, Entry> table = {
      {"scene", {CommandKind::Scene, ReadName}},
      {"wait", {CommandKind::Wait, ReadWait}},
      {"frames", {CommandKind::Frames, ReadFrames}},
      {"until", {CommandKind::Until, ReadUntil}},
      {"expect", {CommandKind::Expect, ReadExpect}},
      {"click", {CommandKind::Click, ReadName}},
      {"key", {CommandKind::Key, ReadKey}},
      {"hold", {CommandKind::Hold, ReadHold}},
      {"keydown", {CommandKind::KeyDown, ReadKey}},
      {"keyup", {CommandKind::KeyUp, ReadKey}},
      {"release", {CommandKind::Release, ReadRelease}},
      {"push", {CommandKind::Push, ReadPush}},
      {"press", {CommandKind::Press, ReadName}},
      {"letgo", {CommandKind::LetGo, ReadName}},
      {"swipe", {CommandKind::Swipe, ReadSwipe}},
      {"teleport", {CommandKind::Teleport, ReadTeleport}},
      {"velocity", {CommandKind::Velocity, ReadVelocity}},
      {"scroll", {CommandKind::Scroll, ReadScroll}},
      {"touches", {CommandKind::Touches, ReadTouches}},
      {"levels", {CommandKind::Levels, ReadName}},
      {"damage", {CommandKind::Damage, ReadDamage}},
      {"store", {CommandKind::StoreSet, ReadStoreSet}},
      {"ads", {CommandKind::Ads, ReadAds}},
      {"restart", {CommandKind::Restart, ReadBare}},
      {"mark", {CommandKind::Mark, ReadBare}},
      {"dump", {CommandKind::Dump, ReadBare}},
  };
  return table;
}

}  // namespace

// The line must have at least one token, as front() is read without a test. Blank lines therefore
// have to be dropped by the caller.
std::optional<Command> ParseCommand(const Line& line, std::string& error) {
  const Words& w = line.tokens;
  auto it = Table().find(w.front().text);
  // A quoted first word is never a command, even when its text is in the table.
  if (w.front().quoted || it == Table().end()) {
    error = "unknown command " + Quote(w.front().text);
    return std::nullopt;
  }
  Command c;
  c.kind = it->second.kind;
  c.line = line.number;
  c.source = line.source;
  if (!it->second.read(w, c, error)) return std::nullopt;
  return c;
}

}  // namespace engine::script
