// The game's own number reader and writer agree with the standard library's from_chars and
// to_chars wherever this platform has them (the web build's does not).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "engine/core/number_text.hpp"

namespace engine {
namespace {

// The reference answer: a value only when from_chars uses the whole text, otherwise nullopt.
template <typename T>
std::optional<T> Standard(const std::string& text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars succeeds on a leading number and leaves the rest, so for "1.2.3" it returns 1.2
  // with end at the second point. Comparing end with the text's end turns that into no value, and
  // a number out of range is refused through ec.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <typename T>
void ExpectSame(const std::optional<T>& ours, const std::optional<T>& theirs, const std::string& text) {
  // Both must agree that there is a value before either is dereferenced. ASSERT leaves only this
  // function, so the caller's loop goes on with its next text.
  ASSERT_EQ(ours.has_value(), theirs.has_value()) << text;
  if (!ours) return;
  // A NaN never equals itself, so it needs its own check.
  if (std::isnan(*theirs)) {
    EXPECT_TRUE(std::isnan(*ours)) << text;
  } else {
    EXPECT_EQ(*ours, *theirs) << text;
  }
  // -0 equals 0 under ==, so only the sign bit tells "-0" from "0".
  EXPECT_EQ(std::signbit(*ours), std::signbit(*theirs)) << text;
}

TEST(NumberText, ReadsWhatFromCharsReads) {
  const char* texts[] = {"0", "-0", "1", "00012", "1.", ".5", "-.5", "0.1", "3.14159", "1e3", "1E-3", "1e+3", "2.5e-1",
                         "123456789012345678901234567890", "0.000000000000000000000000000001",
                         // range edges: the largest and smallest finite values, denormals, overflow, underflow to 0
                         "3.4028234e38", "3.4028236e38", "1e39", "1.7976931348623157e308", "1e309", "1e-40", "1e-46",
                         "1e-320", "1e-330", "2.4703282292062327e-324", "2.4703282292062328e-324", "0e-999", "0.0e999",
                         // halfway between two floats: ties go to even
                         "16777217", "0.1000000014901161193847656251",
                         // not numbers, or not only a number
                         "", "-", "+1", " 1", "1 ", ".", "-.", "e3", "1e", "1e+", "1e-", "1.2.3", "0x10", "1,5",
                         "1_000", "١", "inf", "-INF", "Infinity", "infinit", "nan", "-NaN", "nan(abc_1)", "nan(",
                         "nan()", "nan(a-b)"};
  for (const std::string text : texts) {
    ExpectSame(ParseDouble(text), Standard<double>(text), text);
    ExpectSame(ParseFloat(text), Standard<float>(text), text);
  }
}

std::string StandardText(float value) {
  char buffer[64];
  // Without a format or precision, to_chars writes the shortest text that reads back as the same
  // float. It adds no terminating null, so the string is built from the two pointers.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

TEST(NumberText, WritesWhatToCharsWritesAndReadsItBack) {
  std::vector<float> values = {0.0f,  -0.0f,        0.5f,       1.0f / 3,    0.25f,    1e-4f,           1e5f,
                               1e6f,  123456789.0f, 0.001f,     1e21f,       3e-45f,   1.17549435e-38f, 3.40282347e38f,
                               -7.5f, 100.0f,       1234567.0f, 12345678.0f, INFINITY, -INFINITY,       NAN};
  std::mt19937 random(7);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int i = 0; i < 20000; ++i) {
    // Random bits rather than random amounts reach all exponents, and so also denormals,
    // infinities and NaNs.
    const std::uint32_t b = bits(random);
    float f;
    std::memcpy(&f, &b, sizeof f);
    values.push_back(f);
  }
  std::uniform_real_distribution<float> amount(0, 1);  // the amounts a recording writes
  for (int i = 0; i < 20000; ++i) values.push_back(amount(random));
  for (float value : values) {
    const std::string text = ShortestText(value);
    ASSERT_EQ(text, StandardText(value));
    // The texts of a NaN have been compared by now; the value check below could not hold for it.
    if (std::isnan(value)) continue;
    const std::optional<float> back = ParseFloat(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, value) << text;
  }
}

}  // namespace
}  // namespace engine
