#include "autoplay.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>

#include "combat/damage/targets.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "dungeon/drops/pickup_item.h"
#include "dungeon/elements/treasure_box.h"
#include "dungeon/exits/in_game_level_teleporter.h"
#include "dungeon/npcs/dungeon_event_npc.h"
#include "dungeon/npcs/dungeon_npcs.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/run/run_shortcuts.h"
#include "dungeon/waves/enemy_spawner.h"
#include "dungeon/waves/pre_spawn_controller.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/ui_queries.h"
#include "player/input/game_input.h"
#include "player/pickup/player_pick_item_manager.h"
#include "player/player_controller.h"
#include "screens/meta/hub/main_menu_teleporter.h"
#include "screens/meta/merchant/goods_item.h"
#include "screens/run/events/dungeon_event_view_model.h"
#include "screens/run/pause/game_resume_view_model.h"
#include "shell/level/game_play_state_controller.h"
#include "shell/tutorial/game_tutorial_manager.h"
#include "touch.h"

namespace playtest {
namespace {

using dungeon::DungeonRoomManager;
using dungeon::RoomDataContainer;
using player::GameInput;
using player::PlayerController;

/// Two minutes of the game's time.
constexpr float kPatienceSeconds = 120;
constexpr float kTapSeconds = 0.05f;
constexpr float kButtonLookSeconds = 0.25f;
/// Within this the hero swings rather than walks.
constexpr float kSwingReach = 1.8f;
/// An enemy this close that winds up is rolled away from.
constexpr float kDangerReach = 2.6f;
constexpr float kSwingInterval = 0.2f;
constexpr float kRollInterval = 4;
constexpr float kSkillInterval = 2.5f;
/// Drops beyond this are left lying.
constexpr float kPickupReach = 14;
constexpr float kPickupPatience = 5;
constexpr float kArrived = 0.6f;
/// Walking to a ware, from anywhere on the floor.
constexpr float kWarePatience = 20;
/// A hero who has walked less than this for so long is pressed against something that the route does not know of, as
/// a stone or a stall that stands on the mesh: it steps aside, for longer each time, to each side in turn.
constexpr float kStuckMetres = 0.5f;
constexpr float kStuckSeconds = 1.5f;
constexpr float kSidestepSeconds = 0.6f;
/// A pause in walking longer than this starts the watch afresh.
constexpr float kWalkGapSeconds = 0.3f;
constexpr float kSearchInterval = 0.5f;
/// In pixels and seconds.
constexpr float kStickPush = 90;
constexpr float kStickSeconds = 0.8f;
constexpr std::array kSkillKeys{Key::U, Key::I, Key::O};

/// The buttons that lead on, by the ends of their paths, in the order in which they are tried. A lesson's note comes
/// first, since what it talks about waits for it; a rune is taken once a card is chosen, and the first card is chosen.
/// A box or a lesson that waits for a tap gets it, as does a button that a lesson lifts above its shade.
constexpr std::array<std::string_view, 16> kOnwardButtons{"LessonNote/Next",
                                                          "LessonNoteBelow/Next",
                                                          "Skip",
                                                          "SkipStory",
                                                          "StartGame",
                                                          "Choose",
                                                          "Enter",
                                                          "TakeRune",
                                                          "GoOn",
                                                          "RuneCard",
                                                          "Accept",
                                                          "Ok",
                                                          "Lifted/Attack",
                                                          "Lifted/Roll",
                                                          "Lifted/Fire",
                                                          "Lifted/SkillA"};

/// Buttons of boxes that answer only when their choice is open to the hero, in the order in which they are tried: the
/// merchant's ware is paid for if the purse holds its price, and a weapon or a piece of gear that was bought or found
/// goes into the first slot that takes it. A fall is paid for if the souls suffice and else given up, and the result of
/// a run leads back to town.
/// A story's first choice that the hero can pay is taken, and an ill fortune that it asks about is borne. An escort's
/// reward is taken, and a dweller whose offer cannot be paid is declined.
constexpr std::array<std::string_view, 13> kChoiceButtons{"Buttons/Buy",
                                                          "Take",
                                                          "Content/Buttons/Free",
                                                          "Content/Buttons/Pay",
                                                          "Content/Buttons/GiveUp",
                                                          "Failed/Town",
                                                          "Success/Confirm",
                                                          "Window/Body/Next",
                                                          "YesNoMessageBox/Window/Body/No",
                                                          "Choices/EventChoice",
                                                          "GeneralMessageBox/Window/Body/Yes",
                                                          "GeneralRewardItemMessageBox/Window/Body/Yes",
                                                          "FollowingNPCMessageBox/Window/Body/Decline"};
/// How far before a storyteller the hero stops to hear him.
constexpr float kStoryDistance = 1.8f;
/// A box eases out for a moment after its button is pressed.
constexpr float kBoxClosingSeconds = 1;

std::string BoundText(const std::string& path) {
  const std::optional<Value> value = ReadBound(path);
  return value ? value->ToString() : "-";
}

int ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<int>(resident * 4096 / (1024 * 1024));
}

/// Whether a press there reaches a control that answers it: a button that stands disabled is pressed in vain.
bool AnswersAt(Vec2 point) {
  const Ref<SceneObject> target = EventSystem::Instance().PressTargetAt(point);
  const Ref<Selectable> control = target ? target->GetComponent<Selectable>() : nullptr;
  return target && (!control || control->IsUsable());
}

/// Living, lockable enemies, whether pooled or not.
std::vector<Ref<SceneObject>> LivingEnemies() {
  const Ref<dungeon::EnemySpawner> spawner = dungeon::EnemySpawner::Existing();
  if (!spawner) return {};
  std::vector<Ref<SceneObject>> living;
  for (const Ref<SceneObject>& enemy : spawner->CurrentAliveEnemy()) {
    const Ref<combat::IEnemy> body = enemy ? enemy->GetComponent<combat::IEnemy>() : nullptr;
    if (body && !body->IsDead() && enemy->IsActiveInHierarchy()) living.push_back(enemy);
  }
  return living;
}

bool IsDead(const SceneObject& enemy) {
  const Ref<combat::IEnemy> body = enemy.GetComponent<combat::IEnemy>();
  return body && body->IsDead();
}

float Health(const SceneObject& enemy) {
  const Ref<combat::IEnemy> body = enemy.GetComponent<combat::IEnemy>();
  return body ? body->HP() : 0;
}

/// Whether it is winding up or striking.
bool IsAttacking(const SceneObject& enemy) {
  const Ref<enemies::PluggableEnemy> body = enemy.GetComponent<enemies::PluggableEnemy>();
  return body && body->Hsm().CurrentStateName().find("Attack") != std::string::npos;
}

/// Whether the hero's blows would land on it from where he stands: they go through no wall, bars or prop.
bool CanStrike(const SceneObject& hero, const SceneObject& enemy) {
  return !Physics::Linecast(hero.Position() + kUp, enemy.Position() + kUp, LayerMask::Of("Wall"), Triggers::Ignore);
}

bool IsGuarding(const SceneObject& enemy) {
  const Ref<enemies::PluggableEnemy> body = enemy.GetComponent<enemies::PluggableEnemy>();
  return body && body->Hsm().CurrentStateName().find("Defense") != std::string::npos;
}

Ref<SceneObject> Nearest(const std::vector<Ref<SceneObject>>& objects, Vec3 from) {
  Ref<SceneObject> nearest;
  float best = 0;
  for (const Ref<SceneObject>& object : objects) {
    const float distance = SquaredLength(Flat(object->Position() - from));
    if (!nearest || distance < best) nearest = object, best = distance;
  }
  return nearest;
}

/// The nearest of the merchant's wares that the purse can pay for.
Ref<screens::GoodsItem> WareToBuy(Vec3 from, const std::unordered_set<Ref<SceneObject>>& passedOver) {
  Ref<screens::GoodsItem> nearest;
  float best = 0;
  for (const Ref<screens::GoodsItem>& ware : Scenes::FindComponents<screens::GoodsItem>()) {
    if (ware->IsSold() || !ware->CanAfford() || passedOver.contains(ware->Self())) continue;
    const float distance = SquaredLength(Flat(ware->Self().Position() - from));
    if (!nearest || distance < best) nearest = ware, best = distance;
  }
  return nearest;
}

bool IsOpened(const SceneObject& chest) {
  const Ref<dungeon::TreasureBox> box = chest.GetComponent<dungeon::TreasureBox>();
  return !box || box->IsOpened();
}

/// Whether a player could open it now: it is out of the floor and free, and a locked one waits for its key.
bool CanOpen(const Ref<dungeon::TreasureBox>& chest) {
  if (chest->IsOpened() || chest->ignoreCollect || !chest->Self().IsActiveInHierarchy()) return false;
  const Ref<dungeon::LockedTreasureBox> locked = chest.As<dungeon::LockedTreasureBox>();
  return !locked || locked->HoldsKey();
}

/// The nearest chest that can be opened, of those not given up on.
Ref<SceneObject> ChestToOpen(Vec3 from, const std::unordered_set<Ref<SceneObject>>& passedOver) {
  std::vector<Ref<SceneObject>> chests;
  for (const Ref<dungeon::TreasureBox>& chest : Scenes::FindComponents<dungeon::TreasureBox>()) {
    if (CanOpen(chest) && !passedOver.contains(chest->Self())) chests.push_back(chest->Self());
  }
  return Nearest(chests, from);
}

bool IsStoryTold(const SceneObject& teller) {
  const Ref<dungeon::DungeonEventNpc> story = teller.GetComponent<dungeon::DungeonEventNpc>();
  return story && story->IsUsed();
}

/// The nearest storyteller with a story still to tell, or dweller not yet spoken to.
Ref<SceneObject> DwellerToHear(Vec3 from, const std::unordered_set<Ref<SceneObject>>& passedOver) {
  std::vector<Ref<SceneObject>> dwellers;
  for (const Ref<dungeon::DungeonEventNpc>& teller : Scenes::FindComponents<dungeon::DungeonEventNpc>()) {
    if (!teller->IsUsed() && !passedOver.contains(teller->Self())) dwellers.push_back(teller->Self());
  }
  for (const Ref<dungeon::BaseDungeonNpc>& dweller : Scenes::FindComponents<dungeon::BaseDungeonNpc>()) {
    if (dweller->Self().IsActiveInHierarchy() && !passedOver.contains(dweller->Self())) {
      dwellers.push_back(dweller->Self());
    }
  }
  return Nearest(dwellers, from);
}

/// The kinds, space-separated; "none" for none.
std::string KindList(const std::set<std::string>& kinds) {
  return kinds.empty() ? std::string("none") : fmt::format("{}", fmt::join(kinds, " "));
}

/// In how many runs each kind was met, this one among them.
Json KindCounts(std::map<std::string, int> runs, const std::set<std::string>& thisRun) {
  for (const std::string& kind : thisRun) ++runs[kind];
  Json::Members members;
  for (const auto& [kind, count] : runs) members.emplace_back(kind, count);
  return members;
}

/// A flask or a wisp that would be drunk at once is refused by a hero who is full, as the assisted one always is, and
/// would lie there for ever.
bool WouldBeRefused(const dungeon::IPickupItem& item, const PlayerController& hero) {
  if (item.ItemType() != data::ItemType::PowerUp) return false;
  const auto row = data::GameDataSet::Instance().GetPowerUpData(item.ItemID());
  if (!row || row->PutInBag) return false;
  return (row->Type == data::PowerUpType::Energy && hero.IsFullEnergy()) ||
         (row->Type == data::PowerUpType::Hp && hero.IsFullHp());
}

/// On the map between levels, the first node that glows, since it can be entered.
Ref<SceneObject> LevelToEnter() {
  for (const Ref<SceneObject>& button : UiQueries::Pressable()) {
    if (button->Name() != "MapNode" || !UiQueries::ScreenCenter(*button)) continue;
    for (const Ref<SceneObject>& child : button->Children()) {
      if (child->Name() == "Glow" && child->IsActiveInHierarchy()) return button;
    }
  }
  return nullptr;
}

}  // namespace

