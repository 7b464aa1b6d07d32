/*
 * Reads typed values out of parsed JSON and turns an unexpected one into a LevelFileError that
 * carries its path. The getters look keys up through Find, which records them in known_, and
 * Finish compares that record with the keys present, so it belongs after the last getter. A reader
 * keeps a pointer to its JSON value, not a copy, so the document must outlive it.
 */
#include "game/level_file/checked_json.hpp"

#include <cmath>
#include <sstream>

namespace game::level_file {

using nlohmann::json;

namespace {

// Stream formatting drops trailing zeros: 5000 gives "5000", where std::to_string would give
// "5000.000000". From a million up it switches to the form 1e+06.
std::string Figure(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

std::string Range(float min, float max) { return "from " + Figure(min) + " to " + Figure(max); }

// Going through unsigned char keeps the bytes of UTF-8 letters, 0x80 and up, from counting as
// negative and so as control characters.
bool IsPrintable(const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace

LevelFileError::LevelFileError(std::string path, const std::string& what)
    : std::runtime_error(what), path_(std::move(path)) {}

CheckedObject::CheckedObject(const json& value, std::string path) : value_(&value), path_(std::move(path)) {
  if (!value.is_object()) throw LevelFileError(path_, "must be an object ({...})");
}

std::string CheckedObject::PathOf(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

// Does not mark the key as known. A caller that finds it must still read it through a getter, or
// Finish rejects it.
bool CheckedObject::Has(const std::string& key) const { return value_->contains(key); }

// Marks the key whether or not it is present; a null result is what makes the optional getters use
// their fallback.
const json* CheckedObject::Find(const std::string& key) {
  known_.insert(key);
  const auto it = value_->find(key);
  return it == value_->end() ? nullptr : &*it;
}

const json& CheckedObject::Require(const std::string& key) {
  const json* value = Find(key);
  if (!value) throw LevelFileError(PathOf(key), "is missing");
  return *value;
}

// Both limits are inclusive. The comparison is done in double before narrowing, so 5000.0000001 is
// refused against a limit of 5000 instead of being rounded onto it.
float CheckedObject::ToNumber(const json& value, const std::string& path, float min, float max) const {
  if (!value.is_number()) throw LevelFileError(path, "must be a number " + Range(min, max));
  const double number = value.get<double>();
  if (!std::isfinite(number) || number < min || number > max)
    throw LevelFileError(path, "must be a number " + Range(min, max));
  return static_cast<float>(number);
}

// The fallback is returned as given, without a range check.
float CheckedObject::Number(const std::string& key, float fallback, float min, float max) {
  const json* value = Find(key);
  return value ? ToNumber(*value, PathOf(key), min, max) : fallback;
}

float CheckedObject::RequiredNumber(const std::string& key, float min, float max) {
  return ToNumber(Require(key), PathOf(key), min, max);
}

int CheckedObject::Integer(const std::string& key, int fallback, int min, int max) {
  const json* value = Find(key);
  if (!value) return fallback;
  const std::string what = "must be a whole number " + Range(static_cast<float>(min), static_cast<float>(max));
  // The parser stores 3.0 as a floating-point number, so it is refused here even though its value
  // is whole.
  if (!value->is_number_integer()) throw LevelFileError(PathOf(key), what);
  // The largest unsigned 64-bit value, read as a signed one, would become -1 and could pass a
  // range that allows -1. Each kind is therefore read in its own type before the comparison.
  const auto number = value->is_number_unsigned() ? static_cast<long double>(value->get<unsigned long long>())
                                                  : static_cast<long double>(value->get<long long>());
  if (number < min || number > max) throw LevelFileError(PathOf(key), what);
  return static_cast<int>(number);
}

bool CheckedObject::Bool(const std::string& key, bool fallback) {
  const json* value = Find(key);
  if (!value) return fallback;
  if (!value->is_boolean()) throw LevelFileError(PathOf(key), "must be true or false");
  return value->get<bool>();
}

std::string CheckedObject::String(const std::string& key, const std::string& fallback) {
  const json* value = Find(key);
  if (!value) return fallback;
  if (!value->is_string()) throw LevelFileError(PathOf(key), "must be a text in quotes");
  return value->get<std::string>();
}

// Require throws on a missing key, so the fallback handed to String is never used.
std::string CheckedObject::RequiredString(const std::string& key) {
  Require(key);
  return String(key, "");
}

std::string CheckedObject::RequiredName(const std::string& key) {
  const std::string name = RequiredString(key);
  // The size counts bytes, not letters: a name of 40 letters that take two bytes each in UTF-8
  // comes to 80 and is refused.
  if (name.empty() || name.size() > 64 || !IsPrintable(name))
    throw LevelFileError(PathOf(key), "must be a name of 1 to 64 printable characters");
  return name;
}

// The fallback goes through the same test, so it must be one of the choices itself, or a missing
// key throws.
std::string CheckedObject::Choice(const std::string& key, const std::string& fallback,
                                  const std::vector<std::string>& choices) {
  const std::string value = String(key, fallback);
  for (const auto& choice : choices)
    if (choice == value) return value;
  std::string list;
  for (const auto& choice : choices) list += (list.empty() ? "\"" : ", \"") + choice + "\"";
  throw LevelFileError(PathOf(key), "must be one of " + list + ", not \"" + value + "\"");
}

engine::Vector3 CheckedObject::Point(const std::string& key, const engine::Vector3& fallback, float limit) {
  if (!Find(key)) return fallback;
  return RequiredPoint(key, limit);
}

engine::Vector3 CheckedObject::RequiredPoint(const std::string& key, float limit) {
  const json& value = Require(key);
  const std::string path = PathOf(key);
  if (!value.is_array() || value.size() != 3) throw LevelFileError(path, "must be a point [x, y, z]");
  engine::Vector3 point;
  for (int i = 0; i < 3; ++i) point[i] = ToNumber(value[i], path + "[" + std::to_string(i) + "]", -limit, limit);
  return point;
}

// One list per thread, so files read on different threads do not mix. ToGroundPoint appends to it
// and nothing in this class empties it, so points of an earlier file stay until the caller clears
// them.
std::vector<HeightedPoint>& HeightedPoints() {
  thread_local std::vector<HeightedPoint> points;
  return points;
}

// The second number means z in a list of two but y in a list of three. With two, y stays unset,
// which tells the level to work out the height.
CheckedObject::GroundPoint CheckedObject::ToGroundPoint(const json& value, const std::string& path, float limit) const {
  if (!value.is_array() || (value.size() != 2 && value.size() != 3))
    throw LevelFileError(path, "must be a point [x, z] on the ground or [x, y, z]");
  auto at = [&](std::size_t i) { return ToNumber(value[i], path + "[" + std::to_string(i) + "]", -limit, limit); };
  GroundPoint point;
  point.x = at(0);
  if (value.size() == 2) {
    point.z = at(1);
  } else {
    point.y = at(1);
    point.z = at(2);
    // Keeps the path with the point, so that a later check against the ground can still name the
    // place in the file.
    HeightedPoints().push_back({path, point.x, *point.y, point.z});
  }
  return point;
}

CheckedObject::GroundPoint CheckedObject::RequiredGroundPoint(const std::string& key, float limit) {
  return ToGroundPoint(Require(key), PathOf(key), limit);
}

std::vector<CheckedObject::GroundPoint> CheckedObject::GroundPoints(const std::string& key, std::size_t minCount,
                                                                    std::size_t maxCount) {
  const json* value = Find(key);
  const std::string path = PathOf(key);
  if (!value) {
    // A missing key counts as an empty list only where an empty list would be allowed.
    if (minCount == 0) return {};
    throw LevelFileError(path, "is missing");
  }
  if (!value->is_array() || value->size() < minCount || value->size() > maxCount)
    throw LevelFileError(
        path, "must be a list of " + std::to_string(minCount) + " to " + std::to_string(maxCount) + " points");
  std::vector<GroundPoint> points;
  for (std::size_t i = 0; i < value->size(); ++i)
    points.push_back(ToGroundPoint((*value)[i], path + "[" + std::to_string(i) + "]", 5000));
  return points;
}

engine::Color CheckedObject::ColorOf(const std::string& key, const engine::Color& fallback) {
  const json* value = Find(key);
  if (!value) return fallback;
  const std::string path = PathOf(key);
  if (!value->is_array() || (value->size() != 3 && value->size() != 4))
    throw LevelFileError(path, "must be a colour [r, g, b] or [r, g, b, a] with channels from 0 to 1");
  // Alpha keeps this 1 when only three channels are given.
  float channel[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < value->size(); ++i)
    channel[i] = ToNumber((*value)[i], path + "[" + std::to_string(i) + "]", 0, 1);
  return {channel[0], channel[1], channel[2], channel[3]};
}

std::vector<std::string> CheckedObject::Names(const std::string& key) {
  const json* value = Find(key);
  if (!value) return {};
  const std::string path = PathOf(key);
  if (!value->is_array()) throw LevelFileError(path, "must be a list of names");
  std::vector<std::string> names;
  for (std::size_t i = 0; i < value->size(); ++i) {
    const json& name = (*value)[i];
    if (!name.is_string() || name.get<std::string>().empty())
      throw LevelFileError(path + "[" + std::to_string(i) + "]", "must be a name in quotes");
    names.push_back(name.get<std::string>());
  }
  return names;
}

// The child has its own record of known keys. Finish on this object only sees that the key was
// asked for, so the caller has to call Finish on the child too.
std::optional<CheckedObject> CheckedObject::Object(const std::string& key) {
  const json* value = Find(key);
  if (!value) return std::nullopt;
  return CheckedObject(*value, PathOf(key));
}

CheckedObject CheckedObject::RequiredObject(const std::string& key) { return CheckedObject(Require(key), PathOf(key)); }

std::vector<CheckedObject> CheckedObject::Objects(const std::string& key, std::size_t maxCount) {
  const json* value = Find(key);
  if (!value) return {};
  const std::string path = PathOf(key);
  if (!value->is_array() || value->size() > maxCount)
    throw LevelFileError(path, "must be a list of at most " + std::to_string(maxCount) + " objects");
  std::vector<CheckedObject> objects;
  for (std::size_t i = 0; i < value->size(); ++i)
    objects.emplace_back((*value)[i], path + "[" + std::to_string(i) + "]");
  return objects;
}

// Looks at this object's own keys only and throws at the first unknown one.
void CheckedObject::Finish() const {
  for (const auto& [key, unused] : value_->items())
    if (!known_.contains(key)) throw LevelFileError(PathOf(key), "is not a known key here");
}

}  // namespace game::level_file
