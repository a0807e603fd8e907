#include "engine/scene/template_reach.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/reflect/shape.h"
#include "engine/reflect/type_info.h"

namespace engine {
namespace {

class Reach {
 public:
  void Search(Component& component) {
    const Instance instance(&component);
    if (MayName(instance.Class())) SearchMembers(instance.Class(), Value(instance));
  }

  /// Searches each template found, and what it names in turn.
  std::vector<Ref<SceneObject>> Finish() {
    for (size_t next = 0; next < found.size(); ++next) {
      for (const Ref<Component>& component : found[next]->GetComponentsInChildren<Component>(Inactive::Include)) {
        Search(*component);
      }
    }
    return std::move(found);
  }

 private:
  /// Whether a value of the shape can hold a handle to an object, which may be part of a template.
  bool MayName(const Shape* shape) {
    if (!shape) return false;
    if (dynamic_cast<const LinkShape*>(shape)) return true;
    if (dynamic_cast<const ListShape*>(shape) || dynamic_cast<const MapShape*>(shape) ||
        dynamic_cast<const OptionalShape*>(shape)) {
      return MayName(shape->Element());
    }
    // A shared asset is no template; a shared record is searched as one held by value.
    const bool isRecord = dynamic_cast<const RecordShape*>(shape) || dynamic_cast<const SharedShape*>(shape);
    return isRecord && shape->Class() && !shape->Class()->Is<Object>() && MayName(*shape->Class());
  }

  /// Worked out once for each class; a class that holds itself is taken to name nothing through that member.
  bool MayName(const TypeInfo& type) {
    const auto [known, isNew] = classes.try_emplace(&type, false);
    if (!isNew) return known->second;
    bool names = false;
    for (const Member& member : type.Members()) names = names || (member.stored && MayName(member.GetShape()));
    return classes[&type] = names;
  }

  void SearchMembers(const TypeInfo& type, const Value& owner) {
    for (const Member& member : type.Members()) {
      if (member.stored && member.CanGet() && MayName(member.GetShape())) SearchValue(member.Get(owner));
    }
  }

  void SearchValue(const Value& value) {
    if (value.GetKind() == Value::Kind::List) {
      for (const Value& item : value.Items()) SearchValue(item);
      return;
    }
    if (value.GetKind() != Value::Kind::Object) return;
    const Instance& instance = value.GetInstance();
    if (Object* object = instance.GetObject()) {
      if (auto* named = dynamic_cast<SceneObject*>(object)) return Reached(*named);
      if (auto* component = dynamic_cast<Component*>(object)) return Reached(component->Self());
      return;
    }
    if (MayName(instance.Class())) SearchMembers(instance.Class(), value);
  }

  /// What is in a scene is searched as part of it.
  void Reached(SceneObject& object) {
    if (object.GetScene()) return;
    const Ref<SceneObject> root = object.Root();
    if (seen.insert(root.Get()).second) found.push_back(root);
  }

  std::unordered_map<const TypeInfo*, bool> classes;
  std::unordered_set<const SceneObject*> seen;
  std::vector<Ref<SceneObject>> found;
};

}  // namespace

std::vector<Ref<SceneObject>> TemplatesReached(std::span<const Ref<Component>> components) {
  Reach reach;
  for (const Ref<Component>& component : components) {
    if (component) reach.Search(*component);
  }
  return reach.Finish();
}

}  // namespace engine