Autoplay::Autoplay(Playtest& playtest, Options options) : playtest(playtest), options(options), wayfinder(kArrived) {}

Autoplay::~Autoplay() = default;

float Autoplay::Now() const { return static_cast<float>(Time::Real()); }

void Autoplay::Play() {
  startTime = Now();
  Progressed();
  while (!Done()) {
    Observe();
    if (Done()) break;
    FailIfStuck();
    if (options.assist) Assist();
    if (!TapOnwards()) {
      wanted.clear();
      if (Scenes::Main().Name() == "MainMenu") PlayHub();
      if (DungeonRoomManager::Existing()) PlayFloor();
      SendKeys();
    }
    playtest.Step();
  }
  ReleaseKeys();
  playtest.Settle();
}

bool Autoplay::Done() const {
  if (options.floors > 0 && counts.floors >= options.floors) return true;
  if (options.seconds > 0 && Now() - startTime >= static_cast<float>(options.seconds)) return true;
  if (options.fights > 0 && counts.fights >= options.fights) return true;
  if (options.cards.empty()) return counts.runs >= options.runs;
  if (HasHuntedCard()) return true;
  if (counts.runs < options.runs) return false;
  throw Failure(fmt::format("{} runs brought home none of {}", counts.runs, fmt::join(options.cards, ", ")));
}

