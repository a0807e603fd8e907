/*
 * When a filler starts, it searches its parent's children and walls up the doorways less than 1.5
 * from it; with none in reach, nothing happens.
 */
#include "engine/assets/room/doorway.h"

namespace engine {
namespace {

constexpr float kReach = 1.5f;

}  // namespace

REGISTER_TYPE(Doorway, Component);
REGISTER_TYPE(DoorwayFiller, Component);

void Doorway::Describe(Type<Doorway>& type) { type.Fields<&Doorway::filling>(); }

void DoorwayFiller::OnStart() {
  for (const Ref<Doorway>& doorway : Self().Parent()->GetComponentsInChildren<Doorway>()) {
    if (glm::distance(doorway->Self().Position(), Self().Position()) < kReach) doorway->WallUp();
  }
}

}  // namespace engine
