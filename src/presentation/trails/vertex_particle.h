#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Mesh;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace presentation {

class BoneData;

/// Leaves fading afterimages of a figure along its way, from a fixed set of ghosts that are used in turn.
class VertexParticle : public Component {
 public:
  static void Describe(Type<VertexParticle>& type);

  /// Ghosts that are out fade as usual when `flag` is false. `back` is for a figure that moves backward.
  void Emit(bool flag, bool back);

  /// The mesh's object when left out.
  Ref<SceneObject> target;

 private:
  struct GhostShadow {
    Ref<MeshRenderer> renderer;
    Vec3 position{};
    Quat rotation = kNoRotation;
    float lifeTime = 0;
    bool isAlive = false;
    /// It has been used, and may not be used again yet.
    bool emit = false;
  };

  void OnWake() override;
  void OnStart() override;
  void OnLateFrame() override;
  void Age(GhostShadow& ghost) const;
  bool IsGhostDue() const;
  void EmitGhost();
  void Show(const GhostShadow& ghost) const;

  /// The nearest one above when left out.
  Ref<SkinnedMeshRenderer> skinnedMesh;
  /// For a mesh that is not yet bound to the skeleton at `rootNode`.
  Ref<BoneData> boneData;
  Ref<SceneObject> rootNode;
  Ref<SceneObject> ghostTemplate;
  float emitDistance = 0.7f;
  float shadowLifeTime = 0.35f;
  bool emit = false;
  int maxEmitCount = 5;
  Vec3 positionOffset{};
  Quat localRotation = kNoRotation;
  Curve alphaCurve = Curve::Linear();
  Color startColor;
  Color endColor = kClear;
  /// Otherwise one move leaves at most `maxEmitCount` ghosts.
  bool loop = false;

  Vec3 lastPosition{};
  std::vector<GhostShadow> shadows;
  size_t nextShadow = 0;
  bool backMove = false;
};

}  // namespace presentation
