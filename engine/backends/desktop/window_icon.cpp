/*
 * Rasterises a small vector drawing into RGBA bytes. Design lists the shapes from back to front,
 * each a pair of functions giving coverage and colour at a point of a 128-unit square with y
 * pointing down. DrawWindowIcon maps every pixel's sample points into that square, takes the
 * frontmost shape at each and averages the results. The geometry helpers above Design answer the
 * coverage questions, so the shapes are independent of the icon's size.
 */
#include "engine/backends/desktop/window_icon.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "engine/core/math.hpp"

namespace engine::desktop {
namespace {

struct Rgb {
  float r, g, b;
};

// Splits 0xRRGGBB into channels of 0..1: 0xe76f51 gives 231/255, 111/255 and 81/255.
constexpr Rgb Hex(std::uint32_t v) {
  return {static_cast<float>((v >> 16) & 0xff) / 255, static_cast<float>((v >> 8) & 0xff) / 255,
          static_cast<float>(v & 0xff) / 255};
}

using Points = std::vector<Vector2>;

// Even-odd rule: each edge crossed by a ray from p towards larger x flips the answer. The polygon
// closes itself, as j starts at the last point.
bool InPolygon(const Points& poly, Vector2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    // One end must be strictly below p.y in value and the other not, so a corner shared by two
    // edges is not counted twice and a horizontal edge is skipped, which also keeps the division
    // from hitting zero.
    const Vector2 a = poly[i], b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// The radius may be at most half of w and of h, or the clamp bounds would cross.
bool InRoundedRect(Vector2 p, float x, float y, float w, float h, float r) {
  if (p.x < x || p.y < y || p.x > x + w || p.y > y + h) return false;
  // Nearest point of the rectangle shrunk by r; only near a corner do both coordinates move. For
  // the tile (4, 4, 120, 120, radius 24), the point (4, 4) is measured from (28, 28), about 33.9
  // away, and so lies outside.
  const float cx = std::clamp(p.x, x + r, x + w - r), cy = std::clamp(p.y, y + r, y + h - r);
  return glm::length(p - Vector2{cx, cy}) <= r;
}

// Clamping t measures from an end point beyond the segment's ends, which gives strokes round caps.
// a and b must differ, or the division is by zero.
float ToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + t * ab));
}

// A quadratic curve from `a` through control `c` to `b`, as points after `a`.
void Curve(Points& out, Vector2 a, Vector2 c, Vector2 b) {
  // Starting at 1 leaves out `a`, which the caller has already added. From (34, 104) through (36,
  // 92) to (46, 90), step 6 has t = 0.5 and adds (38, 94.5).
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    out.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * c + t * t * b);
  }
}

// colour is asked only for points that covers has accepted.
struct Shape {
  std::function<bool(Vector2)> covers;
  std::function<Rgb(Vector2)> colour;
};

