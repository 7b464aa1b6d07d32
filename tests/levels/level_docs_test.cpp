// docs/levels.md is the level authors' reference: its two tables of kinds name exactly the kinds
// the reader knows, and every key that a shipped level gives a kind is in that kind's row.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "game/level_file/embedded_levels.hpp"
#include "game/level_file/level_kinds.hpp"

namespace {

using nlohmann::json;

// The rows of the table under `heading`: the kind (its first column) and the rest of the row. A
// row that gives its keys as "the same" (as the row above) or "as `kind`" gets that row's text too.
std::map<std::string, std::string> KindRows(const std::string& heading) {
  std::ifstream in(std::string(MD_SOURCE_DIR) + "/docs/levels.md");
  std::map<std::string, std::string> rows;
  std::string previous;
  bool inSection = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) inSection = line.rfind(heading, 0) == 0;
    if (!inSection || line.rfind("| `", 0) != 0) continue;
    const auto close = line.find('`', 3);
    const std::string kind = line.substr(3, close - 3);
    std::string row = line.substr(close + 1);
    if (row.rfind(" | the same", 0) == 0) row += rows[previous];
    if (const auto as = row.find(" | as `"); as != std::string::npos) {
      const auto end = row.find('`', as + 7);
      row += rows[row.substr(as + 7, end - as - 7)];
    }
    rows[kind] = row;
    previous = kind;
  }
  return rows;
}

struct KindsTable {
  const char* heading;
  bool scenery;
  const char* list;  // where a level file holds them
};

constexpr KindsTable kTables[] = {{"## Kinds of objects", false, "objects"}, {"## Kinds of scenery", true, "props"}};

}  // namespace

TEST(LevelDocs, EachTableNamesExactlyTheKindsTheReaderKnows) {
  for (const KindsTable& table : kTables) {
    std::set<std::string> documented;
    for (const auto& [kind, row] : KindRows(table.heading)) documented.insert(kind);
    const auto known = game::level_file::KindNames(table.scenery);
    EXPECT_EQ(documented, std::set<std::string>(known.begin(), known.end())) << table.heading;
  }
}

TEST(LevelDocs, EveryKeyAShippedLevelGivesAKindIsInItsRow) {
  for (const KindsTable& table : kTables) {
    const auto rows = KindRows(table.heading);
    for (const auto& level : game::level_file::EmbeddedLevels()) {
      const json file = json::parse(level.text);
      const json& list =
          table.scenery ? file["world"].value("props", json::array()) : file.value("objects", json::array());
      for (const json& entry : list) {
        const std::string kind = entry["kind"];
        ASSERT_TRUE(rows.count(kind)) << level.file << ": " << kind << " is not in " << table.heading;
        for (const auto& [key, value] : entry.items()) {
          if (key == "kind" || key == "name") continue;
          EXPECT_NE(rows.at(kind).find("`" + key + "`"), std::string::npos)
              << level.file << ": the key " << key << " of " << kind << " is not in its row of docs/levels.md";
        }
      }
    }
  }
}
