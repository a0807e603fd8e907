/*
 * Collects the scene's solid colliders as volumes and bakes them into a mesh, either at once in
 * `Bake` or on a worker through `StepRebake`. `Bake` stores the scenery and links that later
 * rebakes use again with fresh obstacles, and registers the surface with `NavWorld`, whose steps
 * then drive the rebakes. The scene is read only on the calling thread; the worker gets copies and
 * shared data that stays constant.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

bool IsSolid(const Collider& collider) {
  return collider.Enabled() && !collider.IsTrigger() && !collider.GetComponentInParent<NavExclusion>();
}

/// Obstacles are left to `CarvingSolids`, which finds them without a walk over the scene.
bool IsScenery(const Collider& collider) {
  return IsSolid(collider) && !collider.GetComponentInParent<NavObstacle>() &&
         !collider.GetComponentInParent<CharacterController>() && !collider.GetComponentInParent<NavAgent>();
}

std::shared_ptr<const NavMesh> BakeMesh(const std::vector<Volume>& scenery, std::vector<Volume> obstacles,
                                        std::span<const OffMeshLink> links, float agentRadius, float agentHeight,
                                        const NavMesh* previous) {
  // The scenery is copied, because later rebakes share the same list.
  obstacles.insert(obstacles.begin(), scenery.begin(), scenery.end());
  return std::make_shared<NavMesh>(obstacles, links, agentRadius, agentHeight, previous);
}

}  // namespace

REGISTER_TYPE(NavSurface, Component);
REGISTER_TYPE(NavExclusion, Component);
REGISTER_TYPE(NavLink, Component);

void NavSurface::Describe(Type<NavSurface>& type) {
  type.Fields<&NavSurface::layers, &NavSurface::agentRadius, &NavSurface::agentHeight, &NavSurface::bakeAtStart>();
}

void NavSurface::OnStart() {
  if (bakeAtStart) Bake();
}

void NavSurface::Bake() {
  // The worker's mesh would hold the old scenery, so it is waited for and thrown away. The wish
  // for another rebake goes too, since this bake reads the obstacles as they are now.
  if (rebake.valid()) rebake.wait();
  rebake = {};
  rebakeWanted = false;
  auto solids = std::make_shared<std::vector<Volume>>();
  for (const Ref<Collider>& collider : Scenes::FindComponents<Collider>()) {
    if (layers.Contains(collider->Self().Layer()) && IsScenery(*collider)) solids->push_back(collider->WorldVolume());
  }
  // Puts a new list in place rather than changing the old one.
  scenery = std::move(solids);
  links.clear();
  for (const Ref<NavLink>& link : Scenes::FindComponents<NavLink>()) {
    if (link->Enabled()) links.push_back(link->WorldEnds());
  }
  mesh = BakeMesh(*scenery, CarvingSolids(), links, agentRadius, agentHeight, mesh.get());
  NavWorld::Instance().SetSurface(*this);
}

void NavSurface::StepRebake(bool obstaclesChanged) {
  rebakeWanted = rebakeWanted || obstaclesChanged;
  if (rebake.valid()) {
    // A rebake begun at step 0 sets the count to 4; steps 1 to 3 return here, and step 4 takes the
    // mesh over. Changes in between merge into one further rebake, which begins at step 4 from the
    // new mesh.
    if (--rebakeFramesLeft > 0) return;
    // Waits only where the worker is slower than the frames were.
    mesh = rebake.get();
  }
  if (std::exchange(rebakeWanted, false)) BeginRebake();
}

void NavSurface::BeginRebake() {
  // The worker shares nothing that the scene changes: the scenery and the old mesh's squares stay as they are.
  rebake =
      std::async(std::launch::async, [scenery = scenery, obstacles = CarvingSolids(), links = links,
                                      agentRadius = agentRadius, agentHeight = agentHeight, previous = mesh]() mutable {
        return BakeMesh(*scenery, std::move(obstacles), links, agentRadius, agentHeight, previous.get());
      });
  rebakeFramesLeft = kRebakeFrames;
}

std::vector<Volume> NavSurface::CarvingSolids() const {
  std::vector<Volume> solids;
  for (const Ref<NavObstacle>& obstacle : NavWorld::Instance().Obstacles()) {
    // The list can hold references whose obstacle is gone.
    if (!obstacle || !obstacle->Carves()) continue;
    for (const Ref<Collider>& collider : obstacle->GetComponentsInChildren<Collider>()) {
      // A collider below an obstacle of its own belongs to that one.
      const bool own = collider->GetComponentInParent<NavObstacle>() == obstacle;
      if (own && layers.Contains(collider->Self().Layer()) && IsSolid(*collider)) {
        solids.push_back(collider->WorldVolume());
      }
    }
  }
  return solids;
}

// Both ends are relative to the object and turned into world places in `NavSurface::Bake`, so a
// link that moves later keeps its old ends through rebakes.
void NavLink::Describe(Type<NavLink>& type) { type.Fields<&NavLink::start, &NavLink::end>(); }

}  // namespace engine
