/*
 * Reads and writes decimal numbers independently of the locale. Parsing checks the grammar by
 * hand, then leaves the rounding to strtod or strtof, which get a copy of the text with the
 * locale's decimal point. Writing tries more and more digits until ParseFloat returns the same
 * float, then chooses between fixed and scientific notation.
 */
#include "engine/core/number_text.hpp"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool SameLetters(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  // Setting bit 0x20 turns an ASCII capital into its small letter ('N' 0x4E into 'n' 0x6E), so
  // `lower` has to be given in lower case.
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((text[i] | 0x20) != lower[i]) return false;
  return true;
}

// nan(chars) with letters, digits and '_' between the parentheses.
bool IsNanWithTag(std::string_view text) {
  // Five is the length of "nan()", so an empty tag passes; in "nan(a1)" the loop below checks the
  // two characters "a1".
  if (text.size() < 5 || !SameLetters(text.substr(0, 4), "nan(") || text.back() != ')') return false;
  for (char c : text.substr(4, text.size() - 5))
    if (!IsDigit(c) && !((c | 0x20) >= 'a' && (c | 0x20) <= 'z') && c != '_') return false;
  return true;
}

struct Decimal {
  bool valid = false;
  bool nonzero = false;  // a digit other than 0 in the mantissa
};

// One mantissa digit on either side of the point is enough: "5." and ".5" pass, "." does not. The
// result turns valid only if the scan reaches the end of the text, so "1e" and "1.5x" are both
// refused.
Decimal CheckDecimal(std::string_view t) {
  Decimal d;
  std::size_t i = 0, digits = 0;
  while (i < t.size() && IsDigit(t[i])) d.nonzero |= t[i++] != '0', ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) d.nonzero |= t[i++] != '0', ++digits;
  }
  if (digits == 0) return d;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t from = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    if (i == from) return d;
  }
  d.valid = i == t.size();
  return d;
}

// The C library reads with the locale's decimal point: hand it that one in place of '.'.
std::string InLocale(std::string_view text) {
  const char* point = std::localeconv()->decimal_point;
  std::string out;
  out.reserve(text.size() + 4);
  // Appended as a string, since a locale's decimal point may be longer than one byte.
  for (char c : text) c == '.' ? out += point : out += c;
  return out;
}

template <typename T>
std::optional<T> Parse(std::string_view text, T (*convert)(const char*, char**)) {
  bool negative = !text.empty() && text[0] == '-';
  const std::string_view body = negative ? text.substr(1) : text;
  const T sign = negative ? T(-1) : T(1);
  if (SameLetters(body, "inf") || SameLetters(body, "infinity")) return sign * INFINITY;
  // copysign sets the sign bit of a NaN directly, where multiplying by -1 need not change it.
  if (SameLetters(body, "nan") || IsNanWithTag(body)) return std::copysign(T(NAN), sign);
  const Decimal decimal = CheckDecimal(body);
  if (!decimal.valid) return std::nullopt;
  // Converts the whole text, sign included, so "-0" comes back as negative zero.
  const std::string local = InLocale(text);
  char* end = nullptr;
  const T value = convert(local.c_str(), &end);
  // Spelled infinities have returned above, so an infinite value here means overflow, as with
  // "1e39" read as a float.
  if (end != local.c_str() + local.size() || std::isinf(value)) return std::nullopt;
  // Tells underflow from a true zero: "1e-60" as a float is refused, "0e5" is 0.
  if (value == 0 && decimal.nonzero) return std::nullopt;
  return value;
}

// The digits and the decimal exponent of the value to `significant` digits ("%.*e" apart from
// the locale's decimal point): 0.015625 at 3 is {"156", -2}.
void Digits(float value, int significant, std::string& digits, int& exponent) {
  char buffer[64];
  // %e prints one digit before the point, hence one fewer after it. Only digits are collected
  // below, so the locale's point drops out, and so does the sign, which the caller puts back.
  std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, static_cast<double>(value));
  digits.clear();
  const char* p = buffer;
  if (*p == '-') ++p;
  for (; *p && *p != 'e'; ++p)
    if (IsDigit(*p)) digits += *p;
  exponent = *p == 'e' ? std::atoi(p + 1) : 0;
}

std::string Fixed(float value, const std::string& digits, int exponent) {
  const int n = static_cast<int>(digits.size());
  // Digits "156" with exponent -2 need one zero after the point: "0.0156".
  if (exponent < 0) return std::string("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
  if (exponent + 1 >= n) {
    // A whole number is written exactly (123456792, not 123456790): no digit of it is invented.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(static_cast<double>(value)));
    return buffer;
  }
  // Exponent + 1 digits stand before the point: "1234" with exponent 1 becomes "12.34".
  std::string out = digits.substr(0, static_cast<std::size_t>(exponent + 1));
  return out.append(".").append(digits, static_cast<std::size_t>(exponent + 1));
}

std::string Scientific(const std::string& digits, int exponent) {
  std::string out = digits.substr(0, 1);
  if (digits.size() > 1) out.append(".").append(digits, 1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return out + tail;
}

}  // namespace

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text, std::strtod); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text, std::strtof); }

std::string ShortestText(float value) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  std::string digits;
  int exponent = 0;
  // Nine significant digits are enough to tell any two floats apart, so the loop needs to go no
  // further.
  for (int significant = 1; significant <= 9; ++significant) {
    Digits(value, significant, digits, exponent);
    const std::optional<float> back = ParseFloat(sign + Scientific(digits, exponent));
    if (back && *back == value) break;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // A tie goes to fixed notation: 0.001 stays "0.001" as "1e-03" is just as long, while 100000
  // becomes "1e+05".
  const std::string fixed = Fixed(value, digits, exponent), scientific = Scientific(digits, exponent);
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

}  // namespace engine
