// Outside links and the PNG pictures of the window.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/backends/desktop/png_io.hpp"
#include "engine/backends/desktop/url_opener.hpp"

using namespace engine::desktop;

// Plain http is not among the prefixes and is written in capitals, yet must open: web addresses
// need no entry, and the case of the scheme does not matter. Other schemes open only through the
// list.
TEST(UrlSchemeTest, WebAddressesAndTheRunsAllowedSchemesOpen) {
  const std::vector<std::string> prefixes{"https://", "market://details?id="};
  const struct {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://example.org/privacy", true},
      {"HTTP://example.org", true},
      {"market://details?id=com.example", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"no scheme at all", false},
      {":nothing", false},
  };
  for (const auto& c : cases) EXPECT_EQ(SchemeAllowed(c.url, prefixes), c.opens) << c.url;
  // The same kind of link passed above with its prefix listed, so this shows that the list
  // decides.
  EXPECT_FALSE(SchemeAllowed("market://details?id=x", {"https://"})) << "only what the run allows";
}

namespace {

// Works only inside a running test, whose name it takes. The process id keeps test programs
// running side by side out of each other's folders.
std::filesystem::path TempDir() {
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  auto dir = std::filesystem::temp_directory_path() / ("md-png-" + test + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

TEST(PngTest, APictureComesBackAsItWasWritten) {
  const auto dir = TempDir();
  Picture p;
  p.width = 3;
  p.height = 2;
  // Six RGBA pixels, the top row first: 3 × 2 × 4 = 24 bytes, with each pixel different so that a
  // swap or flip shows.
  p.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255};
  ASSERT_EQ(WritePng(dir / "shot.png", p), "");
  std::string error;
  auto back = ReadPng(dir / "shot.png", error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->rgba, p.rgba);
  // Pixel (1, 1) is number 1 × 3 + 1 = 4, so its bytes start at 16: 40, 50, 60. A picture flipped
  // top to bottom would give 255 here.
  EXPECT_EQ(back->At(1, 1).g, 50) << "x from the left, y from the top";
  EXPECT_FALSE(std::filesystem::exists(dir / "shot.png.part"));
  std::filesystem::remove_all(dir);
}

TEST(PngTest, FailuresAreReportedAndLeaveNothingBehind) {
  const auto dir = TempDir();
  Picture p;
  p.width = p.height = 1;
  p.rgba = {1, 2, 3, 255};
  // The folder "missing" is never created, so the file cannot be opened for writing.
  const std::string error = WritePng(dir / "missing" / "shot.png", p);
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_NE(WritePng(dir / "empty.png", Picture{}), "");
  EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));

  // The temporary stream closes at the end of this statement, so the text is on disk before
  // ReadPng opens the file.
  std::ofstream(dir / "broken.png") << "not a picture";
  std::string why;
  EXPECT_FALSE(ReadPng(dir / "broken.png", why));
  EXPECT_NE(why.find("broken.png"), std::string::npos) << why;
  std::filesystem::remove_all(dir);
}