bool Autoplay::HasHuntedCard() const {
  // The cards of a run reach the bag once the run is over and the hero is home, where the run is counted.
  if (wasInRun || Scenes::Main().Name() != "MainMenu" || DungeonRoomManager::Existing()) return false;
  const auto& owned = data::BagManager::Instance().SkillDictionary();
  return std::ranges::any_of(options.cards, [&](const std::string& card) { return owned.Contains(card); });
}

void Autoplay::Report() const {
  playtest.Report("runs", counts.runs);
  playtest.Report("runs_cleared", counts.runsCleared);
  playtest.Report("floors", counts.floors);
  playtest.Report("rooms_cleared", counts.roomsCleared);
  playtest.Report("kills", counts.kills);
  playtest.Report("bosses", counts.bosses);
  playtest.Report("deaths", counts.deaths);
  playtest.Report("dwellers_met", KindCounts(counts.dwellersMet, dwellerKinds.met));
  playtest.Report("dwellers_taken", KindCounts(counts.dwellersTaken, dwellerKinds.taken));
  playtest.Report("events_met", KindCounts(counts.eventsMet, eventKinds.met));
  playtest.Report("events_taken", KindCounts(counts.eventsTaken, eventKinds.taken));
  Json::Array rss;
  for (const int megabytes : rssAfterRun) rss.emplace_back(megabytes);
  playtest.Report("rss_mb_after_run", rss);
}