// The order of the list is the paint order, so moving an entry changes what hides what. The
// lambdas capture by value because they outlive this function's locals.
std::vector<Shape> Design() {
  auto solid = [](std::uint32_t hex) { return [c = Hex(hex)](Vector2) { return c; }; };
  auto polygon = [](Points poly) { return [poly = std::move(poly)](Vector2 p) { return InPolygon(poly, p); }; };
  // Rings and strokes reach 2 units to either side of their line, so both are 4 wide: the ring of
  // radius 18 covers distances 16 to 20.
  auto ring = [](Vector2 c, float r) { return [c, r](Vector2 p) { return std::fabs(glm::length(p - c) - r) <= 2; }; };
  auto disc = [](Vector2 c, float r) { return [c, r](Vector2 p) { return glm::length(p - c) <= r; }; };
  auto stroke = [](Vector2 a, Vector2 b) { return [a, b](Vector2 p) { return ToSegment(p, a, b) <= 2; }; };
  // Used twice: as the background, and to cut the band from y = 84 down to the same rounded
  // corners.
  auto tile = [](Vector2 p) { return InRoundedRect(p, 4, 4, 120, 120, 24); };

  // The outline runs up the left side, across the roof and down the right, then round the lower
  // part; each curve starts from the point added just before it.
  Points body{{34, 104}};
  Curve(body, {34, 104}, {36, 92}, {46, 90});
  body.push_back({82, 90});
  Curve(body, {82, 90}, {92, 92}, {94, 104});
  for (Vector2 p : {Vector2{98, 106}, Vector2{98, 116}, Vector2{30, 116}, Vector2{30, 106}}) body.push_back(p);

  const Rgb top = Hex(0x1d3557), bottom = Hex(0xe76f51);
  return {
      {tile,
       [=](Vector2 p) {
         // Runs from 0 at the tile's upper edge, y = 4, to 1 at y = 124. At y = 64 it is 0.5, and
         // red is halfway between 29 and 231, that is 130 of 255.
         const float t = std::clamp((p.y - 4) / 120, 0.0f, 1.0f);
         return Rgb{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t};
       }},
      {[=](Vector2 p) { return p.y >= 84 && tile(p); }, solid(0x3a5a40)},
      {polygon({{52, 62}, {76, 62}, {112, 124}, {16, 124}}), solid(0x495057)},
      {polygon({{62, 66}, {66, 66}, {67, 76}, {61, 76}}), solid(0xf4a261)},
      {polygon({{60, 84}, {68, 84}, {70, 100}, {58, 100}}), solid(0xf4a261)},
      {ring({64, 36}, 18), solid(0xffffff)},
      {ring({64, 36}, 8), solid(0xffffff)},
      {stroke({64, 12}, {64, 24}), solid(0xffffff)},
      {stroke({64, 48}, {64, 60}), solid(0xffffff)},
      {stroke({40, 36}, {52, 36}), solid(0xffffff)},
      {stroke({76, 36}, {88, 36}), solid(0xffffff)},
      {polygon(body), solid(0xd62828)},
      {polygon({{46, 92}, {82, 92}, {88, 102}, {40, 102}}), solid(0xa8dadc)},
      {[](Vector2 p) { return InRoundedRect(p, 32, 114, 14, 8, 2); }, solid(0x212529)},
      {[](Vector2 p) { return InRoundedRect(p, 82, 114, 14, 8, 2); }, solid(0x212529)},
      {disc({38, 109}, 3), solid(0xffd166)},
      {disc({90, 109}, 3), solid(0xffd166)},
  };
}

}  // namespace

std::vector<std::uint8_t> DrawWindowIcon(int size) {
  // Zero and negative sizes give a single pixel, which also keeps the division for `unit` valid.
  size = std::max(1, size);
  constexpr int kSamples = 4;
  const std::vector<Shape> shapes = Design();
  std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * size * 4, 0);
  const float unit = 128.0f / static_cast<float>(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      std::array<float, 4> sum{};
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at the centres of a 4 × 4 grid within the pixel: at size 64 a unit is 2,
          // and pixel 0 is sampled at 0.25, 0.75, 1.25 and 1.75.
          const Vector2 p{(static_cast<float>(x) + (sx + 0.5f) / kSamples) * unit,
                          (static_cast<float>(y) + (sy + 0.5f) / kSamples) * unit};
          // Later shapes paint over earlier ones, as in the drawing.
          for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) {
            if (!it->covers(p)) continue;
            const Rgb c = it->colour(p);
            // The fourth sum counts the covered samples.
            sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += 1;
            break;
          }
        }
      std::uint8_t* px = &out[(static_cast<std::size_t>(y) * size + x) * 4];
      // Colour is averaged over covered samples only, so edge pixels are not darkened towards
      // black; coverage goes into alpha alone. With 4 of 16 samples covered, alpha is 64 and the
      // colour stays full.
      for (int i = 0; i < 3; ++i)
        px[i] = sum[3] > 0 ? static_cast<std::uint8_t>(std::lround(sum[i] / sum[3] * 255)) : 0;
      px[3] = static_cast<std::uint8_t>(std::lround(sum[3] / (kSamples * kSamples) * 255));
    }
  return out;
}

}  // namespace engine::desktop
