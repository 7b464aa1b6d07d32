#pragma once
// A fresh program run on the headless clock with an empty temporary data directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/engine.hpp"

namespace testing_support {

class FreshRun : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts (or starts again, keeping the data directory) a program run.
  void StartRun();
  // Ends the run as the program end would: quit handlers, store written.
  void EndRun();
  // Advances `n` frames of 1/60 s.
  void Frames(int n, double frameSeconds = 1.0 / 60.0);
  // Advances `seconds` of real time in frames of 1/60 s.
  void Wait(double seconds);

  engine::Engine& engine() { return *engine_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  std::filesystem::path dataDir_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
