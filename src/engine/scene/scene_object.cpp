/*
 * Keeps the tree of objects: who owns whom, what is active, where things stand in the world and
 * which components sit on an object. A parent owns its children, and Adopt and Detach move that
 * ownership without settling activity, which is left to their callers. RefreshActivity then marks
 * the branch and tells its components. World poses are worked out when read; a change only marks
 * the branch stale. At the top of a scene stands a holder, known by its rootOf, which Parent
 * hides.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// An axis that is scaled to nothing gives zero.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : 0;
  return value;
}

/// A trigger callback whose phase its class does not take is never called. Told once a class, in a debug build.
[[maybe_unused]] void CheckTriggerCallbacks(const TypeInfo& type, TriggerPhases taken) {
  static std::unordered_set<const TypeInfo*> told;
  std::string unheard;
  for (const auto& [phase, callback] : {std::pair{TriggerPhase::Enter, "OnTriggerEnter"},
                                        {TriggerPhase::Stay, "OnTriggerStay"},
                                        {TriggerPhase::Exit, "OnTriggerExit"}}) {
    if (type.TriggerCallbacks().Has(phase) && !taken.Has(phase)) unheard += fmt::format(" {}", callback);
  }
  if (unheard.empty() || !told.insert(&type).second) return;
  Log::Error("{} overrides{} without naming the phase in TriggerPhasesTaken, so nothing calls it", type.FullName(),
             unheard);
}

}  // namespace

REGISTER_TYPE(SceneObject);

void SceneObject::Describe(Type<SceneObject>& type) {
  using Self = SceneObject;
  type.Getters<&Self::Name, &Self::Active, &Self::Position, &Self::LocalPosition, &Self::LocalEulerAngles,
               &Self::LocalScale>();
  type.Setters<&Self::SetName, &Self::SetActive, &Self::SetPosition, &Self::SetLocalPosition,
               &Self::SetLocalEulerAngles, &Self::SetLocalScale>();
  type.Methods<&Self::SetActive>();
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
  SceneObject& holder = World::Instance().ParentOrMain(parent);
  SceneObject& object = holder.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
  // Only now, as the activity is worked out from the parent that Adopt has set.
  object.RefreshActivity();
  holder.NotifyChildrenChanged();
  return object;
}

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
  activeInHierarchy = false;
  Expire();
  for (const auto& component : components) component->Expire();
  // One by one, so that a destructor that looks around finds a sound tree.
  while (!children.empty()) children.back()->Detach();
  // Each component leaves the list before it is destroyed, so its destructor does not find itself
  // there.
  while (!components.empty()) {
    const std::unique_ptr<Component> last = std::move(components.back());
    components.pop_back();
  }
}

std::string SceneObject::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void SceneObject::SetLayer(int value) {
  if (value < 0 || value >= Layers::kCount) throw std::out_of_range(fmt::format("There is no layer {}", value));
  if (std::exchange(layer, value) == value) return;
  // By index, since a callback that adds a component can move the list's storage.
  for (size_t index = 0; index < components.size(); ++index) components[index]->Call(&Component::OnLayerChanged);
}

Ref<Scene> SceneObject::GetScene() const { return parent ? parent->GetScene() : rootOf; }

void SceneObject::SetActive(bool value) {
  if (std::exchange(active, value) != value) RefreshActivity();
}

void SceneObject::MarkActivity(std::vector<Ref<Component>>& affected) {
  // An object whose own switch is on is still inactive below an inactive parent. At the top, only
  // the holder of a scene can be active, so a template's tree stays inactive.
  const bool shouldBeActive = active && (parent ? parent->activeInHierarchy : rootOf != nullptr);
  // Activity below depends on this result and the children's own switches, so when it is unchanged
  // the branch needs no visit.
  if (std::exchange(activeInHierarchy, shouldBeActive) == shouldBeActive) return;
  for (const auto& component : components) {
    if (!shouldBeActive) component->StopAllRoutines();
    affected.emplace_back(component.get());
  }
  for (const auto& child : children) child->MarkActivity(affected);
}

// The whole tree is marked before any callback runs, so that each of them can find all the others.
void SceneObject::RefreshActivity() {
  std::vector<Ref<Component>> affected;
  MarkActivity(affected);
  // Read once, because a callback below may switch the object again.
  const bool isDeactivation = !activeInHierarchy;
  // Components of equal order keep the order of the tree, a parent's before its children's.
  std::ranges::stable_sort(affected, {}, [](const Ref<Component>& component) { return component->order; });
  for (const Ref<Component>& component : affected) {
    component->RefreshActivity();
    if (isDeactivation && component->woken) component->Call(&Component::OnDeactivate);
  }
}

Ref<SceneObject> SceneObject::Parent() const { return parent && !parent->rootOf ? parent : nullptr; }

Ref<SceneObject> SceneObject::Root() { return Parent() ? parent->Root() : this; }

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->parent = this;
  child->InvalidatePose();
  NoteChangeBelow();
  return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = parent->children;
  // Searched from the back, where pools and teardown take from.
  const auto entry = std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& child) { return child.get() == this; });
  std::unique_ptr<SceneObject> detached = std::move(*entry);
  // A reverse iterator's base lies one element behind it, so the next one's base is the entry
  // itself: for the last of three children, index 2.
  siblings.erase(std::next(entry).base());
  parent->NoteChangeBelow();
  parent = nullptr;
  return detached;
}

void SceneObject::NoteChangeBelow() {
  for (SceneObject* object = this; object; object = object->parent) ++object->subtreeRevision;
}

void SceneObject::SetParent(const Ref<SceneObject>& value, Keep keep) {
  if (!GetScene()) throw std::logic_error("A template cannot be given a parent");
  SceneObject& newParent = value ? World::Instance().ParentOrMain(value) : World::Instance().RootFor(*this);
  // A loop would cut the branch from the scene and make it own itself.
  if (newParent.IsWithin(*this)) throw std::logic_error("An object cannot be put below itself");
  if (&newParent == parent || dying) return;

  // Read before the move, while the getters still go through the old parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  SceneObject& oldParent = *parent;
  if (activeInHierarchy) World::Instance().NoteMove();
  newParent.Adopt(Detach());
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 6 below a parent of scale 2 becomes a local scale of 3.
    SetLocalScale(Unscale(scale, newParent.WorldScale()));
  }

  for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
    component->Call(&Component::OnParentChanged);
  }
  oldParent.NotifyChildrenChanged();
  newParent.NotifyChildrenChanged();
  // Last, so that components are woken or switched off only once the object is in its new place
  // and pose.
  RefreshActivity();
}

void SceneObject::NotifyChildrenChanged() {
  for (size_t index = 0; index < components.size(); ++index) components[index]->Call(&Component::OnChildrenChanged);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> snapshot;
  snapshot.reserve(children.size());
  for (const auto& child : children) snapshot.emplace_back(child.get());
  return snapshot;
}

int SceneObject::SiblingIndex() const {
  if (!parent) return 0;
  return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<SceneObject>::get) -
                          parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent) return;
  SceneObject& holder = *parent;
  // An index out of range means the last place: among four children, -1 and 9 both give 3.
  if (index < 0 || index >= holder.ChildCount()) index = holder.ChildCount() - 1;
  if (index == SiblingIndex()) return;
  std::unique_ptr<SceneObject> moved = Detach();
  // Detach has closed the gap, so the index is the final place: moving A in A B C D to 2 gives B C
  // A D.
  holder.children.insert(holder.children.begin() + index, std::move(moved));
  // Set by hand, as Adopt would append the child. The pose needs no reset, because the parent is
  // the same.
  parent = &holder;
  if (activeInHierarchy) World::Instance().NoteMove();
  holder.NotifyChildrenChanged();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view step = path.substr(0, path.find('/'));
  // The slash is skipped too. "Door" has none, and the limit of 4 keeps substr from throwing at 5.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  if (step == "..") return Parent() ? parent->Find(rest) : nullptr;
  for (const auto& child : children) {
    if (child->name != step) continue;
    // Siblings may share a name, so a dead end in one goes on to the next.
    if (Ref<SceneObject> found = child->Find(rest)) return found;
  }
  return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view wanted) {
  Ref<SceneObject> found;
  Search(Inactive::Include, [&](SceneObject& object) {
    if (&object != this && object.name == wanted) found = object;
    return bool(found);
  });
  return found;
}

// Visits a parent before its children and stops as soon as visit returns true. The starting object
// is visited even if it is inactive; with Skip, an inactive child hides its whole branch.
bool SceneObject::Search(Inactive inactive, FunctionRef<bool(SceneObject&)> visit) {
  if (visit(*this)) return true;
  for (size_t index = 0; index < children.size(); ++index) {
    SceneObject& child = *children[index];
    if ((child.active || inactive == Inactive::Include) && child.Search(inactive, visit)) return true;
  }
  return false;
}

// A stale object has only stale objects below it, so moving a tree many times in a frame walks it once.
void SceneObject::InvalidatePose() {
  if (std::exchange(poseIsStale, true)) return;
  rotationIsStale = true;
  for (const auto& component : components) {
    if (component->watchesPose) component->OnPoseChanged();
  }
  for (const auto& child : children) child->InvalidatePose();
}

void SceneObject::SetLocalPosition(Vec3 value) {
  if (std::exchange(localPosition, value) != value) InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat value) {
  if (value == localRotation) return;
  // Kept at unit length, because conjugate is the inverse only of a unit quaternion, and the
  // world-to-local steps rely on that.
  localRotation = glm::normalize(value);
  InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 value) {
  if (std::exchange(localScale, value) != value) InvalidatePose();
}

const Mat4& SceneObject::WorkOutPlace() const {
  poseIsStale = false;
  static uint64_t placesWorkedOut = 0;
  // The count is shared by all objects, so no two results carry the same stamp, and a new stamp
  // means that the matrix was worked out again.
  placeStamp = ++placesWorkedOut;
  localToWorld = Compose(localPosition, localRotation, localScale);
  // Reading the parent's matrix brings that up to date first, so a fresh object never stands below
  // a stale one, as InvalidatePose needs.
  if (parent && !parent->rootOf) localToWorld = Product(parent->LocalToWorld(), localToWorld);
  return localToWorld;
}

// Undoes the transforms from the top down, each as position, rotation, then scale. With position
// 1, scale 2 and no rotation, 5 becomes (5 - 1) / 2 = 2 on that axis.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  if (rootOf) return world;
  const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  return Unscale(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void SceneObject::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }

// Fresh only while the matrix is, so that a move, which finds the matrix stale, never leaves it behind.
Quat SceneObject::Rotation() const {
  LocalToWorld();
  if (std::exchange(rotationIsStale, false)) {
    worldRotation = parent && !parent->rootOf ? parent->Rotation() * localRotation : localRotation;
  }
  return worldRotation;
}

void SceneObject::SetRotation(Quat value) {
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

// Multiplied axis by axis, so rotations on the way up have no part in it.
Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void SceneObject::SetForward(Vec3 value) {
  if (!IsZero(value)) SetRotation(LookRotation(value));
}

// Fills in what the component needs before it can wake; waking itself is left to the caller.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  const TypeInfo* type = TypeInfo::Find(typeid(*component));
  component->self = this;
  component->order = type ? type->Order() : 0;
  component->serial = World::Instance().NextSerial();
  component->takenTriggerPhases = component->TriggerPhasesTaken();
#ifndef NDEBUG
  if (type) CheckTriggerCallbacks(*type, component->takenTriggerPhases);
#endif
  takenTriggerPhases |= component->takenTriggerPhases;
  NoteChangeBelow();
  return *components.emplace_back(std::move(component));
}

// Built anew, since a phase of a removed component may still be taken by another, and the union
// does not tell whose a phase was.
void SceneObject::GatherTakenTriggerPhases() {
  takenTriggerPhases = {};
  for (const auto& component : components) takenTriggerPhases |= component->takenTriggerPhases;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component& added = Attach(std::move(component));
  added.RefreshActivity();
  return added;
}

bool SceneObject::SendMessage(std::string_view method, std::span<const Value> arguments) {
  bool wasReceived = false;
  for (const Ref<Component>& component : GetComponents<Component>()) {
    const Value receiver = component;
    const Member* member = receiver.FindMember(method);
    if (!member || !member->IsMethod()) continue;
    // Having the method is enough to count, whatever the call does.
    wasReceived = true;
    Guarded(component.Get(), [&] { member->Call(receiver, arguments); });
  }
  return wasReceived;
}

void Destroy(const Ref<SceneObject>& object, float delay) {
  if (object) World::Instance().DestroyLater(*object, object, delay);
}

}  // namespace engine
