#pragma once
// Position, rotation and scale of a scene object, local to its parent. World values are derived
// from the parent chain on each read, so moving a parent moves its children at once.
#include <string>

#include "engine/core/block_pool.hpp"
#include "engine/core/math.hpp"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { block_pool::Free(block, size); }

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;
  // Re-parents the object (nullptr: to its scene's root). With worldPositionStays the object keeps
  // its world pose; otherwise it keeps its local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform& GetChild(int index) const;
  // A direct child by name, or a path of names separated by '/'; nullptr when there is none.
  Transform* Find(const std::string& path) const;
  // Moves the object to the end of its parent's children, so UI draws it over its siblings.
  // A root object keeps its place.
  void SetAsLastSibling();

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) { localRotation_ = glm::normalize(q); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) { localScale_ = s; }
  Vector3 localEulerAngles() const { return QuaternionToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vector3& e) { localRotation_ = EulerToQuaternion(e); }

  Vector3 position() const;
  void SetPosition(const Vector3& worldPosition);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& worldRotation);
  Vector3 eulerAngles() const { return QuaternionToEuler(rotation()); }
  void SetEulerAngles(const Vector3& e) { SetRotation(EulerToQuaternion(e)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vector3 forward() const { return rotation() * vec3::forward; }
  Vector3 right() const { return rotation() * vec3::right; }
  Vector3 up() const { return rotation() * vec3::up; }

  Vector3 TransformDirection(const Vector3& localDirection) const { return rotation() * localDirection; }
  Vector3 InverseTransformDirection(const Vector3& worldDirection) const;
  Vector3 TransformPoint(const Vector3& localPoint) const;
  Vector3 InverseTransformPoint(const Vector3& worldPoint) const;

  void Translate(const Vector3& delta, bool inWorldSpace = false);
  // Turns by Euler degrees about the object's own axes (or the world's).
  void Rotate(const Vector3& eulerDegrees, bool inWorldSpace = false);
  void LookAt(const Vector3& worldTarget, const Vector3& worldUp = vec3::up);
  void LookAt(const Transform& target, const Vector3& worldUp = vec3::up) { LookAt(target.position(), worldUp); }

  // Local-to-world matrix including scale.
  glm::mat4 localToWorldMatrix() const;

 private:
  GameObject* owner_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
