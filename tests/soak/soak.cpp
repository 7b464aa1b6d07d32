// The soak: one process plays the whole campaign (`--autoplay all`) again and again on a fresh data
// directory for a bounded time. Every round must end as the first did, and the process's resident
// memory must stay flat once the first rounds have warmed it up.
//
//   md_soak SECONDS     (CTest: a few rounds; scripts/soak.sh MINUTES for the long run)
//
// Prints a line a round and a summary; exits 0 when every round held, 1 at the first that did not.
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/autoplay_run.hpp"
#include "app/run_setup.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the bytes it has handed out (its header is not always installed).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

namespace fs = std::filesystem;

// Rounds before memory is judged: the first ones fill caches and the allocator's pools.
constexpr int kWarmUpRounds = 2;
// Growth allowed over the warmed-up figures: the allocator's own give and take in the resident
// pages, a few caches in the bytes held; a round's scenes alone take several megabytes.
constexpr double kResidentMarginMb = 4;
constexpr double kHeapMarginMb = 1;
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed memory back (its quarantine) and lets it go in its own time: the
// resident figure says nothing there, the bytes in use still do.
constexpr bool kResidentJudged = false;
#else
constexpr bool kResidentJudged = true;
#endif
constexpr int kLeastRounds = kWarmUpRounds + 1;

// Bytes the program holds from the allocator, whatever pages the allocator keeps for later: a leak
// shows here at once, where the resident figure first takes up pages freed earlier.
double HeapInUseMb() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#else
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
#endif
}

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The first line where two outcomes part.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::string lx, ly;
  while (true) {
    const bool hx = static_cast<bool>(std::getline(x, lx)), hy = static_cast<bool>(std::getline(y, ly));
    if (!hx && !hy) return "";
    if (!hx || !hy || lx != ly) {
      std::ostringstream said;  // a stream: GCC 12 sees a false overlap in "\"" + ... at -O3
      said << '"' << (hx ? lx : "(none)") << "\" where the first had \"" << (hy ? ly : "(none)") << '"';
      return said.str();
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  char* end = nullptr;
  const double seconds = argc == 2 ? std::strtod(argv[1], &end) : 0;
  if (argc != 2 || end == argv[1] || *end != '\0' || seconds <= 0) {
    std::cerr << "usage: md_soak SECONDS" << std::endl;
    return 2;
  }
  const fs::path dataDir = fs::temp_directory_path() / ("md-soak-" + std::to_string(getpid()));
  app::RunConfig config;
  config.dataDir = dataDir;

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  std::string first;
  double warm = 0, highest = 0, resident = 0;
  double warmHeap = 0, highestHeap = 0, heap = 0;
  int round = 0;
  int status = 0;
  while (round < kLeastRounds || elapsed() < seconds) {
    ++round;
    std::error_code ec;
    fs::remove_all(dataDir, ec);  // every round starts as a first start of the game
    fs::create_directories(dataDir);
    const double began = elapsed();
    std::ostringstream out, err;
    const int code = app::RunAutoplayHeadless("all", config, {}, out, err);
    const std::string outcome = out.str() + err.str() + "exit " + std::to_string(code) + "\n";
    resident = ResidentMb();
    heap = HeapInUseMb();
    if (round == 1) first = outcome;
    if (round <= kWarmUpRounds) {
      warm = resident;
      warmHeap = heap;
    }
    highest = std::max(highest, resident);
    highestHeap = std::max(highestHeap, heap);
    std::printf("round %d: %.1f s, %.1f MB resident, %.3f MB in use\n", round, elapsed() - began, resident, heap);
    std::fflush(stdout);
    if (round == 1 && code != 0) {
      std::cerr << "soak: round 1 did not complete every level:\n" << outcome;
      status = 1;
      break;
    }
    if (const std::string diff = FirstDifference(outcome, first); !diff.empty()) {
      std::cerr << "soak: round " << round << " ended otherwise than the first: " << diff << std::endl;
      status = 1;
      break;
    }
    const bool grown = (kResidentJudged && resident > warm + kResidentMarginMb) || heap > warmHeap + kHeapMarginMb;
    if (round > kWarmUpRounds && grown) {
      std::fprintf(stderr,
                   "soak: round %d: %.1f MB resident and %.3f MB in use, more than the %.1f and %.3f MB after "
                   "round %d by over %.0f and %.0f MB\n",
                   round, resident, heap, warm, warmHeap, kWarmUpRounds, kResidentMarginMb, kHeapMarginMb);
      status = 1;
      break;
    }
  }
  std::error_code ec;
  fs::remove_all(dataDir, ec);
  std::printf(
      "soak: %d rounds in %.0f s; after round %d %.1f MB resident and %.3f MB in use, at most %.1f and %.3f MB, "
      "%.1f and %.3f MB at the end; %s\n",
      round, elapsed(), std::min(round, kWarmUpRounds), warm, warmHeap, highest, highestHeap, resident, heap,
      status == 0 ? "every round as the first" : "FAILED");
  return status;
}
