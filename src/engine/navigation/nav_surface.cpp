#include "engine/navigation/nav_surface.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

bool IsScenery(const Collider& collider) {
  if (!collider.Enabled() || collider.IsTrigger() || collider.GetComponentInParent<NavExclusion>()) return false;
  if (const Ref<NavObstacle> obstacle = collider.GetComponentInParent<NavObstacle>()) {
    return obstacle->Carves() && obstacle->Enabled();
  }
  return !collider.GetComponentInParent<CharacterController>() && !collider.GetComponentInParent<NavAgent>();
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
  std::vector<Volume> solids;
  for (const Ref<Collider>& collider : Scenes::FindComponents<Collider>()) {
    if (layers.Contains(collider->Self().Layer()) && IsScenery(*collider)) solids.push_back(collider->WorldVolume());
  }
  std::vector<OffMeshLink> links;
  for (const Ref<NavLink>& link : Scenes::FindComponents<NavLink>()) {
    if (link->Enabled()) links.push_back(link->WorldEnds());
  }
  mesh = std::make_shared<NavMesh>(solids, links, agentRadius, agentHeight, mesh.get());
  NavWorld::Instance().SetSurface(*this);
}

void NavLink::Describe(Type<NavLink>& type) { type.Fields<&NavLink::start, &NavLink::end>(); }

}  // namespace engine
