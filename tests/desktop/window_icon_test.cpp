// The window's icon is our own drawing: its pixels show the installed icon's design (a red car
// on a road with an orange stripe, a white target in a dusk sky, a rounded tile).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backends/desktop/window_icon.hpp"

namespace {

struct Spot {
  const char* what;
  int x, y;                 // in the drawing's 128-unit square
  unsigned r, g, b, alpha;  // expected, to within a few steps
};

TEST(WindowIcon, ThePixelsShowTheDesignAtAnySize) {
  const Spot spots[] = {
      {"outside the rounded corner", 1, 1, 0, 0, 0, 0},
      {"the sky at the top", 64, 6, 0x1f, 0x36, 0x57, 255},
      {"the target's outer ring", 64, 18, 255, 255, 255, 255},
      {"the target's middle", 64, 36, 0x53, 0x45, 0x55, 255},
      {"the grass", 8, 90, 0x3a, 0x5a, 0x40, 255},
      {"the road", 24, 120, 0x49, 0x50, 0x57, 255},
      {"the stripe", 64, 86, 0xf4, 0xa2, 0x61, 255},
      {"the car", 64, 110, 0xd6, 0x28, 0x28, 255},
      {"the windscreen", 64, 97, 0xa8, 0xda, 0xdc, 255},
      {"a headlight", 38, 109, 0xff, 0xd1, 0x66, 255},
  };
  for (int size : {128, 64}) {
    const auto pixels = engine::desktop::DrawWindowIcon(size);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size * size * 4));
    for (const Spot& s : spots) {
      const int x = s.x * size / 128, y = s.y * size / 128;
      const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
      const int tolerance = s.alpha == 0 ? 0 : 12;  // the sky's gradient across the pixel
      EXPECT_LE(std::abs(p[3] - static_cast<int>(s.alpha)), tolerance) << s.what << " at " << size;
      if (s.alpha == 0) continue;
      EXPECT_LE(std::abs(p[0] - static_cast<int>(s.r)), tolerance) << s.what << " at " << size;
      EXPECT_LE(std::abs(p[1] - static_cast<int>(s.g)), tolerance) << s.what << " at " << size;
      EXPECT_LE(std::abs(p[2] - static_cast<int>(s.b)), tolerance) << s.what << " at " << size;
    }
  }
}

}  // namespace
