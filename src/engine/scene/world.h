#pragma once

#include <array>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/component.h"
#include "engine/scene/running_routine.h"
#include "engine/scene/scenes.h"

namespace engine {

/// Owns the scenes and makes the calls of a frame. For the engine's own use: the game goes through Scenes.
/// Objects are freed only in FinishFrame and Shutdown, which is what makes a plain reference safe within a callback.
class World : public Service<World> {
 public:
  World();

  void RunStarts();
  void RunPhysicsSteps() { RunPass(Component::kPhysicsPass); }
  void RunInputFrames() { RunPass(Component::kFramePass, INT_MIN, Component::kInputOrder); }
  void RunFrames() { RunPass(Component::kFramePass, Component::kInputOrder + 1); }
  void RunLateFrames() { RunPass(Component::kLatePass); }
  void RunRoutines(bool atEndOfFrame);
  /// Destroys what is due, then unloads and loads scenes.
  void FinishFrame();
  void NotifyPause(bool paused);
  void Shutdown();

  uint64_t NextSerial() { return ++lastSerial; }
  /// Changes whenever an active object takes another place in the tree, by a new parent or sibling index. What comes
  /// and goes leaves the others in the order they had, and an inactive object holds nothing that runs.
  uint64_t MoveRevision() const { return moves; }
  void NoteMove() { ++moves; }
  /// Whether a walk of the scenes reaches `a` before `b`: scene by scene, the kept objects last, and on each object its
  /// components before its children.
  bool ComesFirst(const Component& a, const Component& b) const;
  /// The component has been enabled: it is due for its start, or for its frames again.
  void Schedule(Component& component);
  /// A component has stopped running: the passes that list it sweep their members before they run again.
  void NoteLeaving();
  RoutineHandle Start(Component& owner, Routine routine, RunningRoutine::Kind kind);
  /// `target` is `object` or one of its components.
  void DestroyLater(SceneObject& object, Ref<Object> target, float delay);

  Scene& Main() const { return *scenes.front(); }
  Scene& Kept() const { return *kept; }
  Ref<Scene> Find(std::string_view name) const;
  void Search(Inactive inactive, FunctionRef<bool(SceneObject&)> visit);
  /// What a new object goes under. Throws for a template.
  SceneObject& ParentOrMain(const Ref<SceneObject>& parent) const;
  /// What an object goes under when it loses its parent.
  SceneObject& RootFor(const SceneObject& object) const;
  void MoveTo(SceneObject& object, Scene& scene) { object.SetParent(*scene.root); }
  std::shared_ptr<AsyncOperation> RequestLoad(std::string name, LoadMode mode, bool inBackground);
  std::shared_ptr<AsyncOperation> RequestUnload(std::string_view name);

  Event<Scene&, LoadMode> loaded;
  Event<> mainSceneChanging;

 private:
  struct Pass {
    /// By order number, then by age.
    std::vector<Ref<Component>> members;
    std::vector<Ref<Component>> joining;
    /// A member may have stopped running, gone or lost its callback since the members were last swept.
    bool hasLeavers = false;
  };
  struct Doomed {
    Ref<Object> target;
    double time;
  };
  struct Load {
    std::string name;
    LoadMode mode;
    int earliestFrame;
    std::shared_ptr<AsyncOperation> operation;
  };
  struct Unload {
    Ref<Scene> scene;
    std::shared_ptr<AsyncOperation> operation;
  };

  static bool RunsEarlier(const Ref<Component>& a, const Ref<Component>& b);
  /// The kept objects' scene is last.
  size_t SceneRank(const Scene* scene) const;
  static std::unique_ptr<Scene> MakeScene(std::string name);

  void RunPass(Component::Pass which, int lowestOrder = INT_MIN, int highestOrder = INT_MAX);
  void Enlist(Component& component);
  std::vector<Ref<Component>> WokenComponents();

  void DestroyDue();
  /// Gives every component of these trees its last callbacks, including those that the callbacks add.
  void Retire(const std::vector<Ref<SceneObject>>& trees);
  void Retire(Component& component);
  void Free(Object& target);
  void DropEndedRoutines();

  void UnloadRequested();
  void LoadRequested();
  void LoadNow(const std::string& name, LoadMode mode);
  void ReplaceMainScene(std::string name);

  /// The main scene is first.
  std::vector<std::unique_ptr<Scene>> scenes;
  std::unique_ptr<Scene> kept;
  std::vector<Ref<Component>> starting;
  std::array<Pass, Component::kPassCount> passes;
  std::vector<std::shared_ptr<RunningRoutine>> routines;
  std::vector<Doomed> doomed;
  std::vector<Load> loads;
  std::vector<Unload> unloads;
  uint64_t lastSerial = 0;
  uint64_t moves = 0;
};

}  // namespace engine