void Autoplay::Progressed() { progressTime = Now(); }

void Autoplay::Observe() {
  const std::string current = Scenes::Main().Name();
  if (current != scene) {
    scene = current;
    Progressed();
  }
  const bool inRun = DungeonRoomManager::Existing() != nullptr;
  // Back in town, the next run's first floor is no floor left behind.
  if (current == "MainMenu") floorOfRun = 0;
  if (inRun) ObserveRun();
  // The tutorial's dungeon is no run of the game's: it has no level.
  if (inRun && current == "TutorialDungeon") return;
  if (wasInRun && !inRun && current == "MainMenu") {
    ++counts.runs;
    // The ending leaves the last floor behind the hero too.
    if (std::exchange(runWon, false)) ++counts.runsCleared, ++counts.floors;
    rssAfterRun.push_back(ResidentMegabytes());
    fmt::print("autoplay: run {} over, {} floors, {} kills, {} deaths, {} chests opened, {} stories heard, {}\n",
               counts.runs, counts.floors, counts.kills, counts.deaths, counts.chests, counts.stories, RunKinds());
  }
  if (inRun || current == "MainMenu") wasInRun = inRun;
}

void Autoplay::ObserveRun() {
  DungeonRoomManager& run = *DungeonRoomManager::Existing();
  // Between the boss's exit and the next level's first floor, the run stands on no floor of its own.
  if (dungeon::RunShortcuts::IsPlaying() && run.dungeonBuilt && run.subDungeonLevel > 0 &&
      run.FloorOfRun() != floorOfRun) {
    if (floorOfRun != 0) ++counts.floors;
    floorOfRun = run.FloorOfRun();
    clearedRooms.clear();
    exploredRooms.clear();
    roomGoal = nullptr;
    unreachable.clear();
    dwellers.clear();
    Progressed();
  }
  ObserveDwellers();
  const Ref<RoomDataContainer> here = run.CurrentRoom();
  // Doors shut on a trap or a challenge alone make no fight.
  const bool fighting = here && here->roomState == dungeon::RoomState::Locked && !LivingEnemies().empty();
  if (fighting && here->instanceID != fightRoom) {
    fightRoom = here->instanceID;
    ++counts.fights;
    Progressed();
  }
  for (const Ref<RoomDataContainer>& room : run.rooms) {
    if (room && room->explored && exploredRooms.insert(room->instanceID).second) Progressed();
    if (!room || !room->enemyAsset || !room->enemyAllDead || !clearedRooms.insert(room->instanceID).second) continue;
    ++counts.roomsCleared;
    if (room->isBossRoom) ++counts.bosses;
    Progressed();
  }
  for (const Ref<SceneObject>& enemy : LivingEnemies()) {
    const float health = Health(*enemy);
    const auto seen = std::ranges::find(enemies, enemy, &Foe::object);
    if (seen == enemies.end()) {
      enemies.push_back({enemy, false, health});
    } else if (std::exchange(seen->dead, false)) {
      // Taken from the pool again, for a life of its own.
      seen->lowestHealth = health;
    } else if (health < seen->lowestHealth) {
      // A long fight moves on while the enemy's health sinks to new lows; one that heals or cannot be hurt does not.
      seen->lowestHealth = health;
      Progressed();
    }
  }
  for (Foe& foe : enemies) {
    if (foe.dead || !foe.object || !IsDead(*foe.object)) continue;
    foe.dead = true;
    ++counts.kills;
    Progressed();
  }
  // One put away alive, as at the floor's end, was no kill.
  std::erase_if(enemies, [](const Foe& foe) { return !foe.object || !foe.object->IsActiveInHierarchy(); });
  // Its result box shows the ending's form once the last level is behind the hero.
  if (const auto result = screens::GameResumeViewModel::Existing(); result && result->CompleteAllLevel()) runWon = true;
  const Ref<PlayerController> hero = PlayerController::Existing();
  const bool dead = hero && hero->IsDead();
  if (dead && !heroDead) ++counts.deaths;
  heroDead = dead;
}

void Autoplay::ObserveDwellers() {
  // A dweller taken away by its offer is gone from its spot; one put away with the floor took its spot along.
  std::erase_if(dwellers, [this](const Dweller& dweller) {
    const bool gone = !dweller.npc;
    const bool taken = gone ? bool(dweller.spot) : dweller.npc->Progress() != data::MissionResult::InvalidMissionID;
    if (taken) dwellerKinds.taken.insert(dweller.kind);
    return gone;
  });
  if (Now() < nextDwellerSearchTime) return;
  nextDwellerSearchTime = Now() + kSearchInterval;
  const Ref<RoomDataContainer> room = DungeonRoomManager::Existing()->CurrentRoom();
  if (!room) return;
  for (const Ref<dungeon::BaseDungeonNpc>& npc : room->Self().GetComponentsInChildren<dungeon::BaseDungeonNpc>()) {
    if (std::ranges::find(dwellers, npc, &Dweller::npc) != dwellers.end()) continue;
    dwellers.push_back({npc, npc->Self().Parent(), npc->ItemID()});
    dwellerKinds.met.insert(npc->ItemID());
  }
}

