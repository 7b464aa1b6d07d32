#pragma once
// Vector types and the few helpers the game uses. Axes: +x right, +y up, +z forward; Euler angles
// are degrees, applied z, then x, then y (yaw last), so (0, 90, 0) turns forward into right.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

namespace vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 right{1, 0, 0};
}  // namespace vec3

Quaternion QuaternionIdentity();
Quaternion EulerToQuaternion(const Vector3& eulerDegrees);
// Angles in [0, 360).
Vector3 QuaternionToEuler(const Quaternion& q);
// The rotation that turns +z into `forward` with +y as close to `up` as it can.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = vec3::up);
float Distance(const Vector3& a, const Vector3& b);
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
// Signed angle in degrees from `from` to `to` around `axis`, in [-180, 180].
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
// The smallest difference between two angles in degrees, in [-180, 180].
float DeltaAngle(float current, float target);

}  // namespace engine
