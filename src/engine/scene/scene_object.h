#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/type.h"
#include "engine/scene/trigger_phases.h"

namespace engine {

class Component;
class Scene;

/// Whether a search goes into objects that are switched off.
enum class Inactive { Skip, Include };
/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A named, placed node of a scene or a template. It owns its components and its children.
class SceneObject final : public Object {
 public:
  static void Describe(Type<SceneObject>& type);
  /// A new empty object, in the main scene when it has no parent.
  static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);
  ~SceneObject() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from its root down, joined by slashes.
  std::string Path() const;
  std::string ToString() const override { return Path(); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  bool HasTag(std::string_view value) const { return tag == value; }
  int Layer() const { return layer; }
  void SetLayer(int value);
  /// Null for a part of a template.
  Ref<Scene> GetScene() const;

  /// Changes whenever an object or component comes, goes or moves on this object or anywhere below it: what a walk from
  /// here finds, and in which order, stays the same until it does.
  uint64_t SubtreeRevision() const { return subtreeRevision; }

  /// Its own switch, whatever its parents' are.
  bool Active() const { return active; }
  void SetActive(bool value);
  /// In a scene, and switched on together with all its parents.
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  /// True while its last callbacks, and those of whatever goes with it, are being made.
  bool IsDying() const { return dying; }

  Ref<SceneObject> Parent() const;
  Ref<SceneObject> Root();
  /// Moves it to the end of the parent's children, and into the parent's scene.
  void SetParent(const Ref<SceneObject>& value, Keep keep = Keep::WorldPose);
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const SceneObject& ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  SceneObject& Child(int index) const { return *children.at(index); }
  /// A snapshot, which stays safe while children come and go.
  std::vector<Ref<SceneObject>> Children() const;
  int SiblingIndex() const;
  /// An index outside the siblings puts it last.
  void SetSiblingIndex(int index);
  /// By a slash path of names, active or not; ".." steps up.
  Ref<SceneObject> Find(std::string_view path);
  /// The first object of that name at any depth below, active or not.
  Ref<SceneObject> FindDescendant(std::string_view wanted);
  /// Visits this object and those below it in document order, until `visit` answers true; tells whether it did.
  bool Search(Inactive inactive, FunctionRef<bool(SceneObject&)> visit);

  Vec3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 value);
  Quat LocalRotation() const { return localRotation; }
  void SetLocalRotation(Quat value);
  Vec3 LocalEulerAngles() const { return engine::EulerAngles(localRotation); }
  void SetLocalEulerAngles(Vec3 value) { SetLocalRotation(Euler(value)); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 value);

  Vec3 Position() const { return LocalToWorld()[3]; }
  void SetPosition(Vec3 value);
  void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  Quat Rotation() const;
  void SetRotation(Quat value);
  Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
  void SetEulerAngles(Vec3 value) { SetRotation(Euler(value)); }
  /// Turns it about its own axes.
  void Rotate(Quat turn) { SetLocalRotation(localRotation * turn); }
  /// The product of the scales down to here, which ignores any shear.
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  /// A zero direction changes nothing.
  void SetForward(Vec3 value);
  void LookAt(Vec3 point) { SetForward(point - Position()); }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  /// Kept until this object or one above it moves; asked for many times a picture, so the kept case is inline.
  const Mat4& LocalToWorld() const { return poseIsStale ? WorkOutPlace() : localToWorld; }
  /// Changes whenever the matrix above is worked out again after a move of this object or one above it, and no two
  /// objects ever share one: what keeps something worked out from the matrix can tell whether it still holds.
  uint64_t PlaceStamp() const { return LocalToWorld(), placeStamp; }
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const;

  /// The component wakes inside the call when the object is active.
  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T&>(AddComponent(std::unique_ptr<std::conditional_t<true, Component, T>>(new T)));
  }
  Component& AddComponent(std::unique_ptr<Component> component);
  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  int ComponentCount() const { return static_cast<int>(components.size()); }
  /// Whether a component here takes trigger reports of this phase.
  bool TakesTrigger(TriggerPhase phase) const { return takenTriggerPhases.Has(phase); }
  Component& ComponentAt(int index) const { return *components.at(index); }

  // Look-ups by class or interface. Those in children and parents begin with this object, active or not.
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components) {
      if (T* found = Cast<T>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) {
    Ref<T> found;
    Search(inactive, [&](SceneObject& object) { return bool(found = object.GetComponent<T>()); });
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    Search(inactive, [&](SceneObject& object) { return object.Collect(found), false; });
    return found;
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent) {
      if (Ref<T> found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  /// Calls the method of that name on each component that has one; tells whether any had.
  bool SendMessage(std::string_view method, std::span<const Value> arguments = {});

 private:
  friend class Component;
  friend class Scene;
  friend class TreeBuilder;
  friend class TreeCopier;
  friend class World;

  explicit SceneObject(std::string name);

  template <class T, class C>
  static T* Cast(C* component) {
    return dynamic_cast<T*>(component);
  }
  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (T* match = Cast<T>(component.get())) found.push_back(match);
    }
  }

  // These four change the tree and call nobody.
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  Component& Attach(std::unique_ptr<Component> component);
  void MarkActivity(std::vector<Ref<Component>>& affected);

  /// Wakes, enables or disables whatever a change of switch or parent has affected.
  void RefreshActivity();
  void InvalidatePose();
  const Mat4& WorkOutPlace() const;
  void NotifyChildrenChanged();
  /// For a change on this object or below it, which is one below each object above it too.
  void NoteChangeBelow();
  void GatherTakenTriggerPhases();

  std::string name;
  std::string tag = "Untagged";
  /// Tells siblings of one name apart in content: the "2" of "Torch#2".
  std::string label;
  int layer = 0;
  uint64_t subtreeRevision = 0;
  /// Those of all its components.
  TriggerPhases takenTriggerPhases;
  bool active = true;
  bool activeInHierarchy = false;
  bool dying = false;
  mutable bool poseIsStale = true;
  /// The world rotation is worked out only when asked for, which for most objects (a creature's joints) is never.
  mutable bool rotationIsStale = true;
  /// Set on the hidden object whose children are a scene's roots.
  Scene* rootOf = nullptr;
  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec3 localPosition{};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};
  mutable Quat worldRotation = kNoRotation;
  mutable Mat4 localToWorld{1};
  mutable uint64_t placeStamp = 0;
};

/// Destroys at the frame's end, after `delay` seconds of game time. Harmless twice, and for null.
void Destroy(const Ref<SceneObject>& object, float delay = 0);

}  // namespace engine
