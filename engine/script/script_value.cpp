/*
 * Turns the words of a value check into a ValueCheck and turns one back into text; nothing is
 * measured here. ParseValue splits the words at the operator, has ReadQuantity fill in what stands
 * before it, then reads the operand and an optional tolerance, and the first failure sets the
 * error and ends the parse. DescribeValue walks the same two constant tables from value to word,
 * so an entry added there serves both directions. The distance and count forms are not in the
 * table and need a branch in both functions.
 */
#include "engine/script/script_value.hpp"

#include <map>

#include "engine/script/script_args.hpp"

namespace engine::script {
namespace {

using Words = std::vector<Token>;

constexpr const char* kForm = "expected value QUANTITY OP NUMBER [+- TOLERANCE]";

struct QuantityEntry {
  Quantity quantity;
  std::size_t names;  // words after the quantity's own
};

// `distance` takes two names or a name and a point, `count` a name or `tag TAG`: read apart.
const std::map<std::string, QuantityEntry> kQuantities = {
    {"height", {Quantity::Height, 1}}, {"yaw", {Quantity::Yaw, 1}},         {"pitch", {Quantity::Pitch, 1}},
    {"roll", {Quantity::Roll, 1}},     {"fill", {Quantity::Fill, 1}},       {"speed", {Quantity::Speed, 1}},
    {"layer", {Quantity::Layer, 1}},   {"offsetx", {Quantity::OffsetX, 1}}, {"offsety", {Quantity::OffsetY, 1}},
    {"number", {Quantity::Number, 1}},
};

const std::map<std::string, Compare> kOps = {
    {"<", Compare::Less},          {"<=", Compare::LessEqual}, {">", Compare::Greater},
    {">=", Compare::GreaterEqual}, {"==", Compare::Equal},     {"!=", Compare::NotEqual},
};

// Always false, so a caller can set the error and leave in one return statement.
bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// Needs at least one word in `q`; ParseValue makes sure of it by refusing an operator in first
// place. A failure may leave `v` half filled, which does no harm because ParseValue then drops it.
bool ReadQuantity(const Words& q, ValueCheck& v, std::string& error) {
  const std::string& word = q[0].text;
  if (word == "distance") {
    if (q.size() == 3) {
      v.quantity = Quantity::Distance;
      v.a = q[1].text;
      v.b = q[2].text;
      return true;
    }
    if (q.size() != 5) return Fail(error, "expected distance A B or distance A X Y Z");
    v.quantity = Quantity::DistanceToPoint;
    v.a = q[1].text;
    float* axes[] = {&v.point.x, &v.point.y, &v.point.z};
    for (int i = 0; i < 3; ++i) {
      auto n = ParseNumber(q[2 + i].text);
      if (!n) return Fail(error, Quote(q[2 + i].text) + " is not a number");
      *axes[i] = static_cast<float>(*n);
    }
    return true;
  }
  if (word == "count") {
    // Only a bare `tag` followed by a word selects by tag; `count tag` alone has two words and
    // counts objects named "tag".
    if (q.size() == 3 && q[1].text == "tag" && !q[1].quoted) {
      v.quantity = Quantity::CountTag;
      v.a = q[2].text;
      return true;
    }
    if (q.size() != 2) return Fail(error, "expected count NAME or count tag TAG");
    v.quantity = Quantity::Count;
    v.a = q[1].text;
    return true;
  }
  auto it = kQuantities.find(word);
  if (q[0].quoted || it == kQuantities.end())
    return Fail(error,
                "unknown quantity " + Quote(word) +
                    " (distance, height, yaw, pitch, roll, count, fill, speed, layer, offsetx, offsety, number)");
  if (q.size() != it->second.names + 1) return Fail(error, "expected " + word + " NAME");
  v.quantity = it->second.quantity;
  v.a = q[1].text;
  return true;
}

// The pointer stays valid after the return because it points into the constant table, not into a
// copy.
const char* OpText(Compare op) {
  for (const auto& [text, c] : kOps)
    if (c == op) return text.c_str();
  return "?";
}

}  // namespace

std::string DescribeValue(const ValueCheck& v) {
  std::string what;
  switch (v.quantity) {
    case Quantity::Distance: what = "distance " + Quote(v.a) + " " + Quote(v.b); break;
    case Quantity::DistanceToPoint:
      what = "distance " + Quote(v.a) + " " + FormatNumber(v.point.x) + " " + FormatNumber(v.point.y) + " " +
             FormatNumber(v.point.z);
      break;
    case Quantity::Count: what = "count " + Quote(v.a); break;
    case Quantity::CountTag: what = "count tag " + Quote(v.a); break;
    default:
      for (const auto& [word, entry] : kQuantities)
        if (entry.quantity == v.quantity) what = word + " " + Quote(v.a);
  }
  // A layer given by name has no number yet, so the name is printed in its place.
  std::string number = v.layerName.empty() ? FormatNumber(v.number) : v.layerName;
  if ((v.op == Compare::Equal || v.op == Compare::NotEqual) && v.tolerance != kDefaultValueTolerance)
    number += " +- " + FormatNumber(v.tolerance);
  return what + " " + OpText(v.op) + " " + number;
}

std::optional<ValueCheck> ParseValue(const Words& w, std::string& error) {
  // The operator is the first bare word that is one; the quantity comes before it.
  std::size_t at = 0;
  while (at < w.size() && (w[at].quoted || !kOps.contains(w[at].text))) ++at;
  // The second test covers both a missing operator (`at` is then the word count) and an operator
  // with nothing after it.
  if (at == 0 || at + 1 >= w.size()) {
    error = kForm;
    return std::nullopt;
  }
  ValueCheck v;
  if (!ReadQuantity(Words(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(at)), v, error)) return std::nullopt;
  v.op = kOps.at(w[at].text);
  const Token& number = w[at + 1];
  if (auto n = ParseNumber(number.text)) {
    v.number = *n;
  } else if (v.quantity == Quantity::Layer && (v.op == Compare::Equal || v.op == Compare::NotEqual)) {
    // Numbers are tried first, so a layer whose name reads as a number is taken by number.
    // Ordering operators accept no name.
    v.layerName = number.text;
  } else {
    error = Quote(number.text) + " is not a number";
    return std::nullopt;
  }
  // Cannot wrap, since an operand is known to follow the operator. For `yaw Car == 90 +- 2`, `at`
  // is 2 and 6 - 4 leaves the two tolerance words.
  const std::size_t rest = w.size() - (at + 2);
  if (rest == 0) return v;
  if (rest != 2 || w[at + 2].text != "+-" || (v.op != Compare::Equal && v.op != Compare::NotEqual)) {
    error = rest == 2 && w[at + 2].text == "+-" ? "a tolerance goes only with == or !=" : kForm;
    return std::nullopt;
  }
  auto tolerance = ParseNumber(w[at + 3].text);
  if (!tolerance || *tolerance < 0) {
    error = Quote(w[at + 3].text) + " is not a tolerance";
    return std::nullopt;
  }
  v.tolerance = *tolerance;
  return v;
}

}  // namespace engine::script
