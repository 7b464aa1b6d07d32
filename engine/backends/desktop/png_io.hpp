#pragma once
// Pictures of the window: 8-bit RGBA pixels, top row first, written to and read from PNG files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::desktop {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width × height × 4, top row first

  struct Pixel {
    std::uint8_t r, g, b, a;
  };
  Pixel At(int x, int y) const;  // x from the left, y from the top
};

// Returns "" on success, else what went wrong. The file is written beside its place and renamed
// into it, so a failed write never leaves half a picture behind.
std::string WritePng(const std::filesystem::path& file, const Picture& picture);
std::optional<Picture> ReadPng(const std::filesystem::path& file, std::string& error);

}  // namespace engine::desktop
