#pragma once
// Reading a level file's JSON with every value checked where it is read. A reader stands for one
// JSON object at a path ("objects[2].route[0]"); each getter marks its key as known, checks the
// type and the range and throws LevelFileError naming the path on the first thing wrong, and
// `Finish` reports a key that no getter asked for (a misspelt key is an error, not a silent
// default).
#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/media/color.hpp"

namespace game::level_file {

// What is wrong and where: "objects[2].coins" and "must be a whole number from 0 to 100000".
class LevelFileError : public std::runtime_error {
 public:
  LevelFileError(std::string path, const std::string& what);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A point read with its own height ([x, y, z] where a ground point may stand): the file's reader
// checks each against the ground once the whole file is read.
struct HeightedPoint {
  std::string path;
  float x = 0, y = 0, z = 0;
};
// The ones read on this thread since it was last cleared.
std::vector<HeightedPoint>& HeightedPoints();

class CheckedObject {
 public:
  // Throws when `value` is not an object.
  CheckedObject(const nlohmann::json& value, std::string path);

  const std::string& path() const { return path_; }
  std::string PathOf(const std::string& key) const;
  bool Has(const std::string& key) const;

  float Number(const std::string& key, float fallback, float min, float max);
  float RequiredNumber(const std::string& key, float min, float max);
  int Integer(const std::string& key, int fallback, int min, int max);
  bool Bool(const std::string& key, bool fallback);
  std::string String(const std::string& key, const std::string& fallback);
  std::string RequiredString(const std::string& key);
  // A name: 1 to 64 printable characters.
  std::string RequiredName(const std::string& key);
  // One of `choices`.
  std::string Choice(const std::string& key, const std::string& fallback, const std::vector<std::string>& choices);
  // [x, y, z] in metres, each within +-limit.
  engine::Vector3 Point(const std::string& key, const engine::Vector3& fallback, float limit = 5000);
  engine::Vector3 RequiredPoint(const std::string& key, float limit = 5000);
  // [x, z]: a point on the ground whose height the level works out (nullopt y), or [x, y, z].
  struct GroundPoint {
    float x = 0, z = 0;
    std::optional<float> y;
  };
  GroundPoint RequiredGroundPoint(const std::string& key, float limit = 5000);
  std::vector<GroundPoint> GroundPoints(const std::string& key, std::size_t minCount, std::size_t maxCount);
  // [r, g, b] or [r, g, b, a], channels 0..1.
  engine::Color ColorOf(const std::string& key, const engine::Color& fallback);
  std::vector<std::string> Names(const std::string& key);

  std::optional<CheckedObject> Object(const std::string& key);
  CheckedObject RequiredObject(const std::string& key);
  // Each element of an array of objects; a missing key is an empty list.
  std::vector<CheckedObject> Objects(const std::string& key, std::size_t maxCount = 10000);

  // Every key of the object must have been asked for.
  void Finish() const;

 private:
  const nlohmann::json* Find(const std::string& key);
  const nlohmann::json& Require(const std::string& key);
  float ToNumber(const nlohmann::json& value, const std::string& path, float min, float max) const;
  GroundPoint ToGroundPoint(const nlohmann::json& value, const std::string& path, float limit) const;

  const nlohmann::json* value_;
  std::string path_;
  std::set<std::string> known_;
};

}  // namespace game::level_file
