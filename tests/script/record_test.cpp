// What the checks see of a long run: the game keeps a bounded window of its log and events, the
// script's record keeps everything since its last mark, across restarts.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/debug.hpp"
#include "engine/script/script_record.hpp"
#include "engine/services/analytics.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {

using RecordRun = testing_support::FreshRun;

TEST_F(RecordRun, ChecksSeeEverySinceTheMarkWhileTheGameKeepsABoundedWindow) {
  script::Record record;
  constexpr int kMany = 5 * static_cast<int>(Debug::kKeptLines);
  Debug::Log("before the mark");
  record.Mark();
  Debug::Log("first");
  Analytics::CustomEvent("first");
  for (int i = 0; i < kMany; ++i) {
    Debug::Log("line " + std::to_string(i));
    Analytics::LogEvent("event", "i", std::to_string(i));
  }
  EXPECT_LE(Debug::Lines().size(), 2 * Debug::kKeptLines);
  EXPECT_LE(Analytics::Events().size(), 2 * Analytics::kKeptEvents);
  EXPECT_EQ(Debug::Lines().back(), "line " + std::to_string(kMany - 1));

  EndRun();
  record.EndRun();
  StartRun();  // a `restart`: the new run logs on
  Debug::Log("after the restart");

  ASSERT_EQ(record.Logs().size(), static_cast<std::size_t>(kMany) + 2);
  EXPECT_EQ(record.Logs().front(), "first");
  EXPECT_EQ(record.Logs().back(), "after the restart");
  ASSERT_EQ(record.Events().size(), static_cast<std::size_t>(kMany) + 1);
  EXPECT_EQ(record.Events().front().name, "first");
  EXPECT_EQ(record.Events().back().value, std::to_string(kMany - 1));

  record.Mark();
  EXPECT_TRUE(record.Logs().empty());
  EXPECT_TRUE(record.Events().empty());
}

}  // namespace
