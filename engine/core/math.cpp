/*
 * Rotation, stepping and angle helpers on top of glm. Angles are in degrees at the interface and
 * in radians only inside. Inputs without a usable direction get a fixed result instead of a
 * division by zero, and cosines and sines are clamped before acos and asin, since rounding just
 * past 1 would give NaN.
 */
#include "engine/core/math.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Quaternion QuaternionIdentity() { return Quaternion(1, 0, 0, 0); }

Quaternion EulerToQuaternion(const Vector3& e) {
  const Vector3 r = glm::radians(e);
  // The rightmost factor acts first, which gives the order z, x, y.
  return glm::angleAxis(r.y, vec3::up) * glm::angleAxis(r.x, vec3::right) * glm::angleAxis(r.z, vec3::forward);
}

namespace {
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  // Adding 360 to a tiny negative angle can round to 360 itself; this keeps the result below 360.
  // Elsewhere -90 becomes 270.
  if (d >= 360.0f - 1e-4f) d = 0.0f;
  return d;
}
}  // namespace

Vector3 QuaternionToEuler(const Quaternion& q) {
  // M = Ry * Rx * Rz; glm matrices are column-major: m[col][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Named by row and column: m12 is -sin x, while the other four are cos x times a sine or cosine
  // of y or z, so each atan2 cancels cos x.
  const float m12 = m[2][1], m02 = m[2][0], m22 = m[2][2], m10 = m[0][1], m11 = m[1][1];
  const float sx = std::clamp(-m12, -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m02, m22);
    z = std::atan2(m10, m11);
  } else {  // gimbal lock: put the whole turn into yaw
    // Near x = 90 or -90, cos x vanishes and only a combination of y and z is left: (90, 50, 20)
    // comes back as (90, 30, 0), the same rotation.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const float len = glm::length(forward);
  if (len < 1e-6f) return QuaternionIdentity();
  const Vector3 f = forward / len;
  Vector3 r = glm::cross(up, f);
  // When up is parallel to forward the cross product vanishes, so another axis not parallel to
  // forward stands in.
  if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? vec3::up : vec3::forward, f);
  r = glm::normalize(r);
  // Recomputed because the given up need not be perpendicular to forward; the columns must be
  // orthonormal to form a rotation.
  const Vector3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

float MoveTowards(float current, float target, float maxDelta) {
  // Returns the target itself, so repeated steps never overshoot: 2 towards 10 by 3 gives 5, 8,
  // 10.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  const Vector3 d = target - current;
  const float len = glm::length(d);
  if (len <= maxDelta || len < 1e-9f) return target;
  return current + d / len * maxDelta;
}

float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  const float lf = glm::length(from), lt = glm::length(to);
  if (lf < 1e-9f || lt < 1e-9f) return 0.0f;
  const Vector3 a = from / lf, b = to / lt;
  const float unsignedAngle = glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
  // Only the sign of the dot product counts, not the axis length. Forward to right around up gives
  // +90; opposite vectors give +180.
  return glm::dot(axis, glm::cross(a, b)) < 0 ? -unsignedAngle : unsignedAngle;
}

float DeltaAngle(float current, float target) {
  // The remainder lies within 360 either way, so one correction is enough: from 350 to 10, -340
  // becomes 20.
  float d = std::fmod(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

}  // namespace engine
