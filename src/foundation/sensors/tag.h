#pragma once

#include <string>
#include <vector>

#include "foundation/namespaces.h"

namespace engine {
class Collider;
}

/// The tags that scene objects carry.
namespace foundation::Tag {

inline constexpr char Player[] = "Player";
inline constexpr char Enemy[] = "Enemy";
inline constexpr char Environment[] = "Environment";
inline constexpr char Block[] = "Block";
inline constexpr char Ground[] = "Ground";
/// A gameplay element, such as a barrel or a chest.
inline constexpr char GPE[] = "GPE";
inline constexpr char Wall[] = "Wall";
inline constexpr char Robot[] = "Robot";

/// Whether the collider's own object carries one of the tags.
bool CheckTag(const Collider& other, const std::vector<std::string>& targetTags);

}  // namespace foundation::Tag
