// Enemies of the level's own list, brought into the room where the hero stands, so that one kind can be watched.

#include "command.h"
#include "enemies/body/run_links.h"
#include "player/player_controller.h"

namespace playtest {
namespace {

void Summon(Playtest& playtest, const Arguments& arguments) {
  const auto hero = player::PlayerController::Existing();
  if (!hero) throw Failure("there is no hero");
  const Vec3 place = hero->TargetPosition() + Vec3(arguments.Number(1, 0), 0, arguments.Number(2, 5));
  if (!enemies::SummonEnemy(arguments[0], place, hero->TargetPosition() - place)) {
    throw Failure("the level has no such enemy, or the hero is in no room");
  }
  playtest.Settle();
}

const Commands kCommands{
    {"enemy KIND [X Z]",
     "bring an enemy of the level's list into the hero's room, 5 m north of the hero or at that offset", Summon},
};

}  // namespace
}  // namespace playtest
