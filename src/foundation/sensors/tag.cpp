/*
 * Compares tags as whole, case-sensitive texts; an empty list matches no collider.
 */
#include "foundation/sensors/tag.h"

#include "engine/physics/collider.h"

namespace foundation {

bool Tag::CheckTag(const Collider& other, const std::vector<std::string>& targetTags) {
  return std::ranges::find(targetTags, other.Self().Tag()) != targetTags.end();
}

}  // namespace foundation
