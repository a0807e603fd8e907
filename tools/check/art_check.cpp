#include "check.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/content.h"
#include "engine/assets/mesh_loader.h"
#include "engine/render/mesh.h"

namespace check {
namespace {

/// Loading reports the faults, also in files that no template uses yet.
void LoadArt() {
  for (const std::string& path : Content::List("models")) Assets::Load<Mesh>(path);
  for (const std::string& path : Content::List("rooms")) Assets::Load<Mesh>(RoomMeshPath(path));
  for (const std::string& path : Content::List("clips")) Assets::Load<ClipSet>(path);
  for (const std::string& path : Content::List("animators")) Assets::Load<AnimatorController>(path);
}

const Check kArt(LoadArt);

}  // namespace
}  // namespace check
