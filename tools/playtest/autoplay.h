#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/key.h"
#include "playtest.h"
#include "wayfinder.h"

namespace engine {
class SceneObject;
}
namespace dungeon {
class BaseDungeonNpc;
class RoomDataContainer;
}  // namespace dungeon
namespace player {
class PlayerController;
}

namespace playtest {

/// A bot that plays the game from wherever it stands: through the title and the hub, and down through the floors.
/// It reads the game's state, but acts only by keys and taps, as a player would.
class Autoplay {
 public:
  struct Options {
    int runs = 1;
    /// No limit when 0.
    int floors = 0;
    /// Seconds of play after which the bot stops, wherever it is; no limit when 0.
    int seconds = 0;
    /// Fights after whose beginning the bot stops, once the doors have shut on living enemies; no limit when 0.
    int fights = 0;
    /// Keeps the hero's health, energy and hearts full.
    bool assist = false;
    /// Skill cards to hunt for: the bot stops in town once it owns one of them, and fails when its runs are over
    /// without one.
    std::vector<std::string> cards;
  };

  Autoplay(Playtest& playtest, Options options);
  ~Autoplay();

  /// Plays until the runs or floors are done. Fails when nothing moves on for two minutes of game time.
  void Play();
  /// The counts, for the closing summary.
  void Report() const;

 private:
  struct Counts {
    int runs = 0;
    int runsCleared = 0;
    int floors = 0;
    int roomsCleared = 0;
    int fights = 0;
    int kills = 0;
    int bosses = 0;
    int deaths = 0;
    /// For the log alone.
    int chests = 0;
    int stories = 0;
    /// In how many finished runs each kind of dweller or event was met, and its offer taken, by its row.
    std::map<std::string, int> dwellersMet, dwellersTaken, eventsMet, eventsTaken;
  };
  /// The kinds met in this run, by their rows, and those whose offer the hero took.
  struct Kinds {
    std::set<std::string> met, taken;
  };
  /// A dweller seen in a room that the hero entered. Its offer is taken once it has a task or a progress, or once it
  /// has gone with the hero from its spot, as a robot or an escort goes.
  struct Dweller {
    Ref<dungeon::BaseDungeonNpc> npc;
    Ref<SceneObject> spot;
    std::string kind;
  };
  /// An enemy met on the floor, and how far it has been brought down.
  struct Foe {
    Ref<SceneObject> object;
    bool dead = false;
    float lowestHealth = 0;
  };

  bool Done() const;
  /// In town with one of the cards hunted for.
  bool HasHuntedCard() const;
  void Observe();
  void ObserveRun();
  /// Notes the dwellers of the room that the hero stands in, and those whose offer was taken.
  void ObserveDwellers();
  /// Counts this run's kinds into the totals and says them.
  std::string RunKinds();
  void Progressed();
  void FailIfStuck() const;
  std::string States() const;
  void Assist() const;
  /// In a file of its own, since the server's game does not mix with the run's headers.
  static void FillHearts();

  /// Taps a button that leads on, if one can be pressed. Tells whether it did.
  bool TapOnwards();
  /// Taps the button of a box that asks for a choice, if one of them is open to the hero.
  bool TapBoxChoice();
  /// Notes the event on show, and the choice of it that is tapped unless it is the way out.
  void NoteEventChoice(const SceneObject& button);
  void TapButtonAt(Vec2 point);
  void PlayHub();
  void PlayFloor();
  void Fight(const Ref<SceneObject>& hero, const Ref<SceneObject>& enemy);
  /// Walks to what the floor still offers: drops, unseen rooms, and at last the exit.
  void Explore(const Ref<player::PlayerController>& hero);

  void WalkTo(Vec3 from, Vec3 to);
  /// Whether the hero has made no headway for a while, walking.
  bool IsStuck(Vec3 position);
  /// Walks across the way for a while, to each side in turn.
  void StepAside(Vec3 direction);
  /// Holds the keys of the nearest of the eight directions; none for a zero direction.
  void Hold(Vec3 direction);
  void HoldSector(int sector);
  /// Presses a key for a frame, unless it was pressed a moment ago.
  void Tap(Key key);
  void ReleaseKeys();
  void SendKeys();
  float Now() const;
  /// When the bot began to play.
  float startTime = 0;

  Playtest& playtest;
  Options options;
  Counts counts;
  std::vector<int> rssAfterRun;

  std::set<Key> held, wanted;
  /// Pressed this frame, and let go at the end of the next.
  std::vector<Key> tapped, releasing;
  std::map<Key, float> lastTap;
  float nextRollTime = 0, nextSkillTime = 0, nextButtonLook = 0, purchaseTime = -1000;
  int nextSkill = 0;
  float progressTime = 0;
  /// What could be pressed after the last tap on a button that leads on.
  std::string buttonsAfterTap;
  /// What is left over of the way between two of the eight directions, so that the keys alternate between them.
  float steeringDither = 0;
  /// The way that the hero was last sent.
  Vec3 heading{};
  /// Where and when the hero last made headway while walking, and the way aside that it takes when it makes none.
  Vec3 walkWatchPlace{}, sidestep{};
  float walkWatchTime = 0, lastWalkTime = -1000, sidestepUntil = 0;
  int sidesteps = 0;
  Wayfinder wayfinder;

  // What was seen last, to tell what has changed.
  std::string scene;
  bool wasInRun = false, heroDead = false, runWon = false;
  int floorOfRun = 0;
  std::set<int> clearedRooms, exploredRooms;
  /// The room whose doors were last seen shut on the hero, for the count of fights.
  int fightRoom = -1;
  std::vector<Foe> enemies;
  /// What the hero is after, for the report of a failure.
  std::string goal;
  Ref<SceneObject> pickupTarget, wareTarget, chestTarget, storyTarget, exit;
  Kinds dwellerKinds, eventKinds;
  /// The dwellers met on this floor.
  std::vector<Dweller> dwellers;
  /// The unseen room that the hero is walking to.
  Ref<dungeon::RoomDataContainer> roomGoal;
  /// Searching the whole scene is slow, so it is done now and then.
  float nextSearchTime = 0, nextWareSearchTime = 0, nextChestSearchTime = 0, nextDwellerSearchTime = 0;
  float pickupGiveUpTime = 0, wareGiveUpTime = 0, chestGiveUpTime = 0, storyGiveUpTime = 0;
  /// Drops, wares and chests that were given up on this floor, or wares asked for already.
  std::unordered_set<Ref<SceneObject>> unreachable;
};

}  // namespace playtest
