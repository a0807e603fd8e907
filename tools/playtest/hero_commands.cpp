// What befalls the hero, for scripts that test its consequences.

#include "command.h"
#include "player/player_controller.h"

namespace playtest {
namespace {

void Die(Playtest& playtest, const Arguments&) {
  const Ref<player::PlayerController> hero = player::PlayerController::Existing();
  if (!hero) throw Failure("there is no hero");
  hero->SetHP(0);
  playtest.Step();
}

const Commands kCommands{
    {"die", "the hero loses all its health", Die},
};

}  // namespace
}  // namespace playtest
