#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "foundation/namespaces.h"

namespace check {

using namespace foundation;

/// Whether the content checked is the one that the baked bundles beside the program were made from.
bool ChecksShippedContent();

/// One more thing for wyrmvale-check to go through, declared as a static in a file of its own. It reports each fault
/// with Log::Error.
struct Check {
  /// Runs once.
  explicit Check(void (*run)());
  /// Runs for the root of each template and each scene, none of which has woken. Its errors are given the file's name.
  explicit Check(void (*runOnTree)(SceneObject& root, const std::string& file));
};

}  // namespace check
