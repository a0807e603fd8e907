/*
 * Instantiates the tools' template and keeps the object across scene loads; each call makes
 * another one.
 */
#include "shell/debug/debug_tools.h"

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "foundation/namespaces.h"

namespace shell {

void OpenDebugTools() {
  const Ref<SceneObject> tools = Instantiate(Templates::Load("Debug/Tools/Game"));
  Scenes::KeepAcrossLoads(*tools);
}

}  // namespace shell