std::string Autoplay::RunKinds() {
  const auto add = [](const std::set<std::string>& kinds, std::map<std::string, int>& totals) {
    for (const std::string& kind : kinds) ++totals[kind];
  };
  add(dwellerKinds.met, counts.dwellersMet);
  add(dwellerKinds.taken, counts.dwellersTaken);
  add(eventKinds.met, counts.eventsMet);
  add(eventKinds.taken, counts.eventsTaken);
  std::string said = fmt::format("dwellers met {}, taken {}, events met {}, taken {}", KindList(dwellerKinds.met),
                                 KindList(dwellerKinds.taken), KindList(eventKinds.met), KindList(eventKinds.taken));
  dwellerKinds = {};
  eventKinds = {};
  dwellers.clear();
  return said;
}

void Autoplay::FailIfStuck() const {
  if (Now() - progressTime < kPatienceSeconds) return;
  throw Failure(fmt::format("no progress for two minutes: seed {}, floor {}, {}", playtest.Settings().seed, floorOfRun,
                            States()));
}

std::string Autoplay::States() const {
  std::string states = "scene " + Scenes::Main().Name();
  if (const auto play = shell::GamePlayStateController::Existing()) states += ", play " + play->CurrentStateName();
  if (const auto hero = PlayerController::Existing()) {
    states += fmt::format(", hero at {:.1f} {:.1f} with {} HP", hero->Self().Position().x, hero->Self().Position().z,
                          hero->HP());
  }
  if (const auto run = DungeonRoomManager::Existing(); run && run->CurrentRoom()) {
    const RoomDataContainer& room = *run->CurrentRoom();
    const bool landing = room.enemySpawnController && room.enemySpawnController->IsBusy();
    states += fmt::format(", room {} {}{}", room.Self().Name(),
                          room.roomState == dungeon::RoomState::Locked ? "locked" : "open",
                          landing ? " with enemies still landing" : "");
  }
  const std::vector<Ref<SceneObject>> living = LivingEnemies();
  states += fmt::format(", after {}, {} enemies", goal, living.size());
  for (const Ref<SceneObject>& enemy : living) {
    states += fmt::format(" ({} at {:.1f} {:.1f})", enemy->Name(), enemy->Position().x, enemy->Position().z);
  }
  states += fmt::format(", hub avatar {}, collect {}, buttons:", BoundText("MainMenuPlayer.CurrentStateName"),
                        BoundText("GameInput.IsCollectState"));
  for (const Ref<SceneObject>& button : UiQueries::Pressable()) states += " " + button->Path();
  return states;
}

void Autoplay::Assist() const {
  if (const Ref<PlayerController> hero = PlayerController::Existing(); hero && !hero->IsDead()) {
    hero->RecoverHP(1e6f);
    hero->RecoverEnergy(1e6f);
  }
  FillHearts();
}

bool Autoplay::TapOnwards() {
  if (Now() < nextButtonLook) return false;
  nextButtonLook = Now() + kButtonLookSeconds;
  for (const std::string_view name : kOnwardButtons) {
    std::string obstacle;
    const std::optional<Vec2> point = FindPressPoint(std::string(name), obstacle);
    if (!point || !AnswersAt(*point)) continue;
    TapButtonAt(*point);
    return true;
  }
  if (TapBoxChoice()) return true;
  // A lesson that lifts the joystick above its cover wants it pushed the way the hero is going.
  std::string obstacle;
  if (const std::optional<Vec2> stick = FindPressPoint("Lifted/Joystick", obstacle); stick && !IsZero(heading)) {
    ReleaseKeys();
    const Vec3 way = Normalized(Flat(heading)) * kStickPush;
    Press(playtest, *stick, {way.x, way.z}, kStickSeconds);
    return true;
  }
  if (const Ref<SceneObject> node = LevelToEnter()) {
    ReleaseKeys();
    Press(playtest, *UiQueries::ScreenCenter(*node), {}, kTapSeconds);
    return true;
  }
  return false;
}

bool Autoplay::TapBoxChoice() {
  const std::vector<Ref<SceneObject>> usable = UiQueries::Pressable();
  const auto find = [&](std::string_view pathEnd) -> Ref<SceneObject> {
    const auto found = std::ranges::find_if(usable, [&](const Ref<SceneObject>& button) {
      return ("/" + button->Path()).ends_with("/" + std::string(pathEnd));
    });
    return found == usable.end() ? nullptr : *found;
  };
  Ref<SceneObject> button;
  for (const std::string_view name : kChoiceButtons) {
    if ((button = find(name))) break;
  }
  // The merchant's box that cannot be paid is shut; one just paid is left to close by itself.
  if (!button && Now() - purchaseTime > kBoxClosingSeconds) {
    for (const Ref<SceneObject>& close : usable) {
      const Ref<SceneObject> buy = close->Name() == "Close" ? close->Parent()->FindDescendant("Buy") : nullptr;
      if (buy && buy->IsActiveInHierarchy()) button = close;
    }
  }
  if (!button) return false;
  if (button->Name() == "Buy") purchaseTime = Now();
  if (button->Name() == "EventChoice") NoteEventChoice(*button);
  TapButtonAt(*UiQueries::ScreenCenter(*button));
  return true;
}

