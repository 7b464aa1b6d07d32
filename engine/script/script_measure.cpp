// Measures the quantities of script_value.hpp in the current run.
#include <cmath>
#include <regex>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/script/script_args.hpp"
#include "engine/script/script_lookup.hpp"
#include "engine/script/script_value.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace engine::script {
namespace {

constexpr float kLongestDrop = 100000.0f;  // metres a height looks down

// Exactly one side is meant to be filled: EvaluateValue looks at value first and reads missing
// only when value is empty.
struct Measure {
  std::optional<double> value;
  std::string missing;  // why there is no value
};

Measure None(std::string why) { return {std::nullopt, std::move(why)}; }
std::string NoObject(const std::string& name) { return "no object named " + Quote(name); }

// -180..180, so that a turn either way from north reads as a small number.
double Signed(float degrees) {
  // fmod keeps the sign of its input and leaves less than a full turn, so one correction is
  // enough: 350 becomes -10, -190 becomes 170, and -180 becomes 180, which gives a half turn a
  // single spelling.
  double d = std::fmod(static_cast<double>(degrees), 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// Climbs the parent chain from o, starting with o itself, so an object counts as below itself.
bool Below(const GameObject& o, const GameObject& root) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

// Casts a ray straight down from the object's position and returns the distance to the first hit
// that is not part of the object. Distances are not compared here, so the order in which
// RaycastAll lists its hits decides which surface counts. Triggers are ignored.
Measure Height(const GameObject& o) {
  const Rigidbody* own = o.GetComponentInParent<Rigidbody>();
  for (const RaycastHit& hit : Physics::RaycastAll(o.transform.position(), {0, -1, 0}, kLongestDrop, Physics::AllLayers,
                                                   QueryTriggerInteraction::Ignore)) {
    // A wheel or body collider of the same vehicle would otherwise be taken for the ground. The
    // test of own matters: with no body above the object, own is null and would equal the null
    // rigidbody of a hit on plain scenery.
    if (Below(hit.gameObject(), o) || (own && hit.rigidbody == own)) continue;
    return {hit.distance, {}};
  }
  return None("nothing solid below " + Quote(o.name));
}

int CountActive(bool byTag, const std::string& what) {
  int count = 0;
  Engine::Current().ForEachObject([&](GameObject& o) {
    if (o.activeInHierarchy() && (byTag ? o.tag : o.name) == what) ++count;
  });
  return count;
}

template <class T>
T* OnOrBelow(const GameObject& o) {
  // The object's own component wins over one further down, so a label with nested labels is read
  // at its own level.
  T* t = o.GetComponent<T>();
  return t ? t : o.GetComponentInChildren<T>(true);
}

// Takes the first number in the text and ignores the rest: "Lap 2/3" gives 2, "-3.5 s" gives -3.5,
// and "1,250" gives 1 because a comma ends the match.
Measure FirstNumber(const GameObject& o) {
  const Text* text = OnOrBelow<Text>(o);
  if (!text) return None(Quote(o.name) + " without a Text");
  static const std::regex number("[-+]?[0-9]+(\\.[0-9]+)?");
  std::smatch m;
  if (!std::regex_search(text->text, m, number)) return None("no number in " + Quote(text->text));
  return {std::stod(m.str()), {}};
}

Measure OfObject(const ValueCheck& v, const GameObject& o) {
  switch (v.quantity) {
    case Quantity::Distance: {
      // The second object is looked up only here, as Distance is the one quantity that compares
      // two objects.
      const GameObject* b = FindNamed(v.b);
      if (!b) return None(NoObject(v.b));
      return {Distance(o.transform.position(), b->transform.position()), {}};
    }
    case Quantity::DistanceToPoint: return {Distance(o.transform.position(), v.point), {}};
    case Quantity::Height: return Height(o);
    case Quantity::Yaw: return {Signed(o.transform.eulerAngles().y), {}};
    case Quantity::Pitch: return {Signed(o.transform.eulerAngles().x), {}};
    case Quantity::Roll: return {Signed(o.transform.eulerAngles().z), {}};
    case Quantity::Fill: {
      const Image* image = o.GetComponent<Image>();
      if (!image) return None(Quote(o.name) + " without an Image");
      return {static_cast<float>(image->fillAmount), {}};
    }
    case Quantity::Speed: {
      const Rigidbody* body = o.GetComponentInParent<Rigidbody>();
      if (!body) return None(Quote(o.name) + " without a Rigidbody");
      return {glm::length(body->velocity()), {}};
    }
    case Quantity::Layer: return {static_cast<double>(o.layer), {}};
    case Quantity::OffsetX:
    case Quantity::OffsetY: {
      const MeshRenderer* mesh = OnOrBelow<MeshRenderer>(o);
      if (!mesh) return None(Quote(o.name) + " without a MeshRenderer");
      return {v.quantity == Quantity::OffsetX ? mesh->mainTextureOffset.x : mesh->mainTextureOffset.y, {}};
    }
    case Quantity::Number: return FirstNumber(o);
    // Take answers both counts before it looks for an object, so they are listed here only to
    // complete the switch.
    case Quantity::Count:
    case Quantity::CountTag: break;
  }
  return None("no such quantity");
}

Measure Take(const ValueCheck& v) {
  // Counts come before the lookup because no match is a valid answer for them: the value 0, not a
  // missing object.
  if (v.quantity == Quantity::Count || v.quantity == Quantity::CountTag)
    return {CountActive(v.quantity == Quantity::CountTag, v.a), {}};
  const GameObject* o = FindNamed(v.a);
  if (!o) return None(NoObject(v.a));
  return OfObject(v, *o);
}

// The tolerance widens only the two equality tests, and its edge counts as equal: with number 10
// and tolerance 0.5, a value of 10.5 is Equal and 10.6 is NotEqual. The ordered comparisons are
// exact. A NaN value fails all six.
bool Holds(Compare op, double value, double number, double tolerance) {
  switch (op) {
    case Compare::Less: return value < number;
    case Compare::LessEqual: return value <= number;
    case Compare::Greater: return value > number;
    case Compare::GreaterEqual: return value >= number;
    case Compare::Equal: return std::abs(value - number) <= tolerance;
    case Compare::NotEqual: return std::abs(value - number) > tolerance;
  }
  return false;
}

}  // namespace

ValueResult EvaluateValue(const ValueCheck& v) {
  const std::string expected = DescribeValue(v);
  double number = v.number;
  // A layer given by name is turned into its number at each evaluation, and that number replaces
  // v.number in the comparison.
  if (!v.layerName.empty()) {
    const int layer = LayerMask::NameToLayer(v.layerName);
    if (layer < 0) return {false, expected, "no layer named " + Quote(v.layerName)};
    number = layer;
  }
  const Measure m = Take(v);
  // A quantity that can't be measured fails under every operator, NotEqual included, so a check on
  // a misspelt object can't pass by accident.
  if (!m.value) return {false, expected, m.missing};
  std::string found = FormatNumber(*m.value);
  if (v.quantity == Quantity::Layer) {
    const std::string name = LayerMask::LayerToName(static_cast<int>(*m.value));
    if (!name.empty()) found += " (" + Quote(name) + ")";
  }
  return {Holds(v.op, *m.value, number, v.tolerance), expected, found};
}

}  // namespace engine::script
