#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/nav_route.h"
#include "engine/scene/component.h"

namespace engine {

/// Walks a position of its own over the mesh, around obstacles and other agents, after each frame's callbacks. It
/// starts from its object's position whenever it is switched on, or as soon as there is a mesh.
class NavAgent : public Component {
 public:
  static void Describe(Type<NavAgent>& type);

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  void SetAcceleration(float value) { acceleration = value; }
  float StoppingDistance() const { return stoppingDistance; }
  void SetStoppingDistance(float value) { stoppingDistance = value; }
  /// Whether it slows down ahead of its destination, rather than after reaching it.
  void SetAutoBraking(bool value) { autoBraking = value; }
  void SetMovesObject(bool value) { movesObject = value; }
  void SetTurnsObject(bool value) { turnsObject = value; }

  /// False while it is off.
  bool IsOnMesh() const { return route != nullptr; }
  /// Cheap enough for every frame. The path is there on return, if the mesh is. Does nothing while it is off.
  void SetDestination(Vec3 value);
  void ResetPath();
  /// It has a destination, and waits for a mesh.
  bool PathPending() const { return destination && !route; }
  /// Along the path; infinite without one.
  float RemainingDistance() const;

  Vec3 SimulatedPosition() const { return position; }
  /// Goes to the nearest place on the mesh.
  void SetSimulatedPosition(Vec3 value);
  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 value) { velocity = Flat(value); }

  /// The link being crossed, with `start` on this side. Unless `crossesLinks` is set the agent waits there for its
  /// owner to complete the crossing.
  const std::optional<OffMeshLink>& CurrentLink() const { return link; }
  void CompleteLink();

  NavDisc Disc() const { return {Flat(position), velocity, radius}; }

 private:
  friend class NavWorld;

  void OnEnable() override;
  void OnDisable() override;

  void Attach();
  void Advance(float seconds);
  void Walk(float seconds);
  void CrossLink(float seconds);
  Vec3 WantedVelocity(float seconds) const;
  void PlaceObject(float seconds);

  float radius = 0.5f;
  float speed = 3.5f;
  float acceleration = 8;
  /// Degrees a second.
  float turnSpeed = 540;
  float stoppingDistance = 0;
  bool autoBraking = true;
  bool movesObject = true;
  bool turnsObject = true;
  bool crossesLinks = true;

  Vec3 position{};
  Vec3 velocity{};
  std::optional<Vec3> destination;
  std::optional<OffMeshLink> link;
  std::unique_ptr<NavRoute> route;
};

/// A disc at its object that agents steer around. Its colliders stay out of the bake, unless it carves: then it stands
/// still, its solids are cut out of the mesh, and the mesh is baked again whenever it comes or goes.
class NavObstacle : public Component {
 public:
  static void Describe(Type<NavObstacle>& type);

  NavDisc Disc() const { return {.position = Flat(Self().Position()), .radius = radius}; }
  bool Carves() const { return carve; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  float radius = 0.5f;
  bool carve = false;
};

}  // namespace engine
