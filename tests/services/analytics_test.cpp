#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/analytics.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {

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
  const std::vector<AnalyticsEvent> expected{{1, "Level_Complete", "Level", "Level3"},
                                             {2, "RateUs_Yes", "", ""},
                                             {1, "Quote \"and\"\nnewline", "p", "v\\"}};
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
