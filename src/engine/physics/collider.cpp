/*
 * Keeps colliders in step with the collision world. A collider that is present holds a slot there,
 * and its setters only mark that slot stale, so the shape is read later; without a slot it is
 * worked out on the spot. The owning body is likewise looked up on demand and remembered, until a
 * waking body or a new parent puts the answer in doubt. Ignored pairs are stored on both colliders
 * and change together.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collision_world.h"

namespace engine {

REGISTER_TYPE(Body, Component);
REGISTER_TYPE(Collider, Component);
REGISTER_TYPE(BoxCollider, Collider);
REGISTER_TYPE(SphereCollider, Collider);
REGISTER_TYPE(CapsuleCollider, Collider);

void Collider::Describe(Type<Collider>& type) {
  type.Fields<&Collider::isTrigger, &Collider::center>();
  type.Getters<&Collider::IsTrigger, &Collider::Center>();
  type.Setters<&Collider::SetIsTrigger, &Collider::SetCenter>();
}

Collider::Collider(Vec3 center) : center(center) { WatchPose(); }

void Collider::SetIsTrigger(bool value) {
  isTrigger = value;
  NoteChange();
}

void Collider::SetCenter(Vec3 value) {
  center = value;
  NoteChange();
}

void Body::OnWake() {
  // Inactive colliders are included, since they too may remember an answer from before this body
  // woke.
  for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>(Inactive::Include)) {
    collider->bodyIsKnown = false;
  }
}

// A remembered null counts as an answer while `hadBody` is false, so a collider without a body
// does not walk up the tree at each call. A null after a body was found means that it was
// destroyed, and the search runs again.
Ref<Body> Collider::AttachedBody() const {
  // A body that has been destroyed may have had another above it.
  if (!bodyIsKnown || (hadBody && !body)) {
    body = GetComponentInParent<Body>();
    hadBody = bool(body);
    bodyIsKnown = true;
  }
  return body;
}

SceneObject& Collider::Owner() const {
  const Ref<Body> attached = AttachedBody();
  return attached ? attached->Self() : Self();
}

void Collider::IgnoreCollision(Collider& other, bool ignore) {
  // Clearing the pair first keeps one entry on each side however often this is called, and drops
  // entries whose collider is gone.
  std::erase_if(ignored, [&](const Ref<Collider>& entry) { return !entry || entry == &other; });
  std::erase_if(other.ignored, [&](const Ref<Collider>& entry) { return !entry || entry == this; });
  // Triggers test again only what has changed.
  NoteChange();
  other.NoteChange();
  if (!ignore) return;
  ignored.push_back(other);
  other.ignored.push_back(this);
}

bool Collider::Ignores(const Collider& other) const {
  return std::ranges::any_of(ignored, [&](const Ref<Collider>& entry) { return entry.Get() == &other; });
}

void Collider::OnDeactivate() {
  // The list is emptied first because IgnoreCollision erases from it, which would upset a loop
  // still running over it.
  for (const Ref<Collider>& other : std::exchange(ignored, {})) {
    if (other) IgnoreCollision(*other, false);
  }
}

Volume Collider::CurrentVolume() const {
  return slot == kAbsent ? WorldVolume() : CollisionWorld::Instance().CurrentVolume(slot);
}

void Collider::NoteChange() {
  if (slot != kAbsent) CollisionWorld::Instance().MarkStale(slot);
}

void Collider::SetPresent(bool present) {
  if (present && slot == kAbsent) slot = CollisionWorld::Instance().Add(*this);
  if (!present && slot != kAbsent) CollisionWorld::Instance().Remove(std::exchange(slot, kAbsent));
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Fields<&BoxCollider::size>();
  type.Getters<&BoxCollider::Size>();
  type.Setters<&BoxCollider::SetSize>();
}

void BoxCollider::SetSize(Vec3 value) {
  size = value;
  NoteChange();
}

Volume BoxCollider::WorldVolume() const {
  return Volume::Box(WorldCenter(), size * Self().WorldScale() / 2.0f, Self().Rotation());
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Fields<&SphereCollider::radius>();
  type.Getters<&SphereCollider::Radius>();
  type.Setters<&SphereCollider::SetRadius>();
}

void SphereCollider::SetRadius(float value) {
  radius = value;
  NoteChange();
}

Volume SphereCollider::WorldVolume() const {
  const Vec3 scale = glm::abs(Self().WorldScale());
  // A mirrored scale still gives a positive radius: 0.5 at a scale of (1, -3, 2) becomes 1.5.
  return Volume::Sphere(WorldCenter(), radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Fields<&CapsuleCollider::radius, &CapsuleCollider::height>();
  type.Getters<&CapsuleCollider::Radius, &CapsuleCollider::Height>();
  type.Setters<&CapsuleCollider::SetRadius, &CapsuleCollider::SetHeight>();
}

void CapsuleCollider::SetRadius(float value) {
  radius = value;
  NoteChange();
}

void CapsuleCollider::SetHeight(float value) {
  height = value;
  NoteChange();
}

Volume CapsuleCollider::TurnedVolume(Quat rotation) const {
  const Vec3 scale = glm::abs(Self().WorldScale());
  // Only the sideways scales widen it: radius 0.5 and height 2 at a scale of (2, 3, 1) become 1
  // and 6.
  return Volume::Capsule(WorldCenter(), radius * std::max(scale.x, scale.z), height * scale.y, rotation);
}

}  // namespace engine