void Autoplay::NoteEventChoice(const SceneObject& button) {
  const Ref<screens::DungeonEventViewModel> dialog = screens::DungeonEventViewModel::Existing();
  if (!dialog) return;
  eventKinds.met.insert(dialog->EventID());
  // The choices stand in the order of the event's list.
  std::size_t index = 0;
  for (const Ref<SceneObject>& choice : button.Parent()->Children()) {
    if (choice.Get() == &button) break;
    if (choice->Name() == button.Name() && choice->IsActiveInHierarchy()) ++index;
  }
  const auto& choices = dialog->SelectionItemList();
  if (index < static_cast<std::size_t>(choices.Count()) && !choices[static_cast<int>(index)]->IsExitSelection())
    eventKinds.taken.insert(dialog->EventID());
}

void Autoplay::TapButtonAt(Vec2 point) {
  ReleaseKeys();
  Press(playtest, point, {}, kTapSeconds);
  // A tap that leaves the same buttons behind it led nowhere, and is no progress.
  std::string buttons;
  for (const Ref<SceneObject>& button : UiQueries::Pressable()) buttons += button->Path() + '\n';
  if (buttons != buttonsAfterTap) Progressed();
  buttonsAfterTap = std::move(buttons);
}

void Autoplay::PlayHub() {
  if (BoundText("MainMenuPlayer.CurrentStateName") != "IdleState") return;
  const Ref<screens::MainMenuTeleporter> teleporter = Scenes::FindComponent<screens::MainMenuTeleporter>();
  const Ref<SceneObject> avatar = Scenes::FindObject("Player");
  if (!teleporter || !avatar) return;
  if (const Ref<GameInput> input = GameInput::Existing(); input && input->IsCollectState()) return Tap(Key::J);
  WalkTo(avatar->Position(), teleporter->Self().Position());
}

void Autoplay::PlayFloor() {
  if (!dungeon::RunShortcuts::IsPlaying()) return;
  const Ref<PlayerController> controller = PlayerController::Existing();
  if (!controller || controller->IsDead()) return;
  const Ref<SceneObject> hero = controller->Self();
  const std::vector<Ref<SceneObject>> living = LivingEnemies();
  if (!living.empty()) return Fight(hero, Nearest(living, hero->Position()));
  Explore(controller);
}

void Autoplay::Fight(const Ref<SceneObject>& hero, const Ref<SceneObject>& enemy) {
  const Vec3 toEnemy = Flat(enemy->Position() - hero->Position());
  const float distance = glm::length(toEnemy);
  if (distance < kDangerReach && IsAttacking(*enemy) && Now() >= nextRollTime) {
    nextRollTime = Now() + kRollInterval;
    Hold(-toEnemy);
    return Tap(Key::Space);
  }
  goal = "the enemy " + enemy->Path();
  // A raised shield is gone round.
  if (IsGuarding(*enemy)) {
    const Vec3 behind = enemy->Position() - Flat(enemy->Forward()) * kSwingReach * 0.8f;
    if (glm::length(Flat(behind - hero->Position())) > kArrived) return WalkTo(hero->Position(), behind);
  } else if (distance > kSwingReach || !CanStrike(*hero, *enemy)) {
    // One behind bars is gone round, as a player would: it strikes through them no more than he does.
    return WalkTo(hero->Position(), enemy->Position());
  }
  Hold(toEnemy);
  if (Now() >= nextSkillTime) {
    nextSkillTime = Now() + kSkillInterval;
    Tap(kSkillKeys[nextSkill++ % kSkillKeys.size()]);
  } else {
    Tap(Key::J);
  }
}

