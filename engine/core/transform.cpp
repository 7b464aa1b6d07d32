/*
 * Stores only local values and computes world ones by recursing up the parent chain, so a read
 * costs more the deeper the object sits. World setters go the other way: they convert through the
 * parent's inverse and store the local result.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.hpp"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // The world pose is read before Reparent, after which the same local values would give another
  // pose. Scale is not carried over: localScale_ stays as it is, so the world size can change.
  const Vector3 p = position();
  const Quaternion q = rotation();
  owner_->Reparent(newParent ? &newParent->gameObject() : nullptr);
  if (worldPositionStays) {
    SetPosition(p);
    SetRotation(q);
  }
}

void Transform::SetAsLastSibling() {
  GameObject* parent = owner_->parent_;
  if (!parent) return;
  auto& siblings = parent->children_;
  parent->CompactChildren();
  const std::size_t from = owner_->slot_;
  if (from >= siblings.size() || siblings[from].get() != owner_) return;
  // Moves one child to the end and keeps the order of the rest: from 1, A B C D becomes A C D B.
  // Only slots from there on change, so only those are renumbered.
  std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(from),
              siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1, siblings.end());
  for (std::size_t i = from; i < siblings.size(); ++i) siblings[i]->slot_ = i;
}

int Transform::childCount() const { return static_cast<int>(owner_->children().size()); }

Transform& Transform::GetChild(int index) const {
  // at() throws for an index out of range, and for a negative one too, as the cast makes it huge.
  return owner_->children().at(static_cast<std::size_t>(index))->transform;
}

Transform* Transform::Find(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (const auto& child : owner_->children()) {
    if (child->name != head) continue;
    if (slash == std::string::npos) return &child->transform;
    // Siblings may share a name, so a failed search below one goes on with the next: for "a/b",
    // each child "a" is tried until one has a "b".
    if (Transform* found = child->transform.Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

glm::mat4 Transform::localToWorldMatrix() const {
  // Read from right to left: scale first, then rotation, then translation. Another order would let
  // the scale or rotation affect the object's own offset.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  const Transform* p = parent();
  return p ? p->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& worldPosition) {
  const Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& worldRotation) {
  const Transform* p = parent();
  // World rotation is parent × local, so the parent's inverse goes on the left: under a parent
  // turned 90° about y, a world turn of 120° about y is stored as 30°. Normalizing keeps rounding
  // from building up.
  localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * worldRotation : worldRotation);
}

Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  // Multiplied per axis without regard to rotation: 2 over 3 gives 6 on that axis.
  return p ? p->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::InverseTransformDirection(const Vector3& worldDirection) const {
  return glm::inverse(rotation()) * worldDirection;
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
  return Vector3(localToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
  return Vector3(glm::inverse(localToWorldMatrix()) * glm::vec4(worldPoint, 1.0f));
}

void Transform::Translate(const Vector3& delta, bool inWorldSpace) {
  // A local delta is rotated but not scaled, so the object moves by the delta's full length even
  // under a scaled parent.
  SetPosition(position() + (inWorldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool inWorldSpace) {
  const Quaternion turn = EulerToQuaternion(eulerDegrees);
  // Multiplying on the left turns about the world's axes, on the right about the object's own.
  if (inWorldSpace) {
    SetRotation(turn * rotation());
  } else {
    SetLocalRotation(localRotation_ * turn);
  }
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
  const Vector3 direction = worldTarget - position();
  // A target at the object's own position gives no direction, so the rotation is kept.
  if (glm::length(direction) < 1e-6f) return;
  SetRotation(LookRotation(direction, worldUp));
}

}  // namespace engine
