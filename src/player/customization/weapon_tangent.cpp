/*
 * Takes the hand's offset from the shoulder each frame, so movement shared by both cancels out.
 */
#include "player/customization/weapon_tangent.h"

namespace player {

REGISTER_TYPE(WeaponTangent, Component);

void WeaponTangent::OnFrame() {
  if (!anchorPoint || !shoulderPoint) return;
  const Vec3 arm = anchorPoint->Position() - shoulderPoint->Position();
  currentTangent = arm - std::exchange(previousPosition, arm);
}

}  // namespace player
