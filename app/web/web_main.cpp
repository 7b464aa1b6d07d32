// The game in a web page: what the page's script starts (web/index.html). The page turns its
// address's query into arguments: ?autoplay=1 is --autoplay 1 (the bot drives level 1 once the
// player opens it), ?seed=5 is --seed 5, ?verbose=1
// is --verbose; the canvas's size comes as --window WxH. The data directory is /data, kept in
// the browser's IndexedDB; one tab at a time holds it (the page checks before starting).
#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

#include "app/record_run.hpp"
#include "app/run_setup.hpp"
#include "engine/backends/web/page_loop.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/autoplay/autoplay_bot.hpp"

namespace {

constexpr const char* kDataDir = "/data";

struct PageOptions {
  std::string autoplay;
  std::uint64_t seed = 1;
  bool verbose = false;
  int width = 1280, height = 720;  // the canvas's size on the page; a phone's may be narrow
};

bool ReadNumber(std::string_view text, auto& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ReadSize(std::string_view text, PageOptions& o) {
  const std::size_t x = text.find('x');
  return x != std::string_view::npos && ReadNumber(text.substr(0, x), o.width) &&
         ReadNumber(text.substr(x + 1), o.height) && o.width > 0 && o.height > 0;
}

bool ReadOptions(int argc, char** argv, PageOptions& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    const bool hasValue = i + 1 < argc;
    if (name == "--verbose") {
      o.verbose = true;
    } else if (name == "--autoplay" && hasValue) {
      o.autoplay = argv[++i];
    } else if (name == "--window" && hasValue) {
      if (!ReadSize(argv[++i], o)) {
        std::cerr << "missiondrive: the canvas size " << argv[i] << " is not WxH" << std::endl;
        return false;
      }
    } else if (name == "--seed" && hasValue) {
      if (!ReadNumber(argv[++i], o.seed)) {
        std::cerr << "missiondrive: the seed " << argv[i] << " is not a whole number" << std::endl;
        return false;
      }
    } else {
      std::cerr << "missiondrive: the page does not know the argument " << name << std::endl;
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  PageOptions o;
  if (!ReadOptions(argc, argv, o)) return 2;
  app::RunConfig config;
  config.dataDir = kDataDir;
  config.seed = o.seed;
  config.verbose = o.verbose;

  engine::desktop::DesktopOptions window;
  window.width = o.width;
  window.height = o.height;
  window.verbose = o.verbose;
  // A page plays the built-in levels alone: it has no folder of its own to read levels from.
  const auto startRun = [start = app::RunStarter(config, nullptr)] { return start({}); };
  if (o.autoplay.empty()) return engine::web::RunInPage(window, startRun, kDataDir);
  // The bot takes the wheel once the player has reached the level (by the menus, as always), and
  // leaves the outcome on the screen: a page has nothing to quit to.
  return engine::web::RunInPage(
      window, startRun, kDataDir, [which = o.autoplay, joined = false](engine::Engine& engine) mutable {
        const auto* scene = engine.activeScene();
        if (joined || !scene || scene->name() != which) return;
        joined = true;
        auto* bot = engine::GameObject::Create("AutoplayBot")->AddComponent<game::AutoplayBot>();
        bot->levels = {which};
        bot->quitWhenDone = false;
        bot->onResult = [](const game::autoplay::LevelResult& result) { std::cout << result.Line() << std::endl; };
      });
}
