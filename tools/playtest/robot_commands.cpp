// Companions, brought to the hero as a following character of the floor would bring one.

#include "command.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "enemies/robots/intelligent_robot.h"
#include "engine/scene/templates.h"
#include "player/player_controller.h"

namespace playtest {
namespace {

void Befriend(Playtest& playtest, const Arguments& arguments) {
  const auto run = dungeon::DungeonRoomManager::Existing();
  const auto hero = player::PlayerController::Existing();
  if (!run || !hero) throw Failure("there is no run");
  // An unknown name and an item that is no robot fail alike, and both before anything is
  // instantiated, so a failed command leaves the scene as it was.
  const Ref<SceneObject> robotTemplate = run->GetNpcItem(arguments[0]);
  if (!robotTemplate || !robotTemplate->GetComponent<enemies::IntelligentRobot>()) {
    throw Failure("the level has no such companion");
  }
  const Ref<SceneObject> body = Instantiate(robotTemplate, hero->TargetPosition(), hero->Self().Rotation());
  const auto robot = body->GetComponent<enemies::IntelligentRobot>();
  robot->InitRobot(hero, arguments[0], nullptr);
  // The run has one place for a companion, so a second call puts the new robot there instead of
  // the first.
  run->robotInstitante = robot.As<dungeon::IDungeonSerializer>();
  // Two frames let the new body take its place before the next command looks at it.
  playtest.Settle();
}

const Commands kCommands{
    {"robot NAME", "bring the hero a companion of the level's list, such as Sentinel, Spark or Lantern", Befriend},
};

}  // namespace
}  // namespace playtest
