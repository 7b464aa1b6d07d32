/*
 * Builds the UI's programs from one vertex body and one fragment body, whose parts the
 * preprocessor keeps or drops by the #define that UiFragment puts in front. The vertex stage takes
 * window pixels to clip space and passes each quad's values on. The fragment stage starts from the
 * quad's colour, cuts the ellipse or picture, multiplies in the text's coverage and cuts the
 * radial fill last. Attribute locations, shape numbers and the order of the radial values are
 * shared with the C++ side and have to change together.
 */
#pragma once
// GLSL bodies of the UI pass: rectangles in window pixels, each with its own attributes
// (ui_batch.hpp), so that many go in one draw: turned about a point on the CPU, plain, textured
// (text) or cut to a radial fill; optionally an ellipse, or one of the pictures made in code (coin,
// star, lock, pause, reset, mirror: see ui_icons.hpp), drawn from distance fields so that their
// edges stay smooth at any size.
//
// The fragment body is built in three programs (UiFragment): a software renderer runs every
// branch of a shader for every pixel, so the plain rectangles and the texts, nearly all of the
// UI's pixels, do without the pictures' and the radial fill's sums.
#include <string>

namespace engine::desktop::shaders {

// Window pixels become clip space by p / viewport * 2 - 1: in a window 800 wide, x = 200 gives
// -0.5. y = 0 lands at the bottom, so the UI's bottom-left origin needs no flip. Colour, shape and
// radial values are flat: they are taken from one vertex and not blended, so a shape number
// arrives exact, and all vertices of a quad have to carry the same ones. vLocal is blended, and
// the fragment stage counts on it running from 0 to 1 across the rectangle.
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aRadial;
uniform vec2 uViewport;
out vec2 vLocal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vRadial;
void main() {
  vLocal = aLocal;
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  vRadial = aRadial;
  gl_Position = vec4(aPosition / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Distances are negative inside a shape, and Cover turns them into a ramp one pixel wide: d =
// -px/2 gives 1, 0 gives 0.5, px/2 gives 0. Pictures are scaled by the shorter side: in a
// rectangle of 200 × 100, p runs from -2 to 2 across and -1 to 1 up with px = 0.02, so the picture
// fills the middle square and the rest is discarded. The radial cut takes fract of the turn, which
// brings negative angles back into 0..1; its origins 0 to 3 are bottom, right, top and left.
inline constexpr const char* kUiFragment = R"(
in vec2 vLocal;
in vec2 vUv;
flat in vec4 vColor;   // the rectangle's colour
flat in vec4 vShape;   // its width and height in pixels, its shape
flat in vec4 vRadial;  // radial fill: amount, origin, clockwise, 1 when cut
uniform sampler2D uTexture;
out vec4 fragColor;

float Cover(float d, float px) { return clamp(0.5 - d / px, 0.0, 1.0); }
#ifdef MD_PICTURES
float Box(vec2 p, vec2 b, float r) {
  vec2 q = abs(p) - b + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float Segment(vec2 p, vec2 a, vec2 b) {
  vec2 pa = p - a, ba = b - a;
  return length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0));
}
float Star5(vec2 p, float r, float rf) {
  const vec2 k1 = vec2(0.809016994375, -0.587785252292);
  const vec2 k2 = vec2(-k1.x, k1.y);
  p.x = abs(p.x);
  p -= 2.0 * max(dot(k1, p), 0.0) * k1;
  p -= 2.0 * max(dot(k2, p), 0.0) * k2;
  p.x = abs(p.x);
  p.y -= r;
  vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
  float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
  return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
float Triangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
  vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
  vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
  vec2 q0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
  vec2 q1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
  vec2 q2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
  float s = sign(e0.x * e2.y - e0.y * e2.x);
  vec2 d = min(min(vec2(dot(q0, q0), s * (v0.x * e0.y - v0.y * e0.x)),
                   vec2(dot(q1, q1), s * (v1.x * e1.y - v1.y * e1.x))),
               vec2(dot(q2, q2), s * (v2.x * e2.y - v2.y * e2.x)));
  return -sqrt(d.x) * sign(d.y);
}

// A picture's colour and coverage at p (-1..1 across the square it fills; px: one pixel there),
// shaded from the image's colour c.
vec4 Picture(int shape, vec2 p, float px, vec3 c) {
  vec3 dark = c * 0.62;
  vec3 light = mix(c, vec3(1.0), 0.5);
  if (shape == 2) {  // coin: rim, stamped ring and bar, a glint on the rim's upper left
    float r = length(p);
    vec3 col = mix(dark, c, Cover(r - 0.78, px));
    col = mix(col, dark, Cover(abs(r - 0.6) - 0.04, px));
    col = mix(col, dark, Cover(Box(p, vec2(0.12, 0.36), 0.1), px));
    col = mix(col, light, Cover(abs(r - 0.87) - 0.035, px) * clamp(p.y - p.x, 0.0, 1.0));
    return vec4(col, Cover(r - 0.95, px));
  }
  if (shape == 3) {  // star, centred on its height
    float d = Star5(p + vec2(0.0, 0.095), 1.0, 0.46);
    return vec4(mix(dark, c, Cover(d + 0.1, px)), Cover(d, px));
  }
  if (shape == 4) {  // padlock
    float body = Box(p - vec2(0.0, -0.32), vec2(0.72, 0.56), 0.14);
    vec2 q = p - vec2(0.0, 0.24);
    float shackle = q.y > 0.0 ? abs(length(q) - 0.42) - 0.11 : max(abs(abs(q.x) - 0.42) - 0.11, -q.y - 0.5);
    float keyhole = min(length(p - vec2(0.0, -0.22)) - 0.13, Box(p - vec2(0.0, -0.44), vec2(0.05, 0.2), 0.03));
    vec3 col = mix(mix(c, dark, 0.45), c, Cover(body, px));
    col = mix(col, dark * 0.5, Cover(keyhole, px));
    return vec4(col, Cover(min(body, shackle), px));
  }
  if (shape == 5) {  // pause
    return vec4(c, Cover(Box(vec2(abs(p.x) - 0.34, p.y), vec2(0.17, 0.66), 0.07), px));
  }
  if (shape == 6) {  // reset: a ring open at the upper right, its arrow head pointing into the gap
    const float a1 = 0.2;
    const float a2 = 1.45;
    vec2 n1 = vec2(-sin(a1), cos(a1));
    vec2 n2 = vec2(-sin(a2), cos(a2));
    float ring = max(abs(length(p) - 0.6) - 0.13, min(dot(p, n1), -dot(p, n2)));
    vec2 u = vec2(cos(a1), sin(a1));
    vec2 e = 0.6 * u;
    float head = Triangle(p, e + u * 0.34, e - u * 0.34, e + n1 * 0.42);
    return vec4(c, Cover(min(ring, head), px));
  }
  if (shape == 7) {  // rear-view mirror: frame, stalk, see-through glass with two glints
    float frame = abs(Box(p - vec2(0.0, -0.14), vec2(0.9, 0.46), 0.3)) - 0.09;
    float glass = Box(p - vec2(0.0, -0.14), vec2(0.85, 0.41), 0.25);
    float stalk = Box(p - vec2(0.0, 0.5), vec2(0.09, 0.2), 0.05);
    float glint = min(Segment(p, vec2(-0.5, -0.38), vec2(-0.2, 0.08)) - 0.06,
                      Segment(p, vec2(-0.24, -0.4), vec2(-0.06, -0.12)) - 0.045);
    float solid = Cover(min(min(frame, stalk), glint), px);
    return vec4(c, max(solid, 0.3 * Cover(glass, px)));
  }
  if (shape == 8) {  // arrow head pointing up, notched at its back, with a darker rim
    float head = max(Triangle(p, vec2(0.0, 0.95), vec2(-0.75, -0.8), vec2(0.75, -0.8)),
                     -Triangle(p, vec2(0.0, -0.35), vec2(-0.9, -0.95), vec2(0.9, -0.95)));
    return vec4(mix(dark, c, Cover(head + 0.12, px)), Cover(head, px));
  }
  return vec4(c, 1.0);
}

#endif

void main() {
  vec4 c = vColor;
  int shape = int(vShape.z + 0.5);
  if (shape == 1) {
    vec2 d = vLocal * 2.0 - 1.0;
    if (dot(d, d) > 1.0) discard;
  }
#ifdef MD_PICTURES
  if (shape >= 2) {
    float side = max(min(vShape.x, vShape.y), 1.0);
    vec4 picture = Picture(shape, (vLocal * 2.0 - 1.0) * vShape.xy / side, 2.0 / side, c.rgb);
    if (picture.a <= 0.0) discard;
    c = vec4(picture.rgb, c.a * picture.a);
  }
#endif
#ifdef MD_TEXT
  c.a *= texture(uTexture, vUv).a;
#endif
#ifdef MD_PICTURES
  if (vRadial.w > 0.5) {
    vec2 d = vLocal - 0.5;
    float angle = atan(d.y, d.x);
    float start = vRadial.y < 0.5 ? -1.5707963 : (vRadial.y < 1.5 ? 0.0 : (vRadial.y < 2.5 ? 1.5707963 : 3.1415927));
    float turn = vRadial.z > 0.5 ? start - angle : angle - start;
    if (fract(turn / 6.2831853) > vRadial.x) discard;
  }
#endif
  fragColor = c;
}
)";

// The UI's programs: plain rectangles and ellipses; texts; and pictures and radial fills.
enum class UiProgram { kPlain = 0, kText = 1, kPictures = 2 };
// Returns the source by value. UiRenderer::Create passes its c_str() straight to Build, and that
// pointer holds only until the end of the full expression.
inline std::string UiFragment(UiProgram program) {
  // kPlain defines nothing, so both optional parts drop out. A shape of 2 or more would then come
  // out as a full rectangle and a radial fill uncut, which is why UiRenderer::Quad sends both to
  // kPictures. The ellipse test lies outside the conditions and is in all three programs.
  const char* define = program == UiProgram::kText       ? "#define MD_TEXT\n"
                       : program == UiProgram::kPictures ? "#define MD_PICTURES\n"
                                                         : "";
  // The define has to stand before the body, as the preprocessor reads from the top. GLSL wants a
  // #version line ahead of everything but comments and blank space, so one would belong in front
  // of this result, not inside the body.
  return define + std::string(kUiFragment);
}

}  // namespace engine::desktop::shaders
