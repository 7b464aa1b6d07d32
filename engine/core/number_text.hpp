#pragma once
// Decimal numbers in files and scripts, read and written the same way on every platform and in
// every locale (a decimal comma never sneaks in). The grammar is std::from_chars' general format:
// an optional '-', digits with an optional '.', an optional exponent ("1e-3"), or inf, infinity,
// nan, nan(...) in any case; no '+', no spaces, no hexadecimal.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The number the whole text spells, correctly rounded; nothing when the text is not exactly one
// number or the value is out of the type's range (overflow, or a nonzero value rounded to 0).
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// The shortest text that ParseFloat reads back as the same float, in fixed notation unless the
// scientific one is shorter ("0.5", "123456792", "1e-04", "1e+05", "inf", "-nan").
std::string ShortestText(float value);

}  // namespace engine
