/*
 * Bakes the figure's pose into a ghost each time the target has moved far enough, then tints the
 * ghost by age until it is hidden. The ghosts form a ring that `nextShadow` walks; `isAlive` marks
 * one that shows, `emit` one that is used up. With `loop` a ghost is freed when it expires,
 * otherwise by the next Emit that switches emission on.
 */
#include "presentation/trails/vertex_particle.h"

#include "engine/render/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "presentation/figures/bone_data.h"

namespace presentation {

REGISTER_TYPE(VertexParticle, Component);

void VertexParticle::Describe(Type<VertexParticle>& type) {
  using T = VertexParticle;
  type.Fields<&T::skinnedMesh, &T::boneData, &T::rootNode, &T::ghostTemplate, &T::emitDistance, &T::shadowLifeTime,
              &T::emit, &T::target, &T::maxEmitCount, &T::positionOffset, &T::localRotation, &T::alphaCurve,
              &T::startColor, &T::endColor, &T::loop>();
  type.Methods<&T::Emit>();
}

void VertexParticle::Emit(bool flag, bool back) {
  emit = flag;
  backMove = back;
  if (!flag) return;
  // Distance counts from here, so ground covered while emission was off leaves no ghost.
  lastPosition = target->Position();
  if (loop) return;
  // `isAlive` stays, so ghosts still out keep fading until their turn comes again.
  for (GhostShadow& ghost : shadows) ghost.emit = false;
}

void VertexParticle::OnWake() {
  if (!skinnedMesh) skinnedMesh = GetComponentInParent<SkinnedMeshRenderer>();
  // Needs `skinnedMesh`, so it comes second.
  if (!target) target = skinnedMesh->Self();
}

void VertexParticle::OnStart() {
  lastPosition = target->Position();
  if (boneData) boneData->Apply(rootNode);
  for (int made = 0; made < maxEmitCount; ++made) {
    const Ref<SceneObject> instance = Instantiate(ghostTemplate, Self());
    instance->SetActive(false);
    shadows.push_back({instance->GetComponent<MeshRenderer>()});
    // Each ghost needs its own mesh, since a pose is baked into it.
    shadows.back().renderer->SetMesh(std::make_shared<Mesh>());
  }
}

void VertexParticle::OnLateFrame() {
  for (GhostShadow& ghost : shadows) {
    if (ghost.isAlive) Age(ghost);
  }
  if (IsGhostDue()) EmitGhost();
}

void VertexParticle::Age(GhostShadow& ghost) const {
  if (ghost.lifeTime < 0) {
    ghost.isAlive = false;
    ghost.renderer->Self().SetActive(false);
    if (loop) ghost.emit = false;
  } else {
    ghost.lifeTime -= Time::Delta();
    Show(ghost);
  }
}

bool VertexParticle::IsGhostDue() const {
  // Checking the next ghost is enough, as they are taken in turn: with five and no `loop`, a sixth
  // finds the first still used.
  return emit && !shadows.empty() && !shadows[nextShadow].emit &&
         glm::distance(target->Position(), lastPosition) >= emitDistance;
}

void VertexParticle::EmitGhost() {
  GhostShadow& ghost = shadows[nextShadow];
  nextShadow = (nextShadow + 1) % shadows.size();
  lastPosition = target->Position();

  ghost.isAlive = ghost.emit = true;
  ghost.lifeTime = shadowLifeTime;
  // Moving backward mirrors the offset along z: 0.5 becomes -0.5.
  ghost.position = target->TransformPoint(positionOffset * Vec3(1, 1, backMove ? -1 : 1));
  ghost.rotation = backMove ? target->Rotation() : target->Rotation() * localRotation;
  skinnedMesh->BakePose(*ghost.renderer->GetMesh());
  // Cancels this object's scale, which the ghost inherits: a target at 2 under a parent at 4 gets
  // 0.5.
  ghost.renderer->Self().SetLocalScale(target->WorldScale() / Self().WorldScale());
  ghost.renderer->Self().SetActive(true);
  Show(ghost);
}

// The pose is written every frame, since this component usually travels with the figure and its ghosts must not.
void VertexParticle::Show(const GhostShadow& ghost) const {
  ghost.renderer->Self().SetPosition(ghost.position);
  ghost.renderer->Self().SetRotation(ghost.rotation);
  // The ends are reversed, so age runs from 0 to 1 as the time left runs out: 0.07 of 0.35 seconds
  // gives 0.8.
  const float age = InverseLerp(shadowLifeTime, 0, ghost.lifeTime);
  ghost.renderer->SetTint(Lerp(startColor, endColor, alphaCurve.Evaluate(age)));
}

}  // namespace presentation
