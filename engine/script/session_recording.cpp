/*
 * Collects the events of a played session, each stamped with the number of frames run before it,
 * and turns them into a script that replays them. The recording calls only append to one list, so
 * its order is the order of arrival and the stamps never decrease. Script depends on that: it
 * handles the events one frame at a time and writes `frames N` lines for the gaps. It changes
 * nothing in the recording, so it can be called while the session is still going on.
 */
#include "engine/script/session_recording.hpp"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <utility>

#include "engine/services/atomic_file.hpp"

namespace engine::script {
namespace {

std::string Seconds(std::int64_t frames, int fps) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f s", static_cast<double>(frames) / fps);
  return buffer;
}

// The shortest text that reads back as the same float.
std::string Amount(float amount) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, amount);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

std::string KeyName(int code) { return KeyCodeName(static_cast<KeyCode>(code)); }
std::string ControlName(int code) { return DriveControlName(static_cast<DriveControl>(code)); }

std::string SwipeName(int code) {
  std::string name = SwipeDirectionName(static_cast<SwipeDirection>(code));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

// A rate of zero or less becomes 60, because frame counts are divided by it to give seconds.
SessionRecording::SessionRecording(int fps, std::string replay)
    : fps_(fps > 0 ? fps : 60), replay_(std::move(replay)) {}

// A blank, tab, quote, backslash, `#` or newline forces quotes, and so does an empty text, which
// would otherwise vanish from the line. For example, `Big Car` becomes `"Big Car"`.
std::string SessionRecording::Word(const std::string& text) {
  bool bare = !text.empty();
  for (char c : text)
    if (c == ' ' || c == '\t' || c == '#' || c == '"' || c == '\\' || c == '\n') bare = false;
  if (bare) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";  // a text of two lines stays on the script's one line
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void SessionRecording::BeginRun(const std::map<std::string, int>& store) {
  // The counter is raised even when the store is empty, so the next run is still written as a
  // restart.
  if (runs_++ > 0) {
    Command("restart");
    return;
  }
  if (store.empty()) return;
  for (const auto& [key, value] : store) Command("store set " + Word(key) + " " + std::to_string(value));
  Command("restart");  // the game starts on that store, as the session's did
}

void SessionRecording::Command(std::string line) { Add(Kind::Line, std::move(line)); }

void SessionRecording::Note(std::string line) { notes_.push_back(std::move(line)); }
void SessionRecording::KeyDown(KeyCode key) { Add(Kind::KeyDown, {}, static_cast<int>(key)); }
void SessionRecording::KeyUp(KeyCode key) { Add(Kind::KeyUp, {}, static_cast<int>(key)); }
void SessionRecording::Hold(DriveControl control, bool held) {
  Add(held ? Kind::Hold : Kind::Release, {}, static_cast<int>(control));
}
void SessionRecording::Push(DriveControl control, float amount) {
  Command(std::string("push ") + DriveControlName(control) + " " + Amount(amount));
}
void SessionRecording::Scroll(const std::string& name, float value) {
  Command("scroll " + Word(name) + " " + Amount(value));
}
void SessionRecording::Touches(int count) { Command("touches " + std::to_string(count)); }
void SessionRecording::Swipe(SwipeDirection direction) { Add(Kind::Swipe, {}, static_cast<int>(direction)); }
void SessionRecording::Expect(std::string check, std::string comment) {
  if (!comment.empty()) check += "  # " + comment;
  Add(Kind::Expect, std::move(check));
}

std::string SessionRecording::Script() const {
  std::string out = "# A session of Mission Drive, recorded: " + std::to_string(frames_) + " frames at " +
                    std::to_string(fps_) + " fps (" + Seconds(frames_, fps_) +
                    ").\n# Replay it headless on a fresh data directory; the expect lines check that it goes where "
                    "the session went:\n#   " +
                    replay_ + "\n";
  for (const std::string& note : notes_) out += "# " + note + "\n";
  out += "\n";
  if (!levels_.empty()) out += "levels " + Word(levels_) + "\n";
  std::int64_t written = 0;  // frames the replay has run at this point of the script
  // Brings the replay up to frame `at`. It does nothing when a `key` or `swipe` line has already
  // run that frame. At 60 fps a gap of 90 is written as `frames 90  # 1.50 s`; gaps under a second
  // get no comment.
  auto advanceTo = [&](std::int64_t at) {
    if (at <= written) return;
    const std::int64_t n = at - written;
    out += "frames " + std::to_string(n) + (n >= fps_ ? "  # " + Seconds(n, fps_) : "") + "\n";
    written = at;
  };
  // Marks key-up events already covered by a `key` line, so that their own frame does not write
  // them again.
  std::vector<bool> skip(events_.size(), false);
  // Frame of the latest hold of each control, used only for the comment on its release: held at 30
  // and released at 75 gives 0.75 s at 60 fps.
  std::map<int, std::int64_t> heldSince;
  for (std::size_t i = 0; i < events_.size();) {
    const std::int64_t at = events_[i].at;
    std::size_t end = i;
    while (end < events_.size() && events_[end].at == at) ++end;
    advanceTo(at);
    // One command of the group may take the frame after it: a swipe, or a key that is let go a
    // frame after it went down (`key`); the rest change the input without running a frame.
    std::optional<std::size_t> advancing;
    // Swipes get first claim because they have no form that leaves the frame unrun, while a key
    // press can fall back to `keydown` and `keyup`.
    for (std::size_t j = i; j < end && !advancing; ++j)
      if (events_[j].kind == Kind::Swipe) advancing = j;
    for (std::size_t j = i; j < end && !advancing; ++j) {
      if (events_[j].kind != Kind::KeyDown) continue;
      // Only the very next frame counts. A key down at 10 and up at 11 becomes one `key` line; one
      // let go at 12 keeps separate lines with `frames 2` between them.
      for (std::size_t k = end; k < events_.size() && events_[k].at == at + 1; ++k)
        if (events_[k].kind == Kind::KeyUp && events_[k].code == events_[j].code && !skip[k]) {
          skip[k] = true;
          advancing = j;
          break;
        }
    }
    // The command that runs a frame is held back until the others of its group are out; written
    // earlier, it would make those after it reach the game a frame late.
    for (std::size_t j = i; j < end; ++j) {
      const Event& e = events_[j];
      if (skip[j] || (advancing && j == *advancing)) continue;
      switch (e.kind) {
        case Kind::Line: out += e.text + "\n"; break;
        case Kind::Expect: out += "expect " + e.text + "\n"; break;
        case Kind::KeyDown: out += "keydown " + KeyName(e.code) + "\n"; break;
        case Kind::KeyUp: out += "keyup " + KeyName(e.code) + "\n"; break;
        case Kind::Hold:
          heldSince[e.code] = at;
          out += "hold " + ControlName(e.code) + "\n";
          break;
        case Kind::Release: {
          out += "release " + ControlName(e.code);
          if (auto it = heldSince.find(e.code); it != heldSince.end())
            out += "  # held " + Seconds(at - it->second, fps_);
          out += "\n";
          break;
        }
        case Kind::Swipe:
          // Two swipes in one frame cannot be replayed so: this one comes a frame later.
          out += "swipe " + SwipeName(e.code) + "  # a frame late: two swipes came in one frame\n";
          // The swipe has run a frame of the replay, so it is counted here and the next `frames`
          // line comes out shorter.
          ++written;
          break;
      }
    }
    if (advancing) {
      const Event& e = events_[*advancing];
      out += (e.kind == Kind::Swipe ? "swipe " + SwipeName(e.code) : "key " + KeyName(e.code)) + "\n";
      ++written;
    }
    i = end;
  }
  // Frames run after the last event are replayed too, so the script lasts as long as the session.
  advanceTo(frames_);
  return out;
}

std::optional<std::string> SessionRecording::Write(const std::filesystem::path& file) const {
  return files::WriteAtomically(file, Script());
}

}  // namespace engine::script
