/*
 * Runs the life of components from their start to their last callbacks, and loads and unloads the
 * scenes that hold them. An enabled component waits in `starting` until RunStarts, then joins the
 * passes it has callbacks for, which RunPass calls in order. Requests to destroy, unload or load
 * are only queued, and FinishFrame carries them out. Whatever goes is first retired, which gives
 * its components their last callbacks, then ended routines are dropped, and only then is the
 * memory freed. Callbacks may ask for more of anything at any point, so lists are taken or copied
 * before callbacks run over them.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <ranges>

#include "engine/assets/asset.h"
#include "engine/assets/content.h"
#include "engine/core/clock.h"
#include "engine/scene/tree_builder.h"
#include "engine/system/memory.h"

namespace engine {
namespace {

std::string SceneFile(std::string_view name) { return fmt::format("scenes/{}.json", name); }

}  // namespace

// Main() takes the front of `scenes` unchecked, so an unnamed scene stands there from the
// beginning.
World::World() : kept(MakeScene("Kept")) { scenes.push_back(MakeScene("")); }

std::unique_ptr<Scene> World::MakeScene(std::string name) {
  auto scene = std::make_unique<Scene>(name);
  scene->root = TreeBuilder::MakeRoot(std::move(name));
  scene->root->rootOf = scene.get();
  scene->root->activeInHierarchy = true;
  return scene;
}

bool World::RunsEarlier(const Ref<Component>& a, const Ref<Component>& b) {
  // The serial settles equal orders: (order 0, serial 9) runs before (1, 2) but after (0, 7). Both
  // references must be set, as they are read without a check.
  return std::pair(a->order, a->serial) < std::pair(b->order, b->serial);
}

void World::Schedule(Component& component) { component.started ? Enlist(component) : starting.push_back(component); }

void World::NoteLeaving() {
  for (Pass& pass : passes) pass.hasLeavers = true;
}

void World::Enlist(Component& component) {
  if (component.framesPaused) return;
  for (int pass = 0; pass < Component::kPassCount; ++pass) {
    // A listed bit means that the component is in `members` or `joining` already, so enabling it
    // twice adds it once. With listed bits 001 and unused bits 100, it joins pass 1 alone.
    if ((component.listedPasses | component.unusedPasses) & 1 << pass) continue;
    component.listedPasses |= 1 << pass;
    passes[pass].joining.push_back(component);
  }
}

void World::RunStarts() {
  // An OnStart may enable further components, which land in the emptied `starting` and get their
  // start in another round of this same call.
  while (!starting.empty()) {
    std::vector<Ref<Component>> batch = std::exchange(starting, {});
    std::erase(batch, nullptr);
    std::ranges::stable_sort(batch, RunsEarlier);
    for (const Ref<Component>& component : batch) {
      // One disabled before its start keeps `started` false, so that enabling it again schedules
      // it anew. If it was listed twice by then, the exchange lets only the first entry through.
      if (!component->running || std::exchange(component->started, true)) continue;
      Enlist(*component);
      component->Call(&Component::OnStart);
      component->Call(&Component::AfterStart);
    }
  }
}

void World::RunPass(Component::Pass which, int lowestOrder, int highestOrder) {
  static constexpr std::array kCallbacks{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame};
  auto& [members, joining, hasLeavers] = passes[which];
  const int bit = 1 << which;
  const auto hasLeft = [bit](const Ref<Component>& component) {
    if (component && component->running && !component->framesPaused && !(component->unusedPasses & bit)) return false;
    // Clearing the bit is what lets Enlist add the component again later.
    if (component) component->listedPasses &= ~bit;
    return true;
  };
  // In most frames nobody leaves a pass, and then its members need no sweep.
  if (std::exchange(hasLeavers, false) || !joining.empty()) {
    std::erase_if(members, hasLeft);
    std::erase_if(joining, hasLeft);
  }
  if (!joining.empty()) {
    std::ranges::sort(joining, RunsEarlier);
    // The members are sorted already, so only the joiners need sorting; the merge then joins the
    // two sorted runs that meet at `firstNew`.
    const auto firstNew = members.insert(members.end(), joining.begin(), joining.end());
    std::inplace_merge(members.begin(), firstNew, members.end(), RunsEarlier);
    joining.clear();
  }

  // A callback that enables a component adds to `joining`, not to `members`, so this loop's
  // iterators hold and the newcomer waits for the next run of the pass.
  for (const Ref<Component>& member : members) {
    Component* component = member.Get();
    // One that has lost its callback (the base class's ran) leaves at the next sweep, as does one that is gone or has
    // paused its frames.
    if (!component || component->unusedPasses & bit || component->framesPaused) {
      hasLeavers = true;
      continue;
    }
    // Members are sorted by order, so nothing after this one can be in range. RunInputFrames and
    // RunFrames split one pass this way, at kInputOrder and kInputOrder + 1, so no order falls in
    // both.
    if (component->order > highestOrder) break;
    if (component->running && component->order >= lowestOrder) component->Call(kCallbacks[which]);
  }
}

RoutineHandle World::Start(Component& owner, Routine routine, RunningRoutine::Kind kind) {
  const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine), kind);
  // Listed before it first runs, as the routine may itself start others; the local pointer keeps
  // it alive if the list grows meanwhile.
  routines.push_back(running);
  running->Resume();
  return RoutineHandle(running);
}

void World::RunRoutines(bool atEndOfFrame) {
  // Routines started during the loop lie beyond `count` and have had their first Resume in Start.
  // An index is used because such a start can reallocate the list.
  for (size_t index = 0, count = routines.size(); index < count; ++index) {
    RunningRoutine& routine = *routines[index];
    try {
      if (routine.IsDue(atEndOfFrame)) routine.Resume();
    } catch (const std::exception& error) {
      routine.Fail(error);
    }
  }
  DropEndedRoutines();
}

void World::DropEndedRoutines() {
  // Their locals are destroyed once the list is sound again, since a destructor may start another routine.
  std::vector<std::shared_ptr<RunningRoutine>> ended;
  for (auto& routine : routines) {
    // The move leaves a null entry, which the erase below removes; `ended` is destroyed only on
    // return.
    if (!routine->IsRunning()) ended.push_back(std::move(routine));
  }
  std::erase(routines, nullptr);
}

std::vector<Ref<Component>> World::WokenComponents() {
  std::vector<Ref<Component>> components = Scenes::FindComponents<Component>();
  std::erase_if(components, [](const Ref<Component>& component) { return !component->woken; });
  std::ranges::sort(components, RunsEarlier);
  return components;
}

void World::NotifyPause(bool paused) {
  for (const Ref<Component>& component : WokenComponents()) {
    Guarded(component.Get(), [&] { component->OnApplicationPause(paused); });
  }
}

void World::Shutdown() {
  for (const Ref<Component>& component : WokenComponents()) component->Call(&Component::OnApplicationQuit);
  // What outlives scene loads goes last, as it serves the others.
  ReplaceMainScene("");
  // Last callbacks of the scenes just replaced may have put objects into the new main scene, so it
  // is retired as well, and both trees are retired before either is freed.
  Retire({*Main().root, *kept->root});
  // The fresh scene is in place before the old one is destroyed, so Kept() and Main() have
  // something to return even in a destructor.
  std::exchange(kept, MakeScene("Kept")).reset();
  std::exchange(scenes.front(), MakeScene("")).reset();
  DropEndedRoutines();
}

void World::FinishFrame() {
  DestroyDue();
  UnloadRequested();
  LoadRequested();
}

void World::DestroyLater(SceneObject& object, Ref<Object> target, float delay) {
  if (!object.GetScene()) return Log::Error(target.Get(), "A template cannot be destroyed");
  // At game time 10, a delay of 2.5 makes it due at 12.5; a negative delay counts as 0 and is due
  // at the next FinishFrame.
  doomed.push_back({std::move(target), Clock::Instance().game + (delay > 0 ? delay : 0)});
}

void World::DestroyDue() {
  std::vector<Ref<Object>> retired;
  while (true) {
    // A target that is already gone does not count as waiting, so its entry is cleared out with
    // the due ones.
    const auto isWaiting = [now = Clock::Instance().game](const Doomed& one) { return one.target && one.time > now; };
    const auto firstDue = std::stable_partition(doomed.begin(), doomed.end(), isWaiting);
    // Copied out before any callback runs, since callbacks may add to `doomed`. What they add
    // without a delay is found by the next round of the loop.
    const std::vector<Doomed> due(firstDue, doomed.end());
    if (due.empty()) break;
    doomed.erase(firstDue, doomed.end());

    for (const Doomed& one : due) {
      if (const Ref<SceneObject> object = one.target.As<SceneObject>()) Retire({object});
      if (const Ref<Component> component = one.target.As<Component>()) Retire(*component);
      retired.push_back(one.target);
    }
  }
  if (retired.empty()) return;
  DropEndedRoutines();
  // Freed only after all are retired, so last callbacks can still reach the other due objects.
  // Freeing a parent takes its children along, so a child that was due too may be null by now.
  for (const Ref<Object>& target : retired) {
    if (target) Free(*target);
  }
}

// The last callbacks may put something new below a tree, which is retired in turn; a tree whose count of changes
// below has stayed as it was is not walked again to find that nothing came.
void World::Retire(const std::vector<Ref<SceneObject>>& trees) {
  std::vector<uint64_t> revisions(trees.size());
  while (true) {
    std::vector<Ref<Component>> living;
    for (size_t i = 0; i < trees.size(); ++i) {
      // Read before the callbacks, so that whatever they add shows as a difference afterwards.
      revisions[i] = trees[i]->SubtreeRevision();
      trees[i]->Search(Inactive::Include, [&](SceneObject& object) {
        object.dying = true;
        for (const auto& component : object.components) {
          // Collected first and retired after the walk, because callbacks may change the lists
          // being walked.
          if (!component->dying) living.emplace_back(component.get());
        }
        return false;
      });
    }
    if (living.empty()) return;
    for (const Ref<Component>& component : living) Retire(*component);
    const auto unchanged = [&](size_t i) { return trees[i]->SubtreeRevision() == revisions[i]; };
    if (std::ranges::all_of(std::views::iota(size_t{0}, trees.size()), unchanged)) return;
  }
}

void World::Retire(Component& component) {
  // Set before any callback, so a component gets its last callbacks once, even if it is due both
  // by itself and with its object.
  if (std::exchange(component.dying, true)) return;
  component.RefreshActivity();
  if (component.woken) {
    component.Call(&Component::OnDestroy);
    component.Call(&Component::AfterDestroy);
  }
  // Comes after the last callbacks, so that routines and calls which those begin are ended as
  // well.
  component.StopAllRoutines();
  component.CancelCalls();
}

void World::Free(Object& target) {
  if (auto* component = dynamic_cast<Component*>(&target)) {
    auto& siblings = component->self->components;
    const auto entry = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
    // Taken out of the list before it is destroyed, so its destructor does not run in the middle
    // of the erase.
    const std::unique_ptr<Component> freed = std::move(*entry);
    siblings.erase(entry);
    component->self->NoteChangeBelow();
    component->self->GatherTakenTriggerPhases();
    freed->Expire();
    return;
  }
  auto& object = static_cast<SceneObject&>(target);
  // A later object's last callbacks may have put something new below this one.
  Retire({object});
  // Fetched before Detach, after which `object` must not be used.
  SceneObject& parent = *object.parent;
  object.Detach();
  parent.NotifyChildrenChanged();
}

Ref<Scene> World::Find(std::string_view name) const {
  // The kept scene is not in `scenes`, so it is not found by name; of two scenes with one name,
  // the one loaded earlier is returned.
  const auto found = std::ranges::find(scenes, name, &Scene::name);
  return found != scenes.end() ? found->get() : nullptr;
}

void World::Search(Inactive inactive, FunctionRef<bool(SceneObject&)> visit) {
  // Scene roots are passed over but their children are still walked. A visit that returns true
  // ends the whole search.
  const auto visitObject = [&](SceneObject& object) { return !object.rootOf && visit(object); };
  for (const auto& scene : scenes) {
    if (scene->root->Search(inactive, visitObject)) return;
  }
  kept->root->Search(inactive, visitObject);
}

bool World::ComesFirst(const Component& a, const Component& b) const {
  const SceneObject* first = a.self;
  const SceneObject* second = b.self;
  if (first == second) {
    for (const auto& component : first->components) {
      if (component.get() == &a || component.get() == &b) return component.get() == &a && &a != &b;
    }
    return false;
  }
  const auto depth = [](const SceneObject* object) {
    int steps = 0;
    for (; object->parent; object = object->parent) ++steps;
    return steps;
  };
  // The deeper object climbs to the depth of the other: from depths 3 and 1, `first` takes two
  // steps. If it arrives at `second`, that is its ancestor and comes first.
  int firstDepth = depth(first), secondDepth = depth(second);
  // An object's components come before everything below it.
  for (; firstDepth > secondDepth; --firstDepth) {
    if ((first = first->parent) == second) return false;
  }
  for (; secondDepth > firstDepth; --secondDepth) {
    if ((second = second->parent) == first) return true;
  }
  // At equal depth both climb together until they are siblings, or until both are roots of
  // different scenes with null parents.
  while (first->parent != second->parent) {
    first = first->parent;
    second = second->parent;
  }
  if (!first->parent) return SceneRank(first->rootOf) < SceneRank(second->rootOf);
  for (const auto& child : first->parent->children) {
    if (child.get() == first || child.get() == second) return child.get() == first;
  }
  return false;
}

size_t World::SceneRank(const Scene* scene) const {
  const auto found = std::ranges::find(scenes, scene, &std::unique_ptr<Scene>::get);
  // With two scenes loaded they rank 0 and 1, and the kept scene 2.
  return scene == kept.get() ? scenes.size() : static_cast<size_t>(found - scenes.begin());
}

SceneObject& World::ParentOrMain(const Ref<SceneObject>& parent) const {
  if (parent && !parent->GetScene()) throw std::logic_error("A template cannot be a parent: " + parent->Path());
  return parent ? *parent : *Main().root;
}

SceneObject& World::RootFor(const SceneObject& object) const {
  return object.IsWithin(*kept->root) ? *kept->root : *Main().root;
}

std::shared_ptr<AsyncOperation> World::RequestLoad(std::string name, LoadMode mode, bool inBackground) {
  // A single load in the foreground drops the loads queued before it; those requested afterwards
  // stay.
  if (mode == LoadMode::Single && !inBackground) loads.clear();
  // Requested in frame 100, a foreground load can be carried out from frame 100 on, a background
  // one from 101.
  const int earliestFrame = Clock::Instance().frame + (inBackground ? 1 : 0);
  loads.push_back({std::move(name), mode, earliestFrame, std::make_shared<AsyncOperation>()});
  return loads.back().operation;
}

std::shared_ptr<AsyncOperation> World::RequestUnload(std::string_view name) {
  // The scene is looked up now, so one loaded later under the same name is not taken for it. An
  // unknown name gives a null reference, and the operation still completes.
  unloads.push_back({Find(name), std::make_shared<AsyncOperation>()});
  return unloads.back().operation;
}

void World::UnloadRequested() {
  for (const Unload& unload : std::exchange(unloads, {})) {
    // The main scene stays, as the front of `scenes` must exist. A second request for the same
    // scene finds its reference null.
    if (unload.scene && unload.scene != &Main()) {
      Retire({*unload.scene->root});
      DropEndedRoutines();
      const auto entry = std::ranges::find(scenes, unload.scene.Get(), &std::unique_ptr<Scene>::get);
      const std::unique_ptr<Scene> freed = std::move(*entry);
      scenes.erase(entry);
    }
    unload.operation->SetProgress(1);
  }
}

void World::LoadRequested() {
  std::vector<Load> due;
  // Due loads are moved out of the queue before any is carried out, because callbacks during
  // LoadNow may request more loads and change `loads`.
  std::erase_if(loads, [&](const Load& load) {
    // Told at once, so that whoever holds the load ready need not wait for its activation to learn of it.
    if (std::string fault = Content::ReadFault(SceneFile(load.name)); !fault.empty()) {
      Log::Error("Scene \"{}\" cannot be loaded", load.name);
      load.operation->Fail(std::move(fault));
      return true;
    }
    load.operation->SetProgress(AsyncOperation::kHeldProgress);
    const bool isDue = load.operation->AllowsActivation() && load.earliestFrame <= Clock::Instance().frame;
    if (isDue) due.push_back(load);
    return isDue;
  });
  for (const Load& load : due) {
    LoadNow(load.name, load.mode);
    load.operation->SetProgress(1);
  }
}

void World::LoadNow(const std::string& name, LoadMode mode) {
  const std::string file = SceneFile(name);
  const std::shared_ptr<const Json> description = Content::ReadJson(file);
  // Checked before anything is replaced, so a failed read leaves the present scenes as they are.
  if (!description) return Log::Error("Scene \"{}\" cannot be loaded", name);

  if (mode == LoadMode::Single) {
    ReplaceMainScene(name);
    Assets::DropMutable();
    mainSceneChanging.Raise();
  } else {
    scenes.push_back(MakeScene(name));
  }
  // The new scene is last in either mode: a single load leaves it alone in the list, an additive
  // one appends it.
  Scene& scene = *scenes.back();
  SceneObject& root = *scene.root;
  TreeBuilder builder;
  builder.LayOut(root, *description, file);
  builder.FillIn(root);
  if (!root.components.empty()) Log::Error("{}: a scene holds objects, not components", file);

  // The builder wakes nothing, so the tree comes to life here, with its references filled in.
  // MakeScene marked the root active; the mark is cleared so that the refresh starts from an
  // inactive root.
  root.activeInHierarchy = false;
  root.RefreshActivity();
  loaded.Raise(scene, mode);
  // What the last main scene held is free now, and the new one has taken what it needs at once.
  if (mode == LoadMode::Single) ReturnFreeMemory();
}

void World::ReplaceMainScene(std::string name) {
  std::vector<Ref<SceneObject>> roots;
  for (const auto& scene : scenes) roots.emplace_back(*scene->root);
  Retire(roots);
  DropEndedRoutines();
  // `freed` holds the old scenes until the function returns, when the new main scene is already in
  // the list.
  const std::vector<std::unique_ptr<Scene>> freed = std::exchange(scenes, {});
  scenes.push_back(MakeScene(std::move(name)));
}

}  // namespace engine
