#pragma once
// The quantities a script compares with a number: `value QUANTITY OP NUMBER [+- TOLERANCE]`.
//
//   distance A B / distance A X Y Z   metres between two objects, or an object and a point
//   height A                          metres from A down to the first solid below it that is not
//                                     A's own (A, what lies under it, the body it belongs to)
//   yaw A / pitch A / roll A          A's world rotation about y / x / z, degrees in -180..180
//   count NAME / count tag TAG        active objects of that name / tag
//   fill A                            the fill amount of the Image on A
//   speed A                           m/s of the rigid body A belongs to
//   layer A                           A's layer; the number may be a layer's name ("Radar")
//   offsetx A / offsety A             the texture offset of the MeshRenderer on A (or below it)
//   number A                          the first number in the Text on A (or below it)
//
// OP is one of < <= > >= == !=; `==` holds within the tolerance (0.001 unless `+- T` follows),
// `!=` outside it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/script/script_parser.hpp"

namespace engine::script {

enum class Quantity {
  Distance,
  DistanceToPoint,
  Height,
  Yaw,
  Pitch,
  Roll,
  Count,
  CountTag,
  Fill,
  Speed,
  Layer,
  OffsetX,
  OffsetY,
  Number
};
enum class Compare { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };

inline constexpr double kDefaultValueTolerance = 0.001;

struct ValueCheck {
  Quantity quantity = Quantity::Distance;
  std::string a, b;  // the objects (or name, tag)
  Vector3 point{0, 0, 0};
  Compare op = Compare::Equal;
  double number = 0;
  std::string layerName;  // `layer A == Radar`: the number is this layer's, looked up when checked
  double tolerance = kDefaultValueTolerance;
};

struct ValueResult {
  bool ok = false;
  std::string expected, found;
};

// Reads the words after `value`; on a bad form returns nullopt and sets `error`.
std::optional<ValueCheck> ParseValue(const std::vector<Token>& words, std::string& error);
// "distance \"Car\" \"Gate\" < 15", as messages name the check.
std::string DescribeValue(const ValueCheck& check);
// Measures the quantity in the current run (script_measure.cpp).
ValueResult EvaluateValue(const ValueCheck& check);

}  // namespace engine::script
