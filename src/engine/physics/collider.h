#pragma once

#include <vector>

#include "engine/physics/volume.h"
#include "engine/scene/component.h"

namespace engine {

/// Marks its object as the owner of the colliders on and below it. It has no dynamics.
class Body : public Component {
  /// The colliders below may have been given to a body farther up, or to none.
  void OnWake() override;
};

/// A volume that follows its object: solid, or a trigger that reports what overlaps it.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  bool IsTrigger() const { return isTrigger; }
  void SetIsTrigger(bool value);
  Vec3 Center() const { return center; }
  void SetCenter(Vec3 value);

  virtual Volume WorldVolume() const = 0;
  Bounds WorldBounds() const { return WorldVolume().WorldBounds(); }
  Vec3 ClosestPointOnBounds(Vec3 point) const { return WorldBounds().ClosestPoint(point); }

  /// The nearest body on or above its object, if there is one.
  Ref<Body> AttachedBody() const;
  /// The attached body's object, or else its own: where the receiver of a hit is looked for.
  SceneObject& Owner() const;

  /// Lets the two pass through each other unreported, until the object of either is deactivated.
  void IgnoreCollision(Collider& other, bool ignore = true);
  bool Ignores(const Collider& other) const;

 protected:
  explicit Collider(Vec3 center = {});

  Vec3 WorldCenter() const { return Self().TransformPoint(center); }
  /// The world volume, as the collision world keeps it while the collider is switched on: read again only after a
  /// change.
  Volume CurrentVolume() const;
  /// The volume is read again before it is next needed.
  void NoteChange();
  /// Joins or leaves the collision world.
  void SetPresent(bool present);

 private:
  static constexpr int kAbsent = -1;

  void OnEnable() override { SetPresent(true); }
  void OnDisable() override { SetPresent(false); }
  void OnDeactivate() override;
  void OnParentChanged() override { bodyIsKnown = false; }
  void OnPoseChanged() override { NoteChange(); }
  void OnLayerChanged() override { NoteChange(); }

  friend class Body;

  bool isTrigger = false;
  Vec3 center{};
  int slot = kAbsent;
  /// Triggers ask for the owner at every report, and finding it walks up the tree; it changes only when a parent or a
  /// body comes or goes.
  mutable Ref<Body> body;
  mutable bool bodyIsKnown = false;
  mutable bool hadBody = false;
  std::vector<Ref<Collider>> ignored;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec3 Size() const { return size; }
  void SetSize(Vec3 value);
  Volume WorldVolume() const override;

 private:
  Vec3 size{1};
};

/// Grows with the largest of its object's scales.
class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);

  float Radius() const { return radius; }
  void SetRadius(float value);
  Volume WorldVolume() const override;

 private:
  float radius = 0.5f;
};

/// Lies along its object's up axis. The height includes both caps.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);
  CapsuleCollider() = default;

  float Radius() const { return radius; }
  void SetRadius(float value);
  float Height() const { return height; }
  void SetHeight(float value);
  Volume WorldVolume() const override { return TurnedVolume(Self().Rotation()); }

 protected:
  CapsuleCollider(float radius, float height) : Collider(kUp * (height / 2)), radius(radius), height(height) {}

  Volume TurnedVolume(Quat rotation) const;

 private:
  float radius = 0.5f;
  float height = 2;
};

}  // namespace engine
