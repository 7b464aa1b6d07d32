/*
 * Gives each test its own engine on a randomly named temporary directory and steps it frame by
 * frame. StartRun can be repeated on the same data, and TearDown ends the run before deleting the
 * directory.
 */
#include "tests/support/fresh_run.hpp"

#include <cmath>
#include <random>

namespace testing_support {

void FreshRun::SetUp() {
  std::random_device rd;
  dataDir_ = std::filesystem::temp_directory_path() / ("md-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dataDir_);
  StartRun();
}

void FreshRun::TearDown() {
  EndRun();
  // With an error code, a failed removal is reported here instead of thrown out of TearDown.
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

void FreshRun::StartRun() {
  // Without this the new engine would be built while the old one still exists, since the pointer
  // is replaced only after construction.
  EndRun();
  engine::EngineOptions options;
  options.dataDir = dataDir_;
  engine_ = std::make_unique<engine::Engine>(options);
}

void FreshRun::EndRun() { engine_.reset(); }

void FreshRun::Frames(int n, double frameSeconds) {
  for (int i = 0; i < n; ++i) engine_->Step(frameSeconds);
}

// Rounds to whole frames, so 0.25 s becomes 15.
void FreshRun::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }

}  // namespace testing_support
