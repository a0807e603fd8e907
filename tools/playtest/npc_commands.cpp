// Walking by the joystick, and the dwellers of a floor: who stands on their spots, and how far the hero has got.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <deque>
#include <map>

#include "command.h"
#include "data/mirrors/bag_manager.h"
#include "data/models/gear/weapon_item_model.h"
#include "data/models/items/fragment_item_model.h"
#include "dungeon/elements/element.h"
#include "dungeon/npcs/dungeon_event_npc.h"
#include "dungeon/npcs/dungeon_npc_random_controller.h"
#include "dungeon/npcs/dungeon_npcs.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/run/run_shortcuts.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/reflect/enum.h"
#include "engine/scene/scenes.h"
#include "engine/ui/events/ui_queries.h"
#include "player/player_controller.h"
#include "screens/run/events/dungeon_event_view_model.h"
#include "touch.h"
#include "wayfinder.h"

namespace playtest {
namespace {

/// Apart from the finger that taps buttons, so that a script may tap while the hero walks.
constexpr int kStickFinger = 1;
/// Pixels from where the thumb went down: past the joystick's full push.
constexpr float kStickPush = 80;
constexpr float kArrived = 0.45f;
constexpr float kHeadwayMetres = 0.3f;
constexpr float kHeadwaySeconds = 2;
constexpr float kWalkSeconds = 45;
constexpr int kSidesteps = 4;
constexpr float kSidestepSeconds = 0.6f;
/// Long enough for the hero to turn, short enough that it hardly moves.
constexpr float kFaceSeconds = 0.12f;
/// Within a blow's reach.
constexpr float kReach = 1.8f;
constexpr float kApproachSeconds = 20;
/// The share of the wanted distance below which the hero backs away.
constexpr float kTooNear = 0.6f;
/// How long a cast is given to wound before the hero closes in and taps again, and how often it does: enough for the
/// longest cool-down of a card.
constexpr float kCastSeconds = 3;
constexpr int kCastTries = 10;
constexpr float kButtonSeconds = 0.05f;

player::PlayerController& Hero() {
  const Ref<player::PlayerController> hero = player::PlayerController::Existing();
  if (!hero) throw Failure("there is no hero");
  return *hero;
}

dungeon::DungeonRoomManager& Run() {
  const Ref<dungeon::DungeonRoomManager> run = dungeon::DungeonRoomManager::Existing();
  if (!run || !run->dungeonBuilt) throw Failure("there is no floor");
  return *run;
}

/// An object by its name, or else the way into the nearest room of the floor of a kind, such as Fight.
Ref<SceneObject> FindPlace(const std::string& name) {
  if (const Ref<SceneObject> object = Scenes::FindObject(name)) return object;
  const auto run = dungeon::DungeonRoomManager::Existing();
  const auto room =
      run && run->dungeonBuilt ? dungeon::RunShortcuts::FindNearestRoom(name, Hero().Self().Position()) : nullptr;
  return room ? room->gameStartPoint : nullptr;
}

/// Holds the thumb on the joystick, pushed along the paths toward the object, until the hero stands there. Fails when
/// something stops the hero on the way.
void Walk(Playtest& playtest, const Arguments& arguments) {
  const Ref<SceneObject> place = FindPlace(arguments[0]);
  if (!place) throw Failure("there is no such object");
  const Vec3 goal = place->Position() + Vec3(arguments.Number(1), 0, arguments.Number(2, -1.5f));
  // The thumb goes down on the stick's base, which then stays where it is.
  std::string obstacle;
  const std::optional<Vec2> area = FindPressPoint("Input/Joystick", obstacle);
  if (!area) throw Failure("the joystick cannot be reached: " + obstacle);
  const Ref<SceneObject> base = Scenes::FindObject("Input/Joystick/Base");
  const std::optional<Vec2> stick = base ? UiQueries::ScreenCenter(*base) : std::nullopt;
  if (!stick) throw Failure("the joystick has no base");
  const SceneObject& hero = Hero().Self();
  Input::PostTouch(kStickFinger, TouchPhase::Began, *stick);
  playtest.Step();
  Vec3 watched = hero.Position();
  float sinceHeadway = 0;
  // What stops the hero and the paths do not know of, such as a barrel, is gone round by a step to one side and then
  // the other, as a player does, before the walk gives up.
  int sidesteps = 0;
  float sidestepLeft = 0;
  Vec3 sidestep{};
  Wayfinder way(kArrived);
  for (float walked = 0; glm::length(Flat(goal - hero.Position())) > kArrived; walked += playtest.FrameSeconds()) {
    const Vec3 from = hero.Position();
    const Vec3 heading = sidestepLeft > 0 ? sidestep : Normalized(Flat(way.NextCorner(from, goal) - from));
    Input::PostTouch(kStickFinger, TouchPhase::Moved, *stick + Vec2(heading.x, heading.z) * kStickPush);
    playtest.Step();
    sidestepLeft -= playtest.FrameSeconds();
    sinceHeadway += playtest.FrameSeconds();
    if (glm::length(Flat(hero.Position() - watched)) > kHeadwayMetres) watched = hero.Position(), sinceHeadway = 0;
    if (sinceHeadway > kHeadwaySeconds && sidesteps < kSidesteps) {
      ++sidesteps;
      sidestep = glm::cross(heading, kUp) * (sidesteps % 2 == 0 ? 1.0f : -1.0f);
      sidestepLeft = kSidestepSeconds * static_cast<float>((sidesteps + 1) / 2);
      sinceHeadway = 0;
      way.Forget();
      continue;
    }
    if (sinceHeadway > kHeadwaySeconds || walked > kWalkSeconds) {
      Input::PostTouch(kStickFinger, TouchPhase::Ended, *stick);
      throw Failure(fmt::format("the hero stopped at {:.1f} {:.1f}, {:.1f} m short", hero.Position().x,
                                hero.Position().z, glm::length(Flat(goal - hero.Position()))));
    }
  }
  Input::PostTouch(kStickFinger, TouchPhase::Ended, *stick);
  playtest.Settle();
}

/// Holds the thumb on the joystick, pushed straight at the nearest enemy that nothing shields (a shield of its own
/// among them), until the hero stands about that near it, by default within a blow's reach, facing it, as a player
/// closes in or makes room. Fails when none comes within reach in time.
void CloseIn(Playtest& playtest, float reach) {
  const SceneObject& hero = Hero().Self();
  const Ref<SceneObject> base = Scenes::FindObject("Input/Joystick/Base");
  const std::optional<Vec2> stick = base ? UiQueries::ScreenCenter(*base) : std::nullopt;
  if (!stick) throw Failure("the joystick has no base");
  Input::PostTouch(kStickFinger, TouchPhase::Began, *stick);
  playtest.Step();
  for (float walked = 0;; walked += playtest.FrameSeconds()) {
    const Ref<SceneObject> enemy = NearestEnemy(hero.Position());
    const Vec3 way = enemy ? Flat(enemy->Position() - hero.Position()) : Vec3{};
    if (enemy && glm::length(way) < reach && glm::length(way) >= reach * kTooNear) {
      // The last push, short of a step, only turns the hero to it.
      Input::PostTouch(kStickFinger, TouchPhase::Moved, *stick + Vec2(way.x, way.z) / glm::length(way) * kStickPush);
      playtest.RunFor(kFaceSeconds);
      break;
    }
    if (walked > kApproachSeconds) {
      Input::PostTouch(kStickFinger, TouchPhase::Ended, *stick);
      throw Failure(enemy ? fmt::format("the nearest enemy is still {:.1f} m away", glm::length(way))
                          : "no enemy is in reach of blows");
    }
    // One that is too near is backed away from first, as a player makes room for a skill that needs it.
    const bool tooNear = enemy && glm::length(way) < reach * kTooNear;
    const Vec3 heading = enemy ? Normalized(way) * (tooNear ? -1.0f : 1.0f) : Vec3{};
    Input::PostTouch(kStickFinger, TouchPhase::Moved, *stick + Vec2(heading.x, heading.z) * kStickPush);
    playtest.Step();
  }
  Input::PostTouch(kStickFinger, TouchPhase::Ended, *stick);
  playtest.Settle();
}

void ApproachEnemy(Playtest& playtest, const Arguments& arguments) { CloseIn(playtest, arguments.Number(0, kReach)); }

bool Wounded() {
  const std::optional<Value> wounds = ReadBound("Wounds");
  return wounds && MatchesText(wounds->ToString(), ">0");
}

/// Runs until an enemy is wounded. Every few seconds that none is, as a player whose skill missed because its enemy
/// went under the ground, raised a shield or stepped out of reach, the hero closes in on the nearest enemy and the
/// button is tapped again; a tap while the skill cools down does nothing. Fails when the tries are spent.
void UntilWounded(Playtest& playtest, const Arguments& arguments) {
  const int tries = static_cast<int>(arguments.Number(1, kCastTries));
  std::string obstacle;
  for (int tapped = 0;; ++tapped) {
    for (float waited = 0; waited < kCastSeconds; waited += playtest.FrameSeconds()) {
      if (Wounded()) {
        if (tapped > 0) fmt::print("until wounded: {} was tapped {} more times\n", arguments[0], tapped);
        return;
      }
      playtest.Step();
    }
    if (tapped == tries) throw Failure(fmt::format("no enemy was wounded after {} more taps", tries));
    CloseIn(playtest, kReach);
    if (const std::optional<Vec2> button = FindPressPoint(arguments[0], obstacle)) {
      Press(playtest, *button, {}, kButtonSeconds);
    }
  }
}

/// The place, counted from 1, of the spot's dweller of that name; 0 when it holds none.
int PlaceOf(const dungeon::DungeonNpcRandomController& spot, const std::string& name) {
  for (size_t i = 0; i < spot.config.size(); ++i) {
    if (spot.config[i].npcTemplate && spot.config[i].npcTemplate->Name() == name) return static_cast<int>(i) + 1;
  }
  return 0;
}

/// What a stored run would bring back: the spots of the floor that are still to be made hold that dweller, a spot of
/// one dweller by chance as if its chance had come up.
void ChooseDweller(Playtest&, const Arguments& arguments) {
  int chosen = 0;
  for (const Ref<dungeon::RoomDataContainer>& room : Run().rooms) {
    for (const std::shared_ptr<dungeon::Element>& element : room ? room->elementList : decltype(room->elementList){}) {
      const auto spot = element->elementTemplate
                            ? element->elementTemplate->GetComponent<dungeon::DungeonNpcRandomController>()
                            : nullptr;
      const int place = spot && !element->created ? PlaceOf(*spot, arguments[0]) : 0;
      if (place == 0 || (spot->singleRandom && place != 1)) continue;
      dungeon::RandomItemStorageData record;
      if (spot->singleRandom) {
        record.randomResult = dungeon::RandomResult::True;
      } else {
        record.offsetIndex = place;
      }
      element->jsonStorageData = record.ToText();
      ++chosen;
    }
  }
  if (chosen == 0) throw Failure("no spot of the floor is still to be made with that dweller among its choices");
}

void SeedDice(Playtest&, const Arguments& arguments) {
  const std::optional<int64_t> seed = Text::ParseInt64(arguments[0]);
  if (!seed) throw Failure("the dice need a whole number");
  Random::Shared() = RandomStream(static_cast<uint64_t>(*seed));
}

const Commands kCommands{
    {"walk OBJECT [DX] [DZ]",
     "walk the hero by the joystick, along the paths, to beside an object, or into the nearest room of a kind, such as "
     "Fight: by "
     "default 1.5 m nearer the camera",
     Walk},
    {"approach enemy [METRES]",
     "walk the hero by the joystick up to the nearest enemy that no wall, bars or shield guard, or back from one too "
     "near, and face it: within a blow's reach, or about that near",
     ApproachEnemy},
    {"until wounded BUTTON [TRIES]",
     "run until an enemy is wounded; every few seconds that none is, walk up to the nearest enemy and tap the button "
     "again, as when the enemy went where blows do not reach; fails after that many more taps, 10 by default",
     UntilWounded},
    {"dweller NAME", "the floor's spots that are still to be made hold that dweller, such as Tinkerer", ChooseDweller},
    {"dice SEED", "the game's shared dice start again from that seed, so that the next draws are known", SeedDice},
};

/// The dwellers standing on the floor, each with how far the hero has got with it.
Value Dwellers() {
  std::vector<std::string> dwellers;
  for (const Ref<dungeon::BaseDungeonNpc>& npc : Scenes::FindComponents<dungeon::BaseDungeonNpc>()) {
    dwellers.push_back(fmt::format("{} {}", npc->Self().Name(), EnumName(npc->Progress())));
  }
  for (const Ref<dungeon::DungeonEventNpc>& npc : Scenes::FindComponents<dungeon::DungeonEventNpc>()) {
    dwellers.push_back(fmt::format("{} {}", npc->Self().Name(), npc->IsUsed() ? "Told" : "Waiting"));
  }
  return Value(fmt::format("[{}]", fmt::join(dwellers, ", ")));
}

/// The body of the companion that follows the hero; null when there is none.
const SceneObject* CompanionBody() {
  const auto run = dungeon::DungeonRoomManager::Existing();
  const Ref<dungeon::IDungeonSerializer> robot = run ? run->robotInstitante : nullptr;
  return robot ? &robot.As<Component>()->Self() : nullptr;
}

/// The companion that follows the hero, by its template's name.
Value Companion() {
  const SceneObject* body = CompanionBody();
  return body ? Value(body->Name()) : Value();
}

/// How far the companion is from the hero, in whole metres.
Value CompanionDistance() {
  const SceneObject* body = CompanionBody();
  const Ref<player::PlayerController> hero = player::PlayerController::Existing();
  if (!body || !hero) return Value();
  return Value(std::round(glm::length(Flat(body->Position() - hero->Self().Position()))));
}

/// What the stories of the run have given or taken for its whole length, as attribute and amount.
Value StoryGains() {
  const auto events = screens::DungeonEventViewModel::Existing();
  std::vector<std::string> gains;
  for (const auto& item : events ? events->AttributeDataItems() : decltype(events->AttributeDataItems()){}) {
    gains.push_back(fmt::format("{} {:g}", item.key, item.value));
  }
  return Value(fmt::format("[{}]", fmt::join(gains, ", ")));
}

/// What the player keeps at home, outside any run: each weapon, then each stack of fragments and of power-ups with its
/// number.
Value Home() {
  const data::BagManager& home = data::BagManager::Instance();
  std::vector<std::string> items;
  for (const auto& [id, weapon] : home.WeaponDictionary()) items.push_back(weapon->ItemID());
  for (const auto& [id, stack] : home.FragmentDictionary()) {
    if (stack->Number() > 0) items.push_back(fmt::format("{} {}", stack->ItemID(), stack->Number()));
  }
  for (const auto& [id, stack] : home.PowerUpDictionary())
    items.push_back(fmt::format("{} {}", stack->ItemID(), stack->Number()));
  return Value(fmt::format("[{}]", fmt::join(items, ", ")));
}

/// The rooms from the hero's to the floor's exit, by the fewest doors, each with the side that it is left by.
Value WayOut() {
  const auto run = dungeon::DungeonRoomManager::Existing();
  const Ref<dungeon::RoomDataContainer> start = run ? run->CurrentRoom() : nullptr;
  if (!start) return Value();
  std::map<const dungeon::RoomDataContainer*, std::pair<const dungeon::RoomDataContainer*, foundation::Direction>>
      cameFrom{{start.Get(), {nullptr, foundation::Direction::None}}};
  std::deque<const dungeon::RoomDataContainer*> frontier{start.Get()};
  while (!frontier.empty() && !frontier.front()->checkPointRoom) {
    const dungeon::RoomDataContainer* room = frontier.front();
    frontier.pop_front();
    for (const auto& [side, next] : room->connectedRooms) {
      if (next && cameFrom.emplace(next.Get(), std::pair{room, side}).second) frontier.push_back(next.Get());
    }
  }
  if (frontier.empty()) return Value();
  std::vector<std::string> way{frontier.front()->Self().Name()};
  for (auto step = cameFrom.at(frontier.front()); step.first; step = cameFrom.at(step.first)) {
    way.push_back(fmt::format("{} {}", step.first->Self().Name(), EnumName(step.second)));
  }
  std::ranges::reverse(way);
  return Value(fmt::format("[{}]", fmt::join(way, ", ")));
}

const Readings kReadings{{"Dwellers", &Dwellers}, {"Companion", &Companion}, {"StoryGains", &StoryGains},
                         {"Home", &Home},         {"WayOut", &WayOut},       {"CompanionDistance", &CompanionDistance}};

}  // namespace
}  // namespace playtest
