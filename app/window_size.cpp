/*
 * Splits the text at its first x, reads both sides as whole numbers and then checks their range.
 * The error is written only on failure, and tells bad syntax from a bad size.
 */
#include "app/window_size.hpp"

#include <charconv>

namespace app {
namespace {

std::optional<int> Number(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first unusable character, so the end must be reached: "1600x600x2" fails
  // on its height "600x2". A number too big for int fails through ec.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<WindowSize> ParseWindowSize(const std::string& text, std::string& error) {
  constexpr int kLargest = 16384;
  const auto x = text.find('x');
  const auto width = x == std::string::npos ? std::nullopt : Number(text.substr(0, x));
  const auto height = x == std::string::npos ? std::nullopt : Number(text.substr(x + 1));
  if (!width || !height) {
    error = "is not a size in pixels such as 1600x600";
    return std::nullopt;
  }
  if (*width < kSmallestWindow.width || *height < kSmallestWindow.height || *width > kLargest || *height > kLargest) {
    error = "is outside 800x450 to 16384x16384";
    return std::nullopt;
  }
  return WindowSize{*width, *height};
}

}  // namespace app
