/*
 * Checks the process-level services: opening addresses, quitting and the quality level. An address
 * goes through the allowed prefixes first; an accepted one is recorded and handed to the opener, a
 * refused one only adds a log line. The allowed prefixes, opened addresses, quit request and
 * quality level return to their defaults with StartRun, but the opener outlives a run and has to
 * be cleared by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/debug.hpp"
#include "engine/services/application.hpp"
#include "engine/services/quality_settings.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {

class ApplicationRun : public testing_support::FreshRun {
 protected:
  // The opener set by a test may capture that test's local variables by reference, and these are
  // gone by the time this runs.
  void TearDown() override {
    Application::SetUrlOpener(nullptr);  // process-wide: leave none behind for other tests
    FreshRun::TearDown();
  }
};

}  // namespace

TEST_F(ApplicationRun, OpensOnlyAllowedAddressesAndHandsThemToTheOpener) {
  std::vector<std::string> handed;
  Application::SetUrlOpener([&](const std::string& url) { handed.push_back(url); });
  // The flag says whether the address is accepted. The scheme matches in either case, must stand
  // at the very start and needs something after it; a space or line break anywhere refuses the
  // address.
  const std::pair<std::string, bool> cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"market://details?id=com.example.game", false},  // not allowed until the build says so
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},  // nothing after the scheme
      {"", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--option", false},
      {" https://example.org", false},
      {"xhttps://example.org", false},
  };
  std::vector<std::string> accepted;
  for (const auto& [url, allowed] : cases) {
    SCOPED_TRACE(url);
    // Taken anew for each address, so the check below counts only the lines this one call adds.
    const std::size_t logLines = Debug::Lines().size();
    EXPECT_EQ(Application::OpenURL(url), allowed);
    if (allowed) accepted.push_back(url);
    EXPECT_EQ(Debug::Lines().size(), logLines + (allowed ? 0 : 1)) << "a refusal is logged";
  }
  EXPECT_EQ(Application::OpenedUrls(), accepted);
  EXPECT_EQ(handed, accepted);
  EXPECT_NE(Debug::Lines().back().find("Refused to open"), std::string::npos);
}

TEST_F(ApplicationRun, TheBuildCanAllowStoreAddressesForItsRun) {
  // The list replaces the defaults instead of adding to them, which is why http is refused below.
  // The whole prefix has to match, so another market address is refused too.
  Application::SetAllowedUrlPrefixes({"https://", "market://details?id="});
  EXPECT_TRUE(Application::OpenURL("market://details?id=com.example.game"));
  EXPECT_FALSE(Application::OpenURL("market://search?q=x"));
  EXPECT_FALSE(Application::OpenURL("http://example.org"));
  StartRun();
  EXPECT_TRUE(Application::OpenedUrls().empty());
  EXPECT_FALSE(Application::OpenURL("market://details?id=com.example.game")) << "a new run starts from the defaults";
}

TEST_F(ApplicationRun, QuitIsRecordedAndAskedOfTheEngine) {
  EXPECT_FALSE(Application::quitRequested());
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_TRUE(engine().quitRequested());
  StartRun();
  EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ApplicationRun, QualityLevelStartsHighAndIsClampedToTheKnownLevels) {
  EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "High"}));
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  // Levels are indexes into the names, 0 to 1: -3 is raised to 0 and 7 is lowered to 1.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {-3, 0}, {7, 1}};
  for (const auto& [set, got] : cases) {
    QualitySettings::SetQualityLevel(set);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), got) << set;
  }
  // Moves off the default first, so that reading 1 after the restart proves a reset.
  QualitySettings::SetQualityLevel(0);
  StartRun();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}