void Autoplay::Explore(const Ref<PlayerController>& hero) {
  const Vec3 position = hero->Self().Position();
  const Ref<GameInput> input = GameInput::Existing();
  const bool canCollect = input && input->CollectState() == player::ButtonState::Collect;

  // Loose drops first, each for a while.
  if (pickupTarget && (!pickupTarget->IsActiveInHierarchy() || Now() > pickupGiveUpTime)) {
    if (pickupTarget->IsActiveInHierarchy()) unreachable.insert(pickupTarget);
    pickupTarget = nullptr;
  }
  if (!pickupTarget && Now() >= nextSearchTime) {
    nextSearchTime = Now() + kSearchInterval;
    const Ref<dungeon::InGameLevelTeleporter> teleporter = Scenes::FindComponent<dungeon::InGameLevelTeleporter>();
    exit = teleporter ? Ref<SceneObject>(teleporter->Self()) : nullptr;
    std::vector<Ref<SceneObject>> drops;
    for (const Ref<dungeon::IPickupItem>& item : Scenes::FindComponents<dungeon::IPickupItem>()) {
      const Ref<SceneObject> object = item.As<Component>()->Self();
      if (item->IsShopGoods() || unreachable.contains(object) || WouldBeRefused(*item, *hero)) continue;
      if (glm::length(Flat(item->TargetPosition() - position)) < kPickupReach) drops.push_back(object);
    }
    pickupTarget = Nearest(drops, position);
    pickupGiveUpTime = Now() + kPickupPatience;
  }
  if (pickupTarget) {
    goal = "the drop " + pickupTarget->Path();
    if (canCollect) return Tap(Key::J);
    // A kind of item that the hero has not met before is offered only to a hero who stands on it.
    if (glm::length(Flat(pickupTarget->Position() - position)) < kArrived) return;
    return WalkTo(position, pickupTarget->Position());
  }

  // Then what the merchant sells, if the purse holds its price: the take button opens his box, whose buy button pays.
  if (wareTarget && Now() > wareGiveUpTime) unreachable.insert(std::exchange(wareTarget, nullptr));
  if (!wareTarget && Now() >= nextWareSearchTime) {
    nextWareSearchTime = Now() + kSearchInterval;
    if (const Ref<screens::GoodsItem> ware = WareToBuy(position, unreachable)) {
      wareTarget = ware->Self();
      wareGiveUpTime = Now() + kWarePatience;
    }
  }
  if (wareTarget) {
    goal = "the ware " + wareTarget->Path();
    const Ref<player::PlayerPickItemManager> picker = player::PlayerPickItemManager::Existing();
    const Ref<dungeon::IPickupItem> selected = picker ? picker->CurrentSelectItem() : nullptr;
    if (canCollect && selected && &selected.As<Component>()->Self() == wareTarget.Get()) {
      // Asked for once: a refused purchase is not asked for again on this floor.
      unreachable.insert(std::exchange(wareTarget, nullptr));
      return Tap(Key::J);
    }
    return WalkTo(position, wareTarget->Position());
  }

  // Then the chests. Most open as the hero walks into them; a locked one is offered to the take button, and opened
  // with it. Either spills its loot for the drops above.
  if (chestTarget && (IsOpened(*chestTarget) || Now() > chestGiveUpTime)) {
    if (IsOpened(*chestTarget)) {
      ++counts.chests;
    } else {
      unreachable.insert(chestTarget);
    }
    chestTarget = nullptr;
  }
  if (!chestTarget && Now() >= nextChestSearchTime) {
    nextChestSearchTime = Now() + kSearchInterval;
    if ((chestTarget = ChestToOpen(position, unreachable))) chestGiveUpTime = Now() + kWarePatience;
  }
  if (chestTarget) {
    goal = "the chest " + chestTarget->Path();
    if (canCollect && glm::length(Flat(chestTarget->Position() - position)) < kSwingReach * 2) return Tap(Key::J);
    return WalkTo(position, chestTarget->Position());
  }

  // Then a storyteller with a story still to tell, or a dweller not spoken to: the take button opens his box, where a
  // choice is tapped. A dweller is spoken to once.
  if (storyTarget && (!storyTarget->IsActiveInHierarchy() || IsStoryTold(*storyTarget) || Now() > storyGiveUpTime)) {
    if (IsStoryTold(*storyTarget)) {
      ++counts.stories;
    } else {
      unreachable.insert(storyTarget);
    }
    storyTarget = nullptr;
  }
  if (!storyTarget && (storyTarget = DwellerToHear(position, unreachable))) {
    storyGiveUpTime = Now() + kWarePatience;
  }
  if (storyTarget) {
    goal = "the dweller " + storyTarget->Path();
    if (canCollect) {
      if (!storyTarget->GetComponent<dungeon::DungeonEventNpc>())
        unreachable.insert(std::exchange(storyTarget, nullptr));
      return Tap(Key::J);
    }
    // He stands behind a counter that the paths go round: he is spoken to from before it.
    return WalkTo(position, storyTarget->Position() + Flat(storyTarget->Forward()) * kStoryDistance);
  }

  // A lesson that points at a chest wants it opened: the hero walks into it.
  if (const shell::TutorialGuideStep* step = shell::Tutorial::CurrentStep();
      step && step->tutorialType == shell::TutorialType::ModelPosition &&
      step->tutorialModelType == shell::TutorialModelConfig::TreasureBox) {
    std::vector<Ref<SceneObject>> chests;
    for (const Ref<dungeon::TreasureBox>& chest : Scenes::FindComponents<dungeon::TreasureBox>()) {
      chests.push_back(chest->Self());
    }
    if (const Ref<SceneObject> chest = Nearest(chests, position)) {
      goal = "the chest " + chest->Path();
      return WalkTo(position, chest->Position());
    }
  }

  // Then the rooms not seen yet, nearest first, and at last the exit. A room once chosen is kept until it is seen:
  // between two that lie as far off, on ways that part, the nearer would change with every step.
  const DungeonRoomManager& run = *DungeonRoomManager::Existing();
  if (!roomGoal || roomGoal->explored || !roomGoal->centerPoint) {
    roomGoal = nullptr;
    float best = 0;
    for (const Ref<RoomDataContainer>& room : run.rooms) {
      if (!room || room->explored || room->checkPointRoom || !room->centerPoint) continue;
      const float distance = SquaredLength(Flat(room->centerPoint->Position() - position));
      if (!roomGoal || distance < best) roomGoal = room, best = distance;
    }
  }
  if (roomGoal) {
    const Vec3 center = roomGoal->centerPoint->Position();
    goal = fmt::format("the room {} at {:.1f} {:.1f}", roomGoal->Self().Name(), center.x, center.z);
    return WalkTo(position, center);
  }
  goal = "the exit";
  if (!exit || !exit->IsActiveInHierarchy()) {
    // It stands in the last room, from when the hero comes in.
    const auto last = std::ranges::find_if(run.rooms, [](const auto& room) { return room && room->checkPointRoom; });
    if (last != run.rooms.end() && (*last)->centerPoint) WalkTo(position, (*last)->centerPoint->Position());
    return;
  }
  if (input && input->CollectState() == player::ButtonState::Interactable) return Tap(Key::J);
  WalkTo(position, exit->Position());
}

