// Things to find on a floor, set down before the hero as a room would have them.

#include "command.h"
#include "dungeon/drops/drop_manager.h"
#include "engine/reflect/enum.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "player/player_controller.h"
#include "presentation/camera/camera_follow_controller.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"

namespace playtest {
namespace {

// Puts things within the hero's reach, or the hero within reach of things, without playing up to
// that point. The commands find the hero, the drop manager or the run's bag through Existing and
// throw Failure when it is absent, so they need a run under way. Places are reckoned from where
// the hero stands and faces at that moment. Each command then runs frames, so that the next script
// line meets the result.
player::PlayerController& Hero() {
  const Ref<player::PlayerController> hero = player::PlayerController::Existing();
  if (!hero) throw Failure("there is no hero");
  return *hero;
}

/// On the floor, that far along the hero's facing.
Vec3 BeforeHero(const Arguments& arguments, size_t index) {
  const SceneObject& hero = Hero().Self();
  return hero.Position() + Flat(hero.Forward()) * arguments.Number(index, 2);
}

data::ItemType TypeOf(const std::string& word) {
  // The word has to name an enumerator, such as Weapon in "drop Axe_A Weapon".
  const std::optional<data::ItemType> type = ParseEnum<data::ItemType>(word);
  if (!type) throw Failure("no such item type");
  return *type;
}

void Place(Playtest& playtest, const Arguments& arguments) {
  const auto found = Templates::Load(arguments[0]);
  if (!found) throw Failure("no such template");
  Instantiate(found)->SetPosition(BeforeHero(arguments, 1));
  playtest.Settle();
}

void DropItem(Playtest& playtest, const Arguments& arguments) {
  const Ref<dungeon::DropManager> drops = dungeon::DropManager::Existing();
  if (!drops) throw Failure("there is no drop manager");
  // Reckoned once before the loop, so that every copy drops at the same point.
  const Vec3 place = BeforeHero(arguments, 2);
  // The count defaults to 1; zero or less drops nothing.
  for (int left = Round(arguments.Number(3, 1)); left > 0; --left)
    drops->DropItem(arguments[0], TypeOf(arguments[1]), 0, place);
  playtest.Settle();
}

void Give(Playtest& playtest, const Arguments& arguments) {
  const Ref<screens::InGameInventoryViewModel> bag = screens::InGameInventoryViewModel::Existing();
  if (!bag) throw Failure("there is no run bag");
  std::optional<player::PickItemResult> answer;
  const Ref<SceneObject> listener = SceneObject::Create("Give");
  // The bag answers through a callback tied to the listener. It writes to a local variable, so the
  // listener is destroyed before this function returns.
  bag->CollectItem(arguments[0], TypeOf(arguments[1]), Round(arguments.Number(2, 1)),
                   {listener.Get(), [&](player::PickItemResult result, int) { answer = result; }});
  playtest.RunUntil([&] { return answer.has_value(); });
  Destroy(listener);
  // An empty answer differs from Success as well, so a wait that ran out fails here just like a
  // refusal.
  if (answer != player::PickItemResult::Success) throw Failure("the bag did not take it");
}

void GoTo(Playtest& playtest, const Arguments& arguments) {
  const Ref<SceneObject> place = Scenes::FindObject(arguments[0]);
  if (!place) throw Failure("there is no such object");
  // Keeps the object's own height. For an object at x 4, z 10 and no further arguments, the hero
  // goes to x 4, z 9.
  const Vec3 at = place->Position() + Vec3(arguments.Number(1), 0, arguments.Number(2, -1));
  Hero().Self().SetPosition(at);
  // The camera is moved to the same point before any frame runs, so that it does not lag behind at
  // the old place.
  presentation::CameraFollowController::Instance()->ForceUpdatePosition(at);
  playtest.Settle();
}

const Commands kCommands{
    {"go OBJECT [DX] [DZ]", "put the hero beside an object of the floor, by default a metre nearer the camera", GoTo},
    {"place TEMPLATE [METRES]", "set a template down before the hero, such as Loot/LockedChest", Place},
    {"drop ITEM TYPE [METRES] [COUNT]", "drop an item before the hero, as a slain enemy does: drop Axe_A Weapon",
     DropItem},
    {"give ITEM TYPE [NUMBER]", "put an item into the run's bag, as a pick-up does: give PowerUp3 PowerUp", Give},
};

}  // namespace
}  // namespace playtest
