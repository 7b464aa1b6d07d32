/*
 * Logs events and compares two records of them: the list kept in memory and the JSON lines in
 * analytics.jsonl. An event is in both as soon as the logging call returns, so these tests run no
 * frames. A new run empties the list while the file carries on, and a file that reaches its size
 * limit becomes analytics.jsonl.1. The long test numbers its events, so a lost, doubled or
 * misplaced one shows as a gap in the numbers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/analytics.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {

// Parses line by line, so a line break written raw inside an event would split it and make parse
// throw. A missing file gives an empty vector.
std::vector<nlohmann::json> FileLines(const std::filesystem::path& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

using AnalyticsRun = testing_support::FreshRun;

}  // namespace

TEST_F(AnalyticsRun, BothServicesAreRecordedInOrderAndAppendedAsJsonLines) {
  Analytics::LogEvent("Level_Complete", "Level", "Level3");
  Analytics::CustomEvent("RateUs_Yes");
  Analytics::LogEvent("Quote \"and\"\nnewline", "p", "v\\");
  // The first member tells the two calls apart: LogEvent records service 1, CustomEvent records
  // service 2 with empty parameter and value.
  const std::vector<AnalyticsEvent> expected{
      {1, "Level_Complete", "Level", "Level3"}, {2, "RateUs_Yes", "", ""}, {1, "Quote \"and\"\nnewline", "p", "v\\"}};
  EXPECT_EQ(Analytics::Events(), expected);

  const auto lines = FileLines(dataDir() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), expected.size()) << "one line per event, whatever the texts hold";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].size(), 4u);
    EXPECT_EQ(lines[i]["service"], expected[i].service);
    EXPECT_EQ(lines[i]["name"], expected[i].name);
    EXPECT_EQ(lines[i]["parameter"], expected[i].parameter);
    EXPECT_EQ(lines[i]["value"], expected[i].value);
  }
}

TEST_F(AnalyticsRun, ANewRunStartsEmptyInMemoryButKeepsAppendingToTheFile) {
  Analytics::CustomEvent("First");
  StartRun();
  EXPECT_TRUE(Analytics::Events().empty());
  Analytics::CustomEvent("Second");
  const auto lines = FileLines(dataDir() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "First");
  EXPECT_EQ(lines[1]["name"], "Second");
}

TEST_F(AnalyticsRun, ALongRunKeepsABoundedWindowInMemoryAndRotatesTheFileAtItsSize) {
  const std::string padding(100, 'x');  // about 150 bytes a line
  int logged = 0;
  // Logs until both files together hold the given bytes. A rotated file that does not exist yet
  // counts as zero, but file_size throws for a missing current file, so one event must be logged
  // before the first call.
  auto logUntil = [&](std::uintmax_t bytesOnDisk) {
    const auto old = dataDir() / "analytics.jsonl.1";
    while ((std::filesystem::exists(old) ? std::filesystem::file_size(old) : 0) +
               std::filesystem::file_size(dataDir() / "analytics.jsonl") <
           bytesOnDisk)
      Analytics::LogEvent("Drive", padding, std::to_string(logged++));
  };
  Analytics::LogEvent("Drive", padding, std::to_string(logged++));
  logUntil(Analytics::kMaxFileBytes + 1000);  // past the limit once: the file was rotated
  const auto old = FileLines(dataDir() / "analytics.jsonl.1");
  auto current = FileLines(dataDir() / "analytics.jsonl");
  ASSERT_FALSE(old.empty());
  ASSERT_FALSE(current.empty());
  EXPECT_EQ(old.front()["value"], "0");
  // The values are a running count, so the current file must begin one above the last value in the
  // rotated file.
  EXPECT_EQ(std::stoi(current.front()["value"].get<std::string>()),
            std::stoi(old.back()["value"].get<std::string>()) + 1)
      << "no event is lost at the rotation";
  EXPECT_EQ(old.size() + current.size(), static_cast<std::size_t>(logged));
  EXPECT_LE(std::filesystem::file_size(dataDir() / "analytics.jsonl.1"), Analytics::kMaxFileBytes);

  // Logs as many events again as the first phase did, which is more than one full file, so the
  // limit is passed a second time and event 0 goes with the replaced file.
  for (const int firstPhase = logged; logged < 2 * firstPhase;)  // a second rotation replaces the old file
    Analytics::LogEvent("Drive", padding, std::to_string(logged++));
  EXPECT_LE(std::filesystem::file_size(dataDir() / "analytics.jsonl.1"), Analytics::kMaxFileBytes);
  EXPECT_LE(std::filesystem::file_size(dataDir() / "analytics.jsonl"), Analytics::kMaxFileBytes);
  EXPECT_NE(FileLines(dataDir() / "analytics.jsonl.1").front()["value"], "0");
  current = FileLines(dataDir() / "analytics.jsonl");
  EXPECT_EQ(current.back()["value"], std::to_string(logged - 1));

  // Memory holds the latest events only, in order.
  const auto& kept = Analytics::Events();
  EXPECT_GE(kept.size(), Analytics::kKeptEvents);
  EXPECT_LE(kept.size(), 2 * Analytics::kKeptEvents);
  EXPECT_EQ(kept.back().value, std::to_string(logged - 1));
  // With 10 events logged and 4 kept, the values would be 6 to 9, and the front is 10 - 4 = 6.
  EXPECT_EQ(std::stoi(kept.front().value), logged - static_cast<int>(kept.size()));
}