void Autoplay::WalkTo(Vec3 from, Vec3 to) {
  if (Now() < sidestepUntil) return Hold(sidestep);
  const Vec3 direction = Flat(wayfinder.NextCorner(from, to) - from);
  if (glm::length(direction) < kArrived) return Hold(Flat(to - from));
  if (IsStuck(from)) return StepAside(direction);
  Hold(direction);
}

bool Autoplay::IsStuck(Vec3 position) {
  const bool moved = glm::length(Flat(position - walkWatchPlace)) > kStuckMetres;
  // Headway made by stepping aside is no sign that the way is clear: the count of steps aside goes on after it.
  if (moved && Now() - sidestepUntil > kStuckSeconds) sidesteps = 0;
  if (moved || Now() - lastWalkTime > kWalkGapSeconds) {
    walkWatchPlace = position;
    walkWatchTime = Now();
  }
  lastWalkTime = Now();
  return Now() - walkWatchTime > kStuckSeconds;
}

void Autoplay::StepAside(Vec3 direction) {
  // What stopped the hero stands on the paths, so the way round it may be another from where he will stand.
  wayfinder.Forget();
  ++sidesteps;
  const float side = sidesteps % 2 == 0 ? 1.0f : -1.0f;
  sidestep = glm::cross(Normalized(direction), kUp) * side;
  sidestepUntil = Now() + kSidestepSeconds * static_cast<float>((sidesteps + 1) / 2);
  walkWatchTime = sidestepUntil;
  Hold(sidestep);
}

void Autoplay::Hold(Vec3 direction) {
  if (glm::length(Flat(direction)) < 0.05f) return;
  heading = direction;
  // Eight sectors of 45 degrees, clockwise from north. Between two, the keys alternate as often as the way leans.
  const float sectors = glm::degrees(std::atan2(direction.x, direction.z)) / 45 + 8;
  const int lower = static_cast<int>(std::floor(sectors));
  steeringDither += sectors - static_cast<float>(lower);
  const bool upper = steeringDither >= 1;
  if (upper) steeringDither -= 1;
  HoldSector((lower + (upper ? 1 : 0)) % 8);
}

void Autoplay::HoldSector(int sector) {
  static constexpr std::array<std::array<Key, 2>, 8> kKeys{{{Key::W, Key::W},
                                                            {Key::W, Key::D},
                                                            {Key::D, Key::D},
                                                            {Key::S, Key::D},
                                                            {Key::S, Key::S},
                                                            {Key::S, Key::A},
                                                            {Key::A, Key::A},
                                                            {Key::W, Key::A}}};
  wanted.insert(kKeys[sector][0]);
  wanted.insert(kKeys[sector][1]);
}

void Autoplay::Tap(Key key) {
  const auto last = lastTap.find(key);
  if (last != lastTap.end() && Now() - last->second < kSwingInterval) return;
  lastTap[key] = Now();
  Input::PostKey(key, true);
  tapped.push_back(key);
}

void Autoplay::SendKeys() {
  for (const Key key : std::exchange(releasing, std::exchange(tapped, {}))) {
    if (!wanted.contains(key)) Input::PostKey(key, false);
  }
  for (const Key key : held) {
    if (!wanted.contains(key)) Input::PostKey(key, false);
  }
  for (const Key key : wanted) {
    if (!held.contains(key)) Input::PostKey(key, true);
  }
  held = wanted;
}

void Autoplay::ReleaseKeys() {
  wanted.clear();
  SendKeys();
  for (const Key key : std::exchange(releasing, {})) Input::PostKey(key, false);
}

}  // namespace playtest
